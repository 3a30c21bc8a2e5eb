/*
 * Builds the surroundings of a matchmaking screen: background, empty content group and top bar
 * with back button, title and coin balance. It also provides the spinner and a notice that slides
 * in over a darkened screen. The notice is built parked out of view, and ShowPanel and HidePanel
 * move it through one shared tween, so that a new move replaces the one still running.
 */
#include "matchmaking/screen_frame.hpp"

#include "account/coins/coin_system.hpp"
#include "kit/effects/flourishes.hpp"
#include "kit/table/coin_pill.hpp"

namespace orlimar {
namespace {

constexpr float kBarHeight = 84;
constexpr float kParkedY = 1000;
constexpr float kDarkness = 0.8f;
constexpr float kFadeInSeconds = 0.6f;
constexpr float kDropSeconds = 0.75f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kLiftSeconds = 0.6f;

}  // namespace

ScreenFrame BuildScreenFrame(Node& root) {
  AddBackground(root);
  AddRays(root, {0, 40}, 1300, theme::kBlue.WithAlpha(0.1f));
  Node& content = AddGroup(root, "matchmaking_panel");

  // Centred 42 below the top edge, so that a bar 84 high ends flush with it.
  Plate& bar = AddPlate(root, "top_bar", Across(-kBarHeight / 2, kBarHeight).From(anchor::kTop),
                        theme::Flat(theme::kPlateColor.WithAlpha(0.85f)));
  AddPlate(bar, "rule", Across(0, 1).From(anchor::kBottom), theme::Flat(theme::kHairline));
  CoinPill& balance = AddCoinPill(bar, "balance", At(-120, 0, 190, 46).From(anchor::kRight));
  LocalDigits(balance.text);
  // The balance as it stands when the screen is built.
  balance.SetAmount(CoinSystem::Instance()->GetBalance());
  return {.content = content,
          .back = AddIconButton(bar, "back", At(50, 0).From(anchor::kLeft), "icons/back"),
          .title = AddLabel(bar, "title", At(0, 0, 640, 64), theme::kDisplay.Sized(40))};
}

Image& AddSpinner(Node& parent, const Placement& where) {
  Image& spinner = AddImage(parent, "spinner", where, "icons/spinner");
  spinner.SetTint(theme::kGold);
  spinner.AddComponent<RotateZ>(-300.f);
  return spinner;
}

NoticePanel::NoticePanel(Node& parent, std::string name, Sprite icon, Caption heading, Caption message)
    : Dialog(parent, std::move(name), {560, 360}) {
  SetCaption(AddTitle(), std::move(heading));
  AddImage(panel, "icon", At(0, 48, 72, 72), std::move(icon)).SetTint(theme::kGold);
  AddLabel(panel, "message", At(0, -38, 480, 76), theme::kBody, std::move(message));
  panel.SetPosition({0, kParkedY});
  dimmer.SetOpacity(0);
}

void NoticePanel::ShowPanel() {
  SetActive(true);
  // Killing a lift that is still running also drops its completion, which would otherwise switch
  // off the panel just shown.
  slide.Kill();
  slide = Sequence(*this).Join(FadeTo(dimmer, kDarkness, kFadeInSeconds)).Join(MoveYTo(panel, 0, kDropSeconds));
}

void NoticePanel::HidePanel() {
  slide.Kill();
  slide = Sequence(*this).Join(FadeTo(dimmer, 0, kFadeOutSeconds)).Join(MoveYTo(panel, kParkedY, kLiftSeconds));
  // Switched off after the slide, since the panel has to stay active to be seen leaving.
  slide.OnComplete([this] { SetActive(false); });
}

}  // namespace orlimar
