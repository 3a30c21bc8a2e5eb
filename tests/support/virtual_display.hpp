#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/text.hpp"
#include "engine/geometry.hpp"
#include "support/child_process.hpp"

namespace orlimar {

// An X server of the canvas's size, which this process and its children use from now on. The app's window fills it.
class VirtualDisplay {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  VirtualDisplay() {
    if (!Eventually([this] { return server.Output().ends_with('\n'); })) throw std::runtime_error(server.Errors());
    ::setenv("DISPLAY", (":" + std::string(Trim(server.Output()))).c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  // Real input, in xdotool's words: "mousemove 10 20 click 1".
  void Do(const std::string& actions) const {
    ChildProcess tool(Split("xdotool " + actions, ' '));
    if (tool.Wait() != 0) throw std::runtime_error("xdotool " + actions + ": " + tool.Errors());
  }

  static std::string MoveTo(Vec2 canvasPoint) {
    return "mousemove " + std::to_string(kWidth / 2 + std::lround(canvasPoint.x)) + " " +
           std::to_string(kHeight / 2 - std::lround(canvasPoint.y));
  }
  void Click(Vec2 canvasPoint) const { Do(MoveTo(canvasPoint) + " click 1"); }

  // 0xRRGGBB, top row first, from the end of the server's screen dump.
  std::vector<std::uint32_t> Pixels() const {
    const std::string dump = ReadFile(folder / "Xvfb_screen0").value();
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    std::memcpy(pixels.data(), &dump.at(dump.size() - pixels.size() * 4), pixels.size() * 4);
    for (std::uint32_t& pixel : pixels) pixel &= 0xffffff;
    return pixels;
  }

 private:
  TempFolder folder;
  ChildProcess server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset",
                       "-fbdir", folder.Path()}};
};

}  // namespace orlimar
