/*
 * Explains why the microphone is wanted before the system asks for it. OfferSoon opens the dialog
 * after a delay; the allow button passes the request to the device, and OnAnswer receives the
 * result. A stored key, written for a final answer, stops later offers.
 */
#include "lobby/panels/voice_permission_panel.hpp"

#include "account/back_key.hpp"
#include "base/log.hpp"
#include "platform/device/preferences.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr char kAnsweredKey[] = "VoicePermissionShown";
constexpr char kPermission[] = "android.permission.RECORD_AUDIO";
constexpr float kOfferDelay = 1;
constexpr SlidingDialog::Motion kMotion{.darkness = 0.85f, .in = {0.75f, 0.75f}, .out = {0.75f, 0.75f}};

}  // namespace

VoicePermissionPanel::VoicePermissionPanel(Node& root)
    : Component(root), dialog(AddSlidingDialog(root, "voice_permission_panel", {560, 410}, kMotion)) {
  Node& panel = dialog.panel;
  SetCaption(dialog.AddTitle(), {"Voice Chat", "ভয়েস চ্যাট"});
  AddImage(AddPlate(panel, "badge", At(0, 60, 100, 100), theme::kBluePill), "picture", Filling(20), "icons/mic");
  AddLabel(panel, "message", At(0, -46, 480, 84), theme::kBody,
           Caption{"Allow the microphone to talk with the other players at online tables.",
                   "অনলাইন টেবিলে অন্যদের সাথে কথা বলতে মাইক্রোফোনের অনুমতি দিন।"});
  Button& deny = AddButton(panel, "deny", At(-110, -142), theme::kPlain, Caption{"Not Now", "এখন নয়"});
  // The back key counts as "Not Now". Neither stores anything, so the offer can return.
  PressOnBackKey(dialog, deny.OnClick(*this, [this] { OnDenyButtonClicked(); }));
  AddButton(panel, "allow", At(110, -142), theme::kPrimary, Caption{"Allow", "অনুমতি দিন"}).OnClick(*this, [this] {
    OnAllowButtonClicked();
  });
}

void VoicePermissionPanel::OfferSoon() {
  // The key is checked when the offer is made, not when the delay ends.
  if (!Use<Preferences>().HasKey(kAnsweredKey)) After(kOfferDelay, [this] { ShowVoicePermissionPanel(); });
}

void VoicePermissionPanel::HideVoicePermissionPanel() {
  // Both buttons and the back key end up here, so the click is played in one place.
  PlayClick();
  dialog.SlideOut();
}

void VoicePermissionPanel::OnAllowButtonClicked() {
  Use<Device>().RequestMicrophonePermission(Guard([this](PermissionAnswer answer) { OnAnswer(answer); }));
  HideVoicePermissionPanel();
}

void VoicePermissionPanel::OnAnswer(PermissionAnswer answer) {
  switch (answer) {
    case PermissionAnswer::kDenied:
      // Returns before the key is written, so a player who merely refused this time is asked
      // again.
      return LogDebug("{} PermissionCallbacks_PermissionDenied", kPermission);
    case PermissionAnswer::kDeniedForGood:
      LogDebug("{} PermissionDeniedAndDontAskAgain", kPermission);
      break;
    case PermissionAnswer::kGranted:
      ShowToast(Caption("Voice permission granted", "মাইক্রোফোনের অনুমতি পাওয়া গেছে"));
  }
  // Reached when the permission was granted or refused for good, where asking again would serve no
  // purpose.
  Use<Preferences>().SetInt(kAnsweredKey, 1);
}

}  // namespace orlimar
