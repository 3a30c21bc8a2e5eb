/*
 * Asks before a player leaves a table and then carries out the leaving. Showing the question locks
 * the table's corner buttons, and they are unlocked once the window has slid out. Both ways to the
 * lobby run the routine Leave, which `hasLeft` lets through a single time.
 */
#include "kit/panels/mp_confirmation_panel.hpp"

#include "services/adverts/ad_manager.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr float kPauseAfterAdvert = 0.25f;

}  // namespace

MpConfirmationPanel::MpConfirmationPanel(Node& node, CornerButtons& corners) : Singleton(node), corners(corners) {
  SetCaption(positiveBtn, &LangKeys::YES);
  SetCaption(negativeBtn, &LangKeys::NO);
}

void MpConfirmationPanel::OnBackButtonPress() {
  // Once leaving has begun, the back button must not bring the question up again.
  if (hasLeft) return;
  if (IsConfimationPanelActive()) return HideConfirmationPanel();
  PlayClick();
  ShowConfirmationPanel(Caption{"Go Back To Lobby", "আপনি কি লবিতে ফিরে যেতে চান?"},
                        [this] { GoBackToLobbyForNineCardMp(); }, {});
}

void MpConfirmationPanel::ShowConfirmationPanel(Caption message, Action positiveAction, Action negativeAction,
                                                Caption heading) {
  ButtonDisable();
  SetCaption(HeadingText, std::move(heading));
  SetCaption(MessageText, std::move(message));
  AwaitAnswer(std::move(positiveAction), std::move(negativeAction), [this] { HideConfirmationPanel(); });
  Open();
}

void MpConfirmationPanel::HideConfirmationPanel() {
  PlayClick();
  // Unlocked at the end of the slide, not at its start, so the corner buttons stay dead while the
  // window is still in view.
  Close([this] { ButtonsEnable(); });
}

Routine MpConfirmationPanel::Leave(bool withAdvert) {
  // Sets the flag and tests its old value in one step, so a second request, by either way, ends
  // here before `leaving` is raised again.
  if (std::exchange(hasLeft, true)) co_return;
  leaving.Raise();
  // No completion is passed, so this closing does not unlock the corner buttons on the way out.
  Close();
  // Lasts as long as the slide, so the window is gone before the advert or the lobby comes.
  co_await Seconds(kSlideSeconds);
  if (withAdvert) {
    AdManager::Instance()->ShowInterstitialAdForced();
    co_await Seconds(kPauseAfterAdvert);
  }
  SceneLoader::Instance()->LoadMainMenu();
}

}  // namespace orlimar
