/*
 * Builds the lobby's six game tiles: two big ones side by side, then a block of four small ones to
 * their right. AddDoor stacks a tile's layers from back to front and takes nearly all its measures
 * from the tile's size, while AddFan hangs the cards and Spread turns them, once on building and
 * again whenever the pointer enters or leaves. HazariLook and NineCardLook stand apart from
 * BuildDoors so that other panels can show the same tiles.
 */
#include "lobby/doors/door_view.hpp"

#include "kit/effects/flourishes.hpp"
#include "lobby/widgets/lobby_matchmaking.hpp"
#include "rules/entry.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kBigDoor{340, 440};
constexpr Vec2 kSmallDoor{214, 209};
// A card's width and height as shares of its height, so multiplying by the height gives the size:
// 154 high is 110 wide.
constexpr Vec2 kCardShape{110.f / 154, 1};
constexpr float kRadius = 22;
constexpr float kFanDegrees = 11;
constexpr float kHoverSpread = 1.3f;
constexpr float kSpreadSeconds = 0.25f;

Caption ToEnter(int coins) { return Caption{"{} to enter", "ঢুকতে লাগবে {}"}.With(coins); }

// Each card hangs on a pivot below the fan, so turning the pivots spreads it.
void Spread(Node& fan, float spread, float seconds) {
  // The angles are centred on the middle of the row. Four cards have their middle at 1.5, which
  // gives 16.5, 5.5, -5.5 and -16.5 degrees at a spread of 1, and a single card stays upright.
  const float middle = static_cast<float>(fan.ChildCount() - 1) / 2;
  for (Node* pivot : fan.Children()) {
    // A pointer that darts in and out starts a new turn before the last has ended, and two tweens
    // would pull at the same pivot.
    Tween::KillAll(*pivot);
    const float degrees = (middle - static_cast<float>(pivot->SiblingIndex())) * kFanDegrees * spread;
    RotateTo(*pivot, degrees, seconds).Ease(ease::OutBack);
  }
}

void AddFan(Button& door, const std::vector<std::string>& cards, float y, float cardHeight) {
  // The pivot sits this far below the fan's origin and the picture as far above the pivot, so the
  // two cancel out and an unturned card stands exactly on the origin. A longer reach makes a
  // flatter, wider arc.
  const float reach = cardHeight * 1.25f;
  Node& fan = AddGroup(door.face, "fan", At(0, y));
  for (const std::string& card : cards) {
    Node& pivot = AddGroup(fan, "pivot", At(0, -reach));
    AddImage(pivot, "picture", At({0, reach}, kCardShape * cardHeight), "cards/" + card).SetShadow(cardHeight / 22);
  }
  // The pivots start unturned, so this call opens the fan from a closed stack. It has to follow
  // the loop, because the angles depend on the number of cards.
  Spread(fan, 1, 0.9f);
  // Each door at a pace of its own, so that they never sway in step.
  Sway(fan, 1.8f, 2.4f + static_cast<float>(door.SiblingIndex() % 4) * 0.35f);
  // The spread is an absolute value, not a change to the present one, so leaving always aims for
  // the angles set on building, however often the pointer has crossed the door.
  door.Events().hovered.Connect(fan, [&fan](bool over) { Spread(fan, over ? kHoverSpread : 1, kSpreadSeconds); });
}

}  // namespace

// Returns a fresh look on each call, so a caller may change its copy, as the practice doors do
// with the subtitle.
DoorLook HazariLook() {
  return {{"Hazari", "হাজারি"},
          {"First to 1000", "আগে 1000 হলেই জয়"},
          Rgb(0xe03a4e),
          Rgb(0x6e1020),
          {"AS", "AH", "AD", "KH"}};
}

DoorLook NineCardLook() {
  return {&LangKeys::NINECARD,
          {"Three leads, one pot", "তিন দান, এক পট"},
          Rgb(0x1cb09f),
          Rgb(0x0a4a55),
          {"JC", "QC", "KC"}};
}

Button& AddDoor(Node& parent, std::string name, const Placement& where, const DoorLook& look) {
  const auto [width, height] = std::pair(where.size.x, where.size.y);
  // The limit lies between the lobby's two heights, 209 and 440, and picks the text sizes and the
  // proportions below.
  const bool big = height > 300;
  const ButtonStyle style{{.top = look.top,
                           .bottom = look.bottom,
                           .radius = kRadius,
                           .border = theme::kGold,
                           .borderWidth = 2,
                           .shadow = 14},
                          theme::kHeading.Sized(big ? 54 : 28)};
  Button& door = AddButton(parent, std::move(name), where, style, look.title);
  door.label.Place(At(0, big ? 94 : 54, width - 24, big ? 76 : 40).From(anchor::kBottom));

  const float fanY = height * (big ? 0.13f : 0.17f);
  AddImage(door.face, "lattice", Filling(3), "patterns/lattice").SetFit(Fit::kCover).SetCornerRadius(kRadius);
  AddPlate(door.face, "inlay", Filling(7), theme::Ring(kWhite.WithAlpha(0.16f), 1, kRadius - 6));
  Node& light = AddGroup(door.face, "backlight", Filling(8));
  // The rays are 1.3 times as wide as the door, 442 on a door of 340, and would spill over its
  // edge without clipping.
  light.SetClipsChildren(true);
  AddRays(light, {0, fanY}, width * 1.3f, kWhite.WithAlpha(0.22f));
  AddFan(door, look.cards, fanY, height * (big ? 0.41f : 0.47f));
  // The label came with the button, ahead of the layers added since, so the cards would cover it
  // if it stayed where it was.
  door.label.BringToFront();

  Plate& tag = AddPlate(door.face, "tag", At(0, big ? 40 : 23, width * 0.72f, big ? 32 : 22).From(anchor::kBottom),
                        theme::Flat(kBlack.WithAlpha(0.3f), kRound));
  AddLabel(tag, "subtitle", Filling(), theme::kStrong.Sized(big ? 18 : 15).Colored(theme::kGoldTop), look.subtitle);
  return door;
}

DoorsView BuildDoors(Node& root) {
  Node& doors = AddGroup(root, "doors");
  doors.AddComponent<LobbyMatchmaking>();  // the doors are the lobby's way into matchmaking
  const float y = kFirstDoorPlace.y;
  // Half the difference in height, 115.5, lines a small door's outer edge up with a big door's:
  // 115.5 + 104.5 = 220, half of 440. The upper and lower small doors are then 231 apart, which
  // leaves a gap of 22.
  const float rise = (kBigDoor.y - kSmallDoor.y) / 2;
  // Braced initialisers run in the order written, so this order also settles each door's sibling
  // index, and with it the pace at which its fan sways.
  return {
      .hazari = AddDoor(doors, "door_hazari", At(kFirstDoorPlace, kBigDoor), HazariLook()),
      .nineCard = AddDoor(doors, "door_nine_card", At({-56, y}, kBigDoor), NineCardLook()),
      .teenPatti = AddDoor(
          doors, "door_teen_patti", At({245, y + rise}, kSmallDoor),
          {{"Teen Patti", "তিন পাত্তি"}, ToEnter(entry::kTeenPatti), Rgb(0x8450d8), Rgb(0x381c78), {"QS", "QH", "QD"}}),
      .poker = AddDoor(doors, "door_poker", At({483, y + rise}, kSmallDoor),
                       {{"Poker", "পোকার"}, ToEnter(entry::kPoker), Rgb(0x4483e3), Rgb(0x1c4094), {"AS", "KS"}}),
      .rummy = AddDoor(doors, "door_rummy", At({245, y - rise}, kSmallDoor),
                       {{"Rummy", "রামি"}, ToEnter(entry::kRummy), Rgb(0x36b861), Rgb(0x11632f), {"7H", "8H", "9H"}}),
      .andarBahar = AddDoor(doors, "door_andar_bahar", At({483, y - rise}, kSmallDoor),
                            {{"Andar Bahar", "আন্দর বাহার"},
                             ToEnter(entry::kAndarBahar),
                             Rgb(0xe08a2a),
                             Rgb(0x7a3510),
                             {"back", "back", "5D"}})};
}

}  // namespace orlimar
