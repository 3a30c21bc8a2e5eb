/*
 * Draws the seats of a table that is filling up, each either empty and faded or showing a player's
 * picture, name, level and flag. A card is built once, and ShowEmpty and ShowPlayer then switch
 * the same widgets back and forth, so each must undo what the other has set. AddSeatCards lays
 * four of them out in a centred row.
 */
#include "matchmaking/seat_card.hpp"

#include <fmt/format.h>

#include "account/profile/faces.hpp"

namespace orlimar {
namespace {

constexpr float kMargin = 14;
constexpr float kCardRadius = 22;
constexpr float kPictureRadius = 14;
constexpr float kEmptyOpacity = 0.3f;
constexpr float kPopSeconds = 0.4f;
// Also the base of a filled card, which replaces the colours and the border and keeps the radius
// and shadow.
constexpr PlateStyle kEmptyCard{.top = Rgb(0x272c61),
                                .bottom = Rgb(0x151838),
                                .radius = kCardRadius,
                                .border = theme::kHairline,
                                .borderWidth = 1.5f,
                                .shadow = 14};
constexpr std::array<std::pair<Color, Color>, 4> kSeatColors{{{Rgb(0xe03a4e), Rgb(0x6e1020)},
                                                              {Rgb(0x1cb09f), Rgb(0x0a4a55)},
                                                              {Rgb(0x8450d8), Rgb(0x381c78)},
                                                              {Rgb(0x4483e3), Rgb(0x1c4094)}}};

// A square with the same margin above and at both sides. On a card 200 wide it measures 172 and
// its centre lies 100 below the top, which leaves 14 above it.
constexpr Placement PicturePlace(Vec2 card) {
  return At(0, -card.x / 2, card.x - 2 * kMargin, card.x - 2 * kMargin).From(anchor::kTop);
}

Label& AddLevelStar(Node& marks) {
  Image& star = AddImage(marks, "level_star", At(8, -8, 62, 62).From(anchor::kTopLeft), "level_star").SetShadow(5);
  return LocalDigits(
      AddLabel(star, "seat_level", At(0, -2, 34, 26), theme::kAmount.Sized(19).Colored(theme::kInkOnGold)));
}

}  // namespace

// The name is centred in the strip below the picture. On a card of 200 by 260 the picture ends 74
// above the bottom edge, and the name sits at (260 - 200 + 14) / 2 = 37. The members are
// initialised in the order of their declaration, so `window` and `marks` exist before their
// children are added.
SeatCard::SeatCard(Node& parent, std::string name, int seat, Vec2 size)
    : Plate(parent, std::move(name), kEmptyCard),
      window(AddGroup(*this, "window", PicturePlace(size))),
      picture(AddImage(window, "picture", Filling())),
      nameText(AddLabel(*this, "seat_name",
                        At(0, (size.y - size.x + kMargin) / 2, size.x - 2 * kMargin, 38).From(anchor::kBottom),
                        theme::kHeading.Sized(size.x / 9))),
      seat(seat),
      marks(AddGroup(*this, "marks", PicturePlace(size))),
      levelText(AddLevelStar(marks)),
      flag(AddImage(marks, "flag", At(-25, 20, 36, 26).From(anchor::kBottomRight)).SetShadow(4)),
      burst(AddChild<Particles>("burst", PicturePlace(size), Sparkles())) {
  // `marks` covers the same square but lies outside `window`, so the star can hang over the corner
  // without being clipped.
  window.SetClipsChildren(true);
  picture.SetFit(Fit::kCover).SetCornerRadius(kPictureRadius);
  // The star and the flag were added earlier, so the ring is moved to the front of the list to lie
  // beneath them.
  AddPlate(marks, "edge", Filling(), theme::Ring(theme::kGoldTop, 2, kPictureRadius)).SetSiblingIndex(0);
}

void SeatCard::ShowEmpty(Caption caption) {
  SetStyle(kEmptyCard);
  ShowNobody(picture);
  picture.SetOpacity(kEmptyOpacity);
  SetCaption(nameText, std::move(caption)).SetColor(theme::kMuted);
  marks.SetActive(false);
  burst.SetActive(false);
}

void SeatCard::ShowPlayer(const LobbyPlayer& player) {
  PlateStyle look = kEmptyCard;
  // `at` throws for a seat outside 0 to 3.
  std::tie(look.top, look.bottom) = kSeatColors.at(seat);
  look.border = theme::kGold;
  look.borderWidth = 2;
  SetStyle(look);

  ShowAvatar(picture, player.profilePic);
  picture.SetOpacity(1);
  // The caption of an empty seat follows the language; without this, a change of language could
  // write it over the player's name.
  StopFollowingLanguage(nameText);
  nameText.SetText(player.name);
  nameText.SetColor(kWhite);
  levelText.SetText(std::to_string(player.xpLevel));
  ShowFlag(flag, player.playerFlag);
  // Zero or less means that there is no flag to show.
  flag.SetActive(player.playerFlag > 0);
  marks.SetActive(true);

  burst.SetActive(true);
  burst.Play();
  // Brings a punch that is still running to its end, so that the next one starts from the card's
  // full scale.
  Tween::CompleteAll(*this);
  PunchScale(*this, {0.08f, 0.08f}, kPopSeconds, 4);
}

std::array<SeatCard*, 4> AddSeatCards(Node& parent, float y, Vec2 size, float pitch) {
  std::array<SeatCard*, 4> cards{};
  for (int seat = 0; seat < std::ssize(cards); ++seat) {
    // Centres the row on x = 0: a pitch of 200 gives -300, -100, 100 and 300.
    const Vec2 place{(static_cast<float>(seat) - 1.5f) * pitch, y};
    cards[seat] = &parent.AddChild<SeatCard>(fmt::format("seat_{}", seat), At(place, size), seat, size);
  }
  return cards;
}

}  // namespace orlimar
