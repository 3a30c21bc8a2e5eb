#include "matchmaking/random/search_view.hpp"

#include "kit/effects/flourishes.hpp"
#include "services/effects/coin_flight.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kCardSize{224, 276};
constexpr float kCardPitch = 304;
constexpr float kCardsY = -62;
constexpr float kPileY = 216;
constexpr float kFooterY = -278;
constexpr float kCoinsLandAfter = 0.9f;
// Narrower than the ribbon's room, so that a long prize line, the Bangla above all, shrinks clear of its ornaments.
constexpr Placement kPrizeLine = At(0, 7, 320, 46);

// Narrower than the gap between two cards, so that the longer Bangla word keeps clear of them as it turns and pulses.
void AddVersusLabels(Node& table) {
  for (const float x : {-kCardPitch, 0.f, kCardPitch}) {
    Label& versus = AddLabel(table, "versus", At(x, kCardsY + 20, 50, 50), theme::kTitle, Caption{"VS", "বনাম"});
    versus.SetRotation(8);
    Pulse(versus, 1.12f, 0.7f);
  }
}

// All at once, so that the last coin is in before the table opens, 2 s after it fills.
Tween CollectStakes(const SearchView& view, Node& pile) {
  CoinFlight flight{.target = pile.CanvasPosition(), .count = 36, .spawnDelay = 0};
  for (const SeatCard* card : view.cards) flight.sources.push_back(card->nameText.CanvasPosition());
  FlyCoins(view.table, std::move(flight));
  PlaySound("animated_coin");
  SetCaption(view.status, Caption{"Table full. Get ready!", "টেবিল পূর্ণ। তৈরি হোন!"});
  pile.SetScale(1);
  return PunchScale(pile, {0.25f, 0.25f}, 1, 6).Delay(kCoinsLandAfter);
}

}  // namespace

SearchView BuildSearchView(const ScreenFrame& frame) {
  Node& table = AddGroup(frame.content, "search");
  AddRays(table, {0, kPileY - 10}, 340);
  Image& pile = AddImage(table, "prize", At(0, kPileY, 116, 116), "coins/pile");
  Image& ribbon = AddImage(table, "ribbon", At(0, 138, 520, 90), "ribbon");
  ribbon.ShineEvery(2);
  const auto cards = AddSeatCards(table, kCardsY, kCardSize, kCardPitch);
  std::array<PictureReel*, 4> reels{};
  for (int slot = 0; slot < std::ssize(reels); ++slot) {
    reels[slot] = &cards[slot]->window.AddChild<PictureReel>("reel", Filling(), slot);
  }
  AddVersusLabels(table);

  Plate& footer = AddPlate(frame.content, "footer", At(0, kFooterY, 460, 72), theme::kPill);
  Node& connecting = AddGroup(footer, "connecting");
  AddSpinner(connecting, At(-186, 0, 36, 36));
  AddLabel(connecting, "text", At(16, 0, 340, 40), theme::kStrong.Sized(23),
           Caption{"Connecting to the server", "সার্ভারের সাথে সংযোগ হচ্ছে"});
  Node& countdown = Hidden(AddGroup(footer, "countdown"));
  Plate& dial = AddPlate(countdown, "dial", At(-194, 0, 58, 58), theme::kGoldPill);
  Plate& track = AddPlate(countdown, "track", At(26, -18, 330, 8), theme::kTrack);

  const SearchView view{
      .title = frame.title,
      .table = table,
      .winUptoAmountText =
          AddLabel(ribbon, "win_upto", kPrizeLine, {.font = Font::kSlab, .size = 30, .color = theme::kInkOnGold}),
      .cards = cards,
      .reels = reels,
      .connecting = connecting,
      .countdown = countdown,
      .status = AddLabel(countdown, "status", At(26, 9, 330, 34), theme::kStrong.Sized(22)),
      .timeText =
          LocalDigits(AddLabel(dial, "time_left", Filling(6), theme::kAmount.Sized(28).Colored(theme::kInkOnGold))),
      .timeBar = AddPlate(track, "time_bar", Filling(), theme::kGoldPill),
      .animator = table.AddComponent<Animator>()};
  view.animator.Define(kCoinAnimation, [view, &pile] { return CollectStakes(view, pile); });
  return view;
}

}  // namespace orlimar
