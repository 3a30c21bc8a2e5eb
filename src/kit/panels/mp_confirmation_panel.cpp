#include "kit/panels/mp_confirmation_panel.hpp"

#include "services/adverts/ad_manager.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr float kPauseAfterAdvert = 0.25f;

}  // namespace

MpConfirmationPanel::MpConfirmationPanel(Node& node, CornerButtons& corners) : Singleton(node), corners(corners) {
  positiveBtn.SetText("Yes");
  negativeBtn.SetText("No");
}

void MpConfirmationPanel::OnBackButtonPress() {
  if (hasLeft) return;
  if (IsConfimationPanelActive()) return HideConfirmationPanel();
  PlayClick();
  ShowConfirmationPanel("Go Back To Lobby", [this] { GoBackToLobbyForNineCardMp(); }, {});
}

void MpConfirmationPanel::ShowConfirmationPanel(std::string message, Action positiveAction, Action negativeAction,
                                                std::string heading) {
  ButtonDisable();
  HeadingText.SetText(std::move(heading));
  MessageText.SetText(std::move(message));
  AwaitAnswer(std::move(positiveAction), std::move(negativeAction), [this] { HideConfirmationPanel(); });
  Open();
}

void MpConfirmationPanel::HideConfirmationPanel() {
  PlayClick();
  Close([this] { ButtonsEnable(); });
}

Routine MpConfirmationPanel::Leave(bool withAdvert) {
  if (std::exchange(hasLeft, true)) co_return;
  leaving.Raise();
  Close();
  co_await Seconds(kSlideSeconds);
  if (withAdvert) {
    AdManager::Instance()->ShowInterstitialAdForced();
    co_await Seconds(kPauseAfterAdvert);
  }
  SceneLoader::Instance()->LoadMainMenu();
}

}  // namespace orlimar
