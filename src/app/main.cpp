#include <fmt/core.h>

#include <random>

#include "app/window_loop.hpp"
#include "base/instance_lock.hpp"
#include "base/log.hpp"

namespace orlimar {
namespace {

constexpr const char* kTitle = "Orlimar";

// Before the app is made, so that the log has the damaged files it finds. A second copy is turned away first.
void StartLog(const Folders& folders) {
  const InstanceLock alone(folders.data);
  const std::filesystem::path file = folders.state / "orlimar.log";
  if (!SetLogFile(file)) LogWarning("Cannot write the log {}; it goes to standard error only", file.string());
}

void Play(Window& window) {
  const Folders folders = Folders::OfUser();
  StartLog(folders);
  SystemClock clock;
  std::random_device entropy;
  Random random(std::uint64_t{entropy()} << 32 | entropy());
  App app({.folders = folders}, clock, random, window.GetDesktop());
  app.Start();
  RunInWindow(app, window, clock);
}

}  // namespace
}  // namespace orlimar

int main(int argc, char**) {
  using namespace orlimar;
  if (argc > 1) {
    fmt::print(stderr, "orlimar takes no arguments; its settings are in ~/.config/orlimar/{}\n",
               AppSettings::kFileName);
    return 2;
  }
#ifndef NDEBUG
  SetLogLevel(LogLevel::kDebug);
#endif
  std::optional<Window> window;
  try {
    Play(window.emplace(kTitle, "app_icon"));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "orlimar: {}\n", error.what());
    if (window) window->ShowLastWords(error.what());
    return 1;
  }
}
