/*
 * Builds the widgets of the leaderboard dialog and returns references to them in a
 * LeaderboardView. The left side holds the podium, the countdown and the player's own row; the
 * right side holds two tabs above two list pages. Both pages take the same rectangle, so the code
 * that drives the view has to choose which one shows. No clicks are connected and no standings are
 * loaded here.
 */
#include "lobby/hub/leaderboard/leaderboard_view.hpp"

namespace orlimar {
namespace {

// The middle of the list column. A page 692 wide runs from -132 to 560, and the two 340 wide tabs,
// 176 to either side of this x, end at the same edges with a gap of 12 between them.
constexpr float kListX = 214;
constexpr float kRowGap = 4;
constexpr float kPodiumFloor = -104;

RankPage BuildPage(Node& panel, std::string name) {
  Plate& page = AddPlate(panel, std::move(name), At(kListX, -62, 692, 490), theme::kWell);
  return {.page = page,
          .list = page.AddChild<ScrollList>("list", Filling(6), kRowGap),
          .note = page.AddChild<EmptyNote>("note", At(0, 20)),
          .retry = Hidden(AddButton(page, "retry", At(0, -100), theme::kPrimary, Caption{"Retry", "আবার চেষ্টা"}))};
}

PodiumPlace BuildPlace(Node& stand, int rank, float x, float height, Color metal) {
  const float side = rank == 1 ? 104 : 84;
  // The picture's centre, 10 above the step. For rank 1 that is -104 + 140 + 52 + 10 = 98, while
  // the step ends at 36, so the ring, 4 wider on each side, still clears it by 6.
  const Vec2 face{x, kPodiumFloor + height + side / 2 + 10};
  const PlateStyle step{.top = metal.WithAlpha(0.5f), .bottom = metal.WithAlpha(0.08f), .radius = 10};
  // Centred half its height above the floor, so steps of different heights stand on one line.
  Plate& block = AddPlate(stand, "step", At(x, kPodiumFloor + height / 2, 120, height), step);
  AddImage(block, "medal", At(0, -28, 46, 46).From(anchor::kTop), fmt::format("medals/{}", rank));
  AddPlate(stand, "ring", At(face, {side + 8, side + 8}), theme::Flat(metal, kRound));
  const PodiumPlace place{
      AddFace(stand, fmt::format("podium_picture_{}", rank), face, side),
      LocalDigits(AddLabel(block, fmt::format("podium_amount_{}", rank), At(0, -68, 112, 28).From(anchor::kTop),
                           theme::kAmount.Sized(20).Colored(kWhite), "-"))};
  // For the winner this gives y = 98 + 52 + 14 = 164. The 52 high crown reaches down to 138 and so
  // overlaps the top of the picture, at 150, by 12.
  if (rank == 1) AddImage(stand, "crown", At(face + Vec2(0, side / 2 + 14), {52, 52}), "crown");
  return place;
}

}  // namespace

LeaderboardView BuildLeaderboardView(Node& parent) {
  Dialog& dialog = AddDialog(parent, "leaderboard_panel", {1168, 664});
  Plate& panel = dialog.panel;
  SetCaption(dialog.AddTitle(), &LangKeys::LEADERBOARD);

  Node& side = AddGroup(panel, "standings", At(-356, -38, 408, 540));
  AddImage(side, "rays", At(0, 60, 340, 340), "effects/rays").SetTint(theme::kGold.WithAlpha(0.16f));
  Plate& own = AddPlate(side, "own_row", At(0, -160, 400, 88), theme::kChosenRow);
  AddImage(own, "coin", At(-100, -18, 24, 24), "coin");
  AddLabel(own, "rank_title", At(150, 22, 84, 24), theme::kCaption, &LangKeys::RANK);

  // Braced initialisers run in the order written, so moving an entry also changes the order in
  // which widgets join their parents. The podium is indexed by place, not by position on screen:
  // element 0 is the winner in the middle, 1 stands on the left and 2 on the right.
  return {
      .dialog = dialog,
      .close = dialog.AddCloseButton(),
      .LeaderboardMonth =
          AddLabel(side, "month", At(0, 256, 400, 40), theme::kHeading, Caption{"This Month", "এই মাস"}),
      .LeaderboardTimer = AddLabel(side, "countdown", At(0, 222, 400, 28), theme::kCaption.Sized(18)),
      .podium = {BuildPlace(side, 1, 0, 140, theme::kGold), BuildPlace(side, 2, -130, 112, Rgb(0xc9d3e6)),
                 BuildPlace(side, 3, 130, 92, Rgb(0xd58a4e))},
      .leaderboardPlayerProfilePic = AddFace(own, "picture", {-156, 0}, 66),
      .leaderboardPlayerName = AddLabel(own, "own_name", At(-4, 18, 216, 30), theme::kStrong.Left()),
      .leaderboardPlayerRank = LocalDigits(AddLabel(own, "own_rank", At(150, -12, 84, 42), theme::kTitle.Sized(30))),
      .leaderboardPlayerCointAmount =
          LocalDigits(AddLabel(own, "own_winnings", At(10, -18, 184, 30), theme::kAmount.Left(), "0")),
      .leaderBoardFacebookLogInButton =
          AddButton(side, "leaderboard_sign_in", At(0, -243, 400, 52), theme::kSecondary, &LangKeys::FBLOGIN),
      .globalLeaderboardButton = AddTab(panel, "global_tab", At(kListX - 176, 218, 340, 50), &LangKeys::GLOBAL),
      .friendsLeaderboardButton = AddTab(panel, "friends_tab", At(kListX + 176, 218, 340, 50), &LangKeys::FRIENDS),
      .global = BuildPage(panel, "global_page"),
      .friends = BuildPage(panel, "friends_page")};
}

}  // namespace orlimar
