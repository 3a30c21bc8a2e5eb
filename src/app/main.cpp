#include <fmt/core.h>

#include <random>

#include "app/window_loop.hpp"
#include "base/log.hpp"

namespace orlimar {
namespace {

constexpr const char* kTitle = "Orlimar";

void Play(Window& window) {
  const Folders folders = Folders::OfUser();
  SystemClock clock;
  std::random_device entropy;
  Random random(std::uint64_t{entropy()} << 32 | entropy());
  App app({.folders = folders}, clock, random, window.GetDesktop());
  // Only now is it certain that no other copy writes there.
  SetLogFile(folders.state / "orlimar.log");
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
