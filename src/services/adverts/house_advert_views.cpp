/*
 * Builds the banner and the full-screen view that advertise the app's own games. Both take their
 * captions, colours and cards from one table, picked by number, and hang their nodes under the
 * given parent. The fan of cards starts turning as soon as it is built. Closing and counting down
 * are left to the caller, who gets references to the parts needed for that.
 */
#include "services/adverts/house_advert_views.hpp"

#include <array>

#include "services/language/caption.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kBannerSize{468, 40};
constexpr Vec2 kPosterSize{1000, 500};
constexpr Vec2 kCardSize{165, 231};
// Distance from an arm's pivot to the middle of its card, and so the radius of the fan.
constexpr float kFanReach = 300;
constexpr float kFanDegrees = 15;
constexpr float kFanSeconds = 0.6f;

struct Pitch {
  Caption game;
  Caption line;
  Color top;
  Color bottom;
  std::array<const char*, 3> cards;
};

// The remainder makes the table go round: with six entries, 5 gives the last, 6 the first again
// and 7 the second. Numbers should count up from 0, as a negative one is converted to unsigned
// first and breaks the turn order. The entry is returned by value because the table ends with the
// call.
Pitch PitchNumber(int number) {
  const std::array<Pitch, 6> pitches{{
      {{"Teen Patti", "তিন পাত্তি"},
       {"Three cards. Play blind if you dare.", "তিনটি তাস। সাহস থাকলে না দেখেই খেলুন।"},
       Rgb(0x7a4bc9),
       Rgb(0x351c78),
       {"cards/QS", "cards/QH", "cards/QD"}},
      {{"Poker", "পোকার"},
       {"Read the table. Take the pot.", "টেবিল বুঝুন, পট জিতুন।"},
       Rgb(0x3f7ddb),
       Rgb(0x1b3f8c),
       {"cards/QS", "cards/KS", "cards/AS"}},
      {{"Rummy", "রামি"},
       {"Line up your runs and declare first.", "তাস সাজিয়ে সবার আগে ডিক্লেয়ার করুন।"},
       Rgb(0x239a52),
       Rgb(0x0c5229),
       {"cards/7H", "cards/8H", "cards/joker"}},
      {{"Andar Bahar", "আন্দর বাহার"},
       {"One card, two sides. Pick yours.", "এক তাস, দুই দিক। আপনি কোন দিকে?"},
       Rgb(0x8a5226),
       Rgb(0x3f1f0d),
       {"cards/back", "cards/back", "cards/5D"}},
      {{"Nine Card", "নাইন কার্ড"},
       {"Three leads, one pot.", "তিন দানেই পট আপনার।"},
       Rgb(0x189a8e),
       Rgb(0x0b4c55),
       {"cards/JC", "cards/QC", "cards/KC"}},
      {{"Hazari", "হাজারি"},
       {"Race your friends to 1000 points.", "বন্ধুদের আগে 1000 পয়েন্টে পৌঁছান।"},
       Rgb(0xd03547),
       Rgb(0x771423),
       {"cards/AD", "cards/AH", "cards/AS"}},
  }};
  return pitches[number % pitches.size()];
}

// The arms share a pivot kFanReach below the spot where the cards meet. Each card sits that far
// out on its arm, so turning the arm swings the card along a circle. The three arms go to 15, 0
// and -15 degrees, and OutBack carries them a little past that before they settle.
void AddFan(Node& poster, const Pitch& pitch) {
  float angle = kFanDegrees;
  for (const char* card : pitch.cards) {
    Node& arm = AddGroup(poster, "arm", At(-240, 10 - kFanReach));
    AddImage(arm, "advert_card", At({0, kFanReach}, kCardSize), card).SetShadow(12);
    RotateTo(arm, angle, kFanSeconds).Ease(ease::OutBack);
    angle -= kFanDegrees;
  }
}

}  // namespace

Node& BuildHouseBanner(Node& parent, int number) {
  const Pitch pitch = PitchNumber(number);
  Plate& banner = AddPlate(parent, "advert_banner", At({0, 0}, kBannerSize),
                           {pitch.top, pitch.bottom, 8, kWhite.WithAlpha(0.25f), 1});
  banner.SetSortingOrder(layer::kBanner);
  // Measured from the middle, the tag spans -228 to -170 and the line -162 to 226. That leaves 8
  // between them inside a banner reaching from -234 to 234, so a wider tag needs a narrower line.
  Plate& tag = AddPlate(banner, "advert_tag", At(-199, 0, 58, 26), theme::Flat(kBlack.WithAlpha(0.4f), 6));
  AddLabel(tag, "advert_mark", Filling(1), theme::kCaption.Sized(14).Colored(kWhite), Caption{"Advert", "বিজ্ঞাপন"});
  AddLabel(banner, "advert_line", At(32, 0, 388, 32), theme::kStrong.Sized(17), pitch.game + ": " + pitch.line);
  return banner;
}

FullScreenAdvertView BuildFullScreenAdvert(Node& parent, std::string name, int number) {
  const Pitch pitch = PitchNumber(number);
  Plate& root = AddBlocker(parent, std::move(name), {.top = Rgb(0x171b3d), .bottom = theme::kNightBottom});
  root.SetSortingOrder(layer::kAdvert);
  AddLabel(root, "advert_mark", At(-350, 292, 300, 32), theme::kCaption.Sized(20).Left(), Caption{"Advert", "বিজ্ঞাপন"});

  Plate& poster = AddPlate(root, "poster", At({0, 0}, kPosterSize), {pitch.top, pitch.bottom, 28, theme::kGold, 2, 30});
  AddFan(poster, pitch);
  AddImage(poster, "logo", At(230, 150, 204, 60), "logo");
  AddLabel(poster, "advert_game", At(230, 50, 440, 100), theme::kHeading.Sized(68), pitch.game);
  AddLabel(poster, "advert_line", At(230, -55, 400, 90), theme::kBody.Sized(28), pitch.line);
  AddLabel(poster, "advert_hint", At(230, -160, 420, 34), theme::kStrong.Colored(theme::kGoldTop),
           Caption{"Waiting for you in the lobby", "লবিতে আপনার অপেক্ষায়"});

  // These references point to nodes under root, so they must not be used once root is destroyed.
  return {.root = root,
          .close = AddIconButton(root, "close_advert", At(474, 292), "icons/close"),
          .countdown = Hidden(AddLabel(root, "advert_countdown", At(0, -288, 600, 34), theme::kAmount)),
          .progress = Hidden(root.AddChild<ProgressBar>("advert_progress", At(0, -320, 460, 10), theme::kGoldPill))};
}

}  // namespace orlimar
