/*
 * Builds the nodes that show a deal's outcome: a verdict banner over turning rays, the winner's
 * mark, confetti, and a dialog with score rows and buttons. The caller receives references to
 * nodes that live under the root, and decides when to show them. The player count fixes both the
 * number of rows and the dialog's height.
 */
#include "games/rummy/result_view.hpp"

#include "services/language/caption.hpp"

namespace orlimar::rummy {
namespace {

using Row = IndianRummyFinalScoreBoard;

constexpr float kRowPitch = Row::kSize.y + 5;
constexpr float kRowsTop = Dialog::kTitleHeight + 8;
constexpr float kButtonsHeight = 76;
constexpr float kRaysTurnSeconds = 24;
constexpr TextStyle kVerdict{.font = Font::kSlab, .size = 40, .color = theme::kInkOnGold};

// Buttons 220 wide at -125 and 125 span -235 to -15 and 15 to 235, which leaves 30 between them.
constexpr Placement ButtonAt(float x) { return At(x, 42, 220, 54).From(anchor::kBottom); }

std::vector<Row*> AddRows(Node& panel, int count) {
  std::vector<Row*> rows;
  for (int place = 1; place <= count; ++place) {
    // Negative, because the row hangs from the panel's top. Place 1 has its centre half a row
    // below kRowsTop; place 3 lies two pitches lower still.
    const float y = -kRowsTop - Row::kSize.y / 2 - kRowPitch * static_cast<float>(place - 1);
    const Placement where = At({0, y}, Row::kSize).From(anchor::kTop);
    rows.push_back(&Hidden(panel.AddChild<Row>("row_" + std::to_string(place), where, place)));
  }
  return rows;
}

}  // namespace

ResultView BuildResultView(Node& root, int playerCount) {
  Node& banner = Hidden(AddGroup(root, "result_banner", At(0, 40)));
  Image& rays = AddImage(banner, "rays", At(0, 0, 460, 460), "effects/rays");
  rays.SetTint(theme::kGoldTop);
  RotateBy(rays, -360, kRaysTurnSeconds).Ease(ease::Linear).Loops(kForever);
  Image& ribbon = AddImage(banner, "ribbon", At(0, 0, 520, 90), "ribbon");

  const float height = kRowsTop + kRowPitch * static_cast<float>(playerCount) + kButtonsHeight;
  Dialog& menu = AddDialog(root, "game_over_menu", {Row::kSize.x + 36, height});
  // Braced initialisers run in the order written, so the winner's mark and the confetti join the
  // root after the banner and the dialog.
  return {
      .banner = banner,
      .rays = rays,
      .winnerLostText = AddLabel(ribbon, "verdict", At(0, 7, 340, 54), kVerdict),
      .WinGO = Hidden(AddImage(root, "winner_mark", At(0, 0, 64, 64), "crown")),
      .winParticle = root.AddChild<Particles>("confetti", At(0, 80, 400, 40), Confetti()),
      .GameOverMenu = menu,
      .title = menu.AddTitle(),
      .playerBoards = AddRows(menu.panel, playerCount),
      .cancelButton = menu.AddCloseButton(),
      .mainMenuButton =
          AddButton(menu.panel, "home", ButtonAt(-125), theme::kPlain, Caption{"Lobby", "লবি"}).SetIcon("icons/home"),
      .playAgainButton =
          AddButton(menu.panel, "play_again", ButtonAt(125), theme::kPrimary, Caption{"Play Again", "আবার খেলুন"})};
}

}  // namespace orlimar::rummy
