/*
 * Passes the app's wishes on to the desktop and raises signals for what the app shows or tests
 * observe. OpenLink lets through web addresses alone and falls back on Share, which uses the
 * clipboard. The two parsing functions also serve as rules for the settings file.
 */
#include "platform/device/device.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"

namespace orlimar {

// Case counts: "Granted" gives nothing.
std::optional<PermissionAnswer> ParsePermissionAnswer(std::string_view text) {
  if (text == "granted") return PermissionAnswer::kGranted;
  if (text == "denied") return PermissionAnswer::kDenied;
  if (text == "denied_for_good") return PermissionAnswer::kDeniedForGood;
  return std::nullopt;
}

bool IsWebAddress(std::string_view address) {
  constexpr std::string_view kAfterScheme = "://";
  const std::size_t schemeEnd = address.find(kAfterScheme);
  if (schemeEnd == address.npos) return false;
  const std::string scheme = ToLower(address.substr(0, schemeEnd));
  const std::string_view rest = address.substr(schemeEnd + kAfterScheme.size());
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/?#") != 0 &&
         std::ranges::none_of(rest, [](unsigned char character) { return character <= ' ' || character == 0x7f; });
}

std::string Device::AppVersion() { return ORLIMAR_VERSION; }

void Device::Vibrate(int milliseconds) {
  // The desktop takes seconds: 250 milliseconds become 0.25.
  desktop.Vibrate(static_cast<float>(milliseconds) / 1000);
  vibrated.Raise(milliseconds);
}

void Device::Share(const std::string& text) {
  SetClipboard(text);
  shared.Raise(text);
}

bool Device::OpenLink(const std::string& address) {
  if (!IsWebAddress(address)) {
    // An empty address is a page that was never set, so it is refused without a warning.
    if (!address.empty()) LogWarning("Refused to open a link that is not a web address");
    return false;
  }
  if (!desktop.OpenUrl(address)) Share(address);
  return true;
}

void Device::RequestMicrophonePermission(std::function<void(PermissionAnswer)> onAnswer) {
  // The answer is read when the task runs, so a change to `microphoneAnswer` after the request
  // still counts. The permission is set first, so that `onAnswer` already sees it.
  mainLoop.Post(Guard([this, onAnswer = std::move(onAnswer)] {
    microphoneGranted = microphoneAnswer == PermissionAnswer::kGranted;
    if (onAnswer) onAnswer(microphoneAnswer);
  }));
}

}  // namespace orlimar
