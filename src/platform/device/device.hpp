#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/signal.hpp"
#include "base/task_queue.hpp"
#include "engine/host/desktop.hpp"

namespace orlimar {

enum class PermissionAnswer { kGranted, kDenied, kDeniedForGood };

// From "granted", "denied" or "denied_for_good".
std::optional<PermissionAnswer> ParsePermissionAnswer(std::string_view text);

// An http or https address with a host, and without spaces or control characters.
bool IsWebAddress(std::string_view address);

// What the app asks of the machine it runs on. Tests find what was asked in the HeadlessDesktop behind it.
class Device : public Tracked {
 public:
  Device(Desktop& desktop, TaskQueue& mainLoop) : desktop(desktop), mainLoop(mainLoop) {}

  // Such as "1.0.0".
  static std::string AppVersion();

  void SetClipboard(const std::string& text) { desktop.SetClipboard(text); }
  std::string GetClipboard() const { return desktop.Clipboard(); }
  void KeepScreenOn(bool on) { desktop.KeepScreenOn(on); }
  void Vibrate(int milliseconds);

  // Copies the text and raises `shared`, on which the app says so on screen.
  void Share(const std::string& text);
  // Opens a web address in the browser, or shares it if there is none. False for any other text, the empty one too.
  bool OpenLink(const std::string& address);

  bool HasMicrophonePermission() const { return microphoneGranted; }
  // The answer comes on the main loop, never inside the call.
  void RequestMicrophonePermission(std::function<void(PermissionAnswer)> onAnswer);

  Signal<const std::string&> shared;
  Signal<int> vibrated;
  // What the next request for the microphone is answered.
  PermissionAnswer microphoneAnswer = PermissionAnswer::kGranted;

 private:
  Desktop& desktop;
  TaskQueue& mainLoop;
  bool microphoneGranted = false;
};

}  // namespace orlimar
