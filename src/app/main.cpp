#include <fmt/core.h>

#include <optional>
#include <random>
#include <span>
#include <string>

#include "app/window_loop.hpp"
#include "base/instance_lock.hpp"
#include "base/log.hpp"
#include "platform/device/app_links.hpp"

namespace orlimar {
namespace {

constexpr const char* kTitle = "Orlimar";

// Before the app is made, so that the log has the damaged files it finds. A second copy is turned away first.
void StartLog(const Folders& folders) {
  const InstanceLock alone(folders.data);
  const std::filesystem::path file = folders.state / "orlimar.log";
  if (!SetLogFile(file)) LogWarning("Cannot write the log {}; it goes to standard error only", file.string());
}

// Only the game's own links go on, to this start or to a copy already running, so that a later start never says it
// has handed over a link that the running copy would drop.
std::optional<std::string> GameLink(const std::string& text) {
  std::string example;
  try {
    const AppSettings settings = AppSettings::Load(Folders::OfUser().config);
    if (ParseAppLink(text, settings)) return text;
    example = settings.invitationAddress;
  } catch (const StartError&) {
    return text;  // the start itself says what is wrong with the folders
  }
  fmt::print(stderr, "orlimar: that is not one of the game's invitation links, such as {}; it is left out\n", example);
  return std::nullopt;
}

// A link for a copy that is already running goes to it, and this start ends there.
bool HandedToRunningCopy(const std::string& link) {
  try {
    const Folders folders = Folders::OfUser();
    return InstanceLock::HandOver(folders.data, folders.runtime, link);
  } catch (const StartError&) {
    return false;
  }
}

void Play(Window& window, const std::optional<std::string>& link) {
  const Folders folders = Folders::OfUser();
  StartLog(folders);
  SystemClock clock;
  std::random_device entropy;
  Random random(std::uint64_t{entropy()} << 32 | entropy());
  App app({.folders = folders, .link = link}, clock, random, window.GetDesktop());
  app.Start();
  RunInWindow(app, window, clock);
}

}  // namespace
}  // namespace orlimar

int main(int argc, char** argv) {
  using namespace orlimar;
  const std::span arguments(argv + 1, argv + argc);
  if (arguments.size() > 1 || (arguments.size() == 1 && std::string_view(arguments[0]).starts_with('-'))) {
    fmt::print(stderr,
               "orlimar takes one argument at most, a link of the game; its settings are in ~/.config/orlimar/{}\n",
               AppSettings::kFileName);
    return 2;
  }
  std::optional<std::string> link;
  if (!arguments.empty()) link = GameLink(arguments[0]);
  if (link && HandedToRunningCopy(*link)) {
    fmt::print("Orlimar is already running, and has the link.\n");
    return 0;
  }
#ifndef NDEBUG
  SetLogLevel(LogLevel::kDebug);
#endif
  std::optional<Window> window;
  try {
    Play(window.emplace(kTitle, "app_icon"), link);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "orlimar: {}\n", error.what());
    if (window) window->ShowLastWords(error.what());
    return 1;
  }
}
