/*
 * Lays out the waiting room inside a screen frame, for host and guest alike, and returns
 * references to the parts that change. Seat cards and two side tiles stand above the shelf, with
 * the play button and the guest panel sharing one place at the foot. Those two and the game tile
 * start hidden. HostedTable then shows the button to the host or the panel to a guest, and reveals
 * the tile once the game and its cost are filled in.
 */
#include "matchmaking/hosted/waiting_room_view.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kCardSize{186, 228};
constexpr float kCardPitch = 214;
constexpr float kCardsY = 136;
// Tiles are 164 wide, so their outer edges lie at 526 + 82 = 608, level with the ends of the
// shelf, which is 1216 wide. Change these together.
constexpr float kSideX = 526;
constexpr float kShelfY = -108;
constexpr float kFooterY = -276;
constexpr PlateStyle kShelf{
    .top = theme::kPlateColor.WithAlpha(0.8f), .radius = 22, .border = theme::kHairline, .borderWidth = 1};

// Beside the seats: a picture above two lines.
Node& AddSideTile(Node& parent, std::string name, float x, Sprite picture) {
  Plate& tile = AddPlate(parent, std::move(name), At(x, kCardsY, 164, 188), kShelf);
  AddImage(tile, "picture", At(0, 40, 84, 84), std::move(picture));
  return tile;
}

}  // namespace

WaitingRoomView BuildWaitingRoomView(const ScreenFrame& frame, Caption title) {
  SetCaption(frame.title, std::move(title));
  Node& room = frame.content;
  std::array<GroupPlayerScript*, 4> rows{};
  // Writes one script per card without a bounds check, so AddSeatCards must return no more than
  // four. The order is kept, so a roster row number picks the matching card.
  std::ranges::transform(AddSeatCards(room, kCardsY, kCardSize, kCardPitch), rows.begin(),
                         [](SeatCard* card) { return &card->AddComponent<GroupPlayerScript>(*card); });

  Node& gameInfo = Hidden(AddSideTile(room, "game_info", -kSideX, "coins/pile"));
  Node& players = AddSideTile(room, "players", kSideX, "menu/friends");
  AddLabel(players, "caption", At(0, -62, 148, 30), theme::kCaption.Sized(19), Caption{"Players", "খেলোয়াড়"});
  Plate& guestPanel = Hidden(AddPlate(room, "guest_panel", At(0, kFooterY, 460, 76), theme::kPill));
  AddSpinner(guestPanel, At(-186, 0, 36, 36));

  // The player count reads 0/4 until the first call of ShowRoster replaces it.
  return {.backButton = frame.back,
          .gameInfo = gameInfo,
          .gameText = AddLabel(gameInfo, "game_name", At(0, -26, 148, 38), theme::kHeading),
          .infoText = AddLabel(gameInfo, "game_cost", At(0, -62, 148, 30), theme::kAmount),
          .totalPLayerInGroupText =
              LocalDigits(AddLabel(players, "player_count", At(0, -26, 148, 38), theme::kHeading.Sized(30), "0/4")),
          .playerProfiles = rows,
          .shelf = AddPlate(room, "shelf", At(0, kShelfY, 1216, 196), kShelf),
          .PlayButton = Hidden(AddButton(room, "start_match", At(0, kFooterY, 320, 68), theme::kPrimary,
                                         Caption{"Start Match", "ম্যাচ শুরু করুন"})
                                   .SetIcon("icons/play")),
          .guestPanel = guestPanel,
          .ConnectingSpace = AddLabel(guestPanel, "connection", At(16, 13, 340, 32), theme::kHeading.Sized(24),
                                      Caption{"Joining", "যোগ দিচ্ছি"}),
          .guestHint = AddLabel(guestPanel, "hint", At(16, -16, 340, 24), theme::kCaption,
                                Caption{"Looking for the table", "টেবিল খোঁজা হচ্ছে"})};
}

}  // namespace orlimar
