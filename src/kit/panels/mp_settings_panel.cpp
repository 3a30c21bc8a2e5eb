/*
 * Slides a table's settings down from above while a dimmer fades in behind them, and back up on
 * closing. The corner buttons are locked from the start of the showing until the window is out of
 * sight again. `canClickBackPanel` becomes true only when the opening sequence ends, and the first
 * hiding after that uses it up.
 */
#include "kit/panels/mp_settings_panel.hpp"

#include "platform/device/device.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

constexpr float kHiddenY = 1000;
constexpr float kOpenSeconds = 0.55f;
constexpr float kCloseSeconds = 0.65f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kDimmerOpacity = 0.85f;

}  // namespace

MpSettingsPanel::MpSettingsPanel(Node& node, CornerButtons& corners) : SettingsPanel(node), corners(corners) {
  SetCaption(view.version, Caption(&LangKeys::VERSION) + " : " + Device::AppVersion());
  view.panel.SetPosition({0, kHiddenY});
  view.dimmer.SetOpacity(0);
  view.dimmer.Events().clicked.Connect(*this, [this](const Pointer&) { HideSettingsPanel(); });
}

void MpSettingsPanel::ShowSettingsPanel() {
  PlayClick();
  corners.SetLocked(true);
  // The settings may have changed while the panel was hidden, so the switches are read at each
  // showing.
  ReadSwitches();
  OnAnim();
}

void MpSettingsPanel::HideSettingsPanel() {
  // Clears the flag as it tests it: a second tap during the closing slide finds false and neither
  // clicks nor starts the slide afresh.
  if (!std::exchange(canClickBackPanel, false)) return;
  PlayClick();
  OffAnim();
}

void MpSettingsPanel::OnAnim() {
  sequence.Kill();
  view.SetActive(true);
  view.dimmer.SetActive(true);
  // The two run together, so the panel can be closed after the longer one, 0.55 seconds.
  sequence = Sequence(*this)
                 .Join(MoveYTo(view.panel, 0, kOpenSeconds))
                 .Join(FadeTo(view.dimmer, kDimmerOpacity, kFadeSeconds))
                 .OnComplete([this] { canClickBackPanel = true; });
}

void MpSettingsPanel::OffAnim() {
  sequence.Kill();
  // The dimmer vanishes at once while the panel still slides; its opacity is put back to 0 for the
  // next fade, and OnAnim has to switch it on again.
  view.dimmer.SetActive(false);
  view.dimmer.SetOpacity(0);
  sequence = MoveYTo(view.panel, kHiddenY, kCloseSeconds).OnComplete(Guard([this] {
    view.SetActive(false);
    corners.SetLocked(false);
  }));
}

}  // namespace orlimar
