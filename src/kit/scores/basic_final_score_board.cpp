/*
 * Shows how a match ended and offers the two ways on from there. SetTitle keeps the result in
 * status, dresses the dialog for a win or a loss and opens it, while SetScores fills the row of
 * totals. Both buttons end in Leave, which reads status to choose between the rating popup and an
 * immediate scene change.
 */
#include "kit/scores/basic_final_score_board.hpp"

#include "kit/feedback/table_sounds.hpp"
#include "kit/feedback/vibration_system.hpp"
#include "kit/match/game_analytics.hpp"
#include "kit/match/game_manager.hpp"
#include "kit/panels/rate_us.hpp"
#include "kit/scores/score_header.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kPanelSize{720, 500};
constexpr float kGlowTurnSeconds = 16;

}  // namespace

// The class declares the dialog before the other widgets, so it exists when they are added to its
// panel. The glow comes before the emblem at the same spot, which keeps the rays behind it.
BasicFinalScoreBoard::BasicFinalScoreBoard(Node& node)
    : Component(node),
      dialog(AddDialog(node, "final_score_board", kPanelSize)),
      glow(AddImage(dialog.panel, "win_glow", At(0, 165, 300, 300), "effects/rays")),
      emblem(AddImage(dialog.panel, "emblem", At(0, 165, 130, 130))),
      Title(AddLabel(dialog.panel, "result", At(0, 56, 600, 76), theme::kDisplay)),
      scores(dialog.panel.AddChild<BasicScoreHandler>("final_scores", At({0, -80}, BasicScoreHandler::kSize),
                                                      theme::kChosenRow, theme::kAmount.Sized(26))),
      winEffect(dialog.AddChild<Particles>("win_effect", Across(0, 40).From(anchor::kTop), Confetti())) {
  glow.SetTint(theme::kGoldTop);
  AddSeatLabels(dialog.panel, -28);
  WithClick(AddButton(dialog.panel, "home", At(-130, -178, 230, 58), theme::kPlain, &LangKeys::HOME))
      .OnClick(*this, [this] { LoadMainMenu(); });
  WithClick(AddButton(dialog.panel, "play_again", At(130, -178, 230, 58), theme::kPrimary, &LangKeys::NEWGAME))
      .OnClick(*this, [this] { LoadCurrentGameScene(); });
}

// Each call plays the sound and logs a win or a loss, so call it once per match.
void BasicFinalScoreBoard::SetTitle(int result) {
  status = result;
  const bool won = result != 0;
  // Without this a second win would add another endless turn to the one still running.
  Tween::KillAll(glow);
  glow.SetActive(won);
  if (won) {
    // Linear keeps the speed even from turn to turn: 360 degrees in 16 seconds is 22.5 a second.
    RotateBy(glow, -360, kGlowTurnSeconds).Ease(ease::Linear).Loops(kForever);
    if (!winEffect.IsPlaying()) winEffect.Play();
  } else {
    winEffect.Stop();
  }
  emblem.SetSprite(won ? "trophy" : "icons/cards");
  SetCaption(Title, won ? Caption{"You Win!", "আপনি জিতেছেন!"} : Caption{"You Lose", "আপনি হেরেছেন"});
  PlayTableSound(won ? TableSound::MATCH_WIN : TableSound::LOSE_MATCH);
  LogMatchEvent(won ? AnalyticsEventNames::MATCH_WIN : AnalyticsEventNames::MATCH_LOSE);
  dialog.Open();
  VibrationSystem::Instance()->Vibrate(VibrationSystem::MEDIUM);
}

void BasicFinalScoreBoard::SetScores(float client, float top, float left, float right) {
  LogMatchEvent(AnalyticsEventNames::MATCH_SCORE);
  // Gives the shortest text that reads back as the same float, such as "7.4" for 7.4f.
  const auto text = [](float score) { return fmt::format("{}", score); };
  scores.SetScores(text(client), text(top), text(left), text(right));
}

void BasicFinalScoreBoard::LoadCurrentGameScene() {
  Leave([] { SceneLoader::Instance()->ReloadCurrentGameScene(); });
}

void BasicFinalScoreBoard::LoadMainMenu() {
  Leave([] { SceneLoader::Instance()->LoadMainMenu(); });
}

// Only a status of exactly 1 hands `load` to the popup; any other, also the -1 from before
// SetTitle, runs it here.
void BasicFinalScoreBoard::Leave(const std::function<void()>& load) {
  winEffect.Stop();
  status == 1 ? RateUs::ShowRateUSPopup(load) : load();
}

}  // namespace orlimar
