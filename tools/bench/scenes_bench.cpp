// The real scenes at their busiest, played by random taps on the driver's clock and drawn as the window draws them, but
// for the graphics card's part; and the driver's memory over many scene changes.

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "app/controls.hpp"
#include "bench/figures.hpp"
#include "engine/render/raster.hpp"
#include "engine/render/renderer.hpp"
#include "monkey/monkey.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {
namespace {

constexpr double kPlayedSeconds = 60;
constexpr int kRichEnough = 1'000'000;
constexpr int kCountedChanges = 200;
constexpr float kLongestPause = 1;
// Taps on these would leave the scene that is being measured.
constexpr std::string_view kWaysOut[] = {"yes",  "exit_yes",       "home",        "lobby",
                                         "quit", "game_over_menu", "refill_home", "back"};

// A line of /proc/self/status, as "VmRSS".
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line[field.size()] == ':') return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error(fmt::format("no {} in /proc/self/status", field));
}

// Goes from the lobby to a scene, as the monkey does, until the app lets it in.
void Enter(Driver& driver, Monkey& monkey, const std::string& scene) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (driver.Scene() != scene::kLobby) {
      driver.Open(scene::kLobby);
      driver.Until(30, scene::kLobby);
    }
    monkey.Enter(scene);
    driver.SetCoins(kRichEnough);
    if (driver.WaitUntil(30, [&] { return !controls::IsChangingScene(driver.app); }) && driver.Scene() == scene) return;
  }
  throw std::runtime_error("the app did not open " + scene);
}

// Scene changes there and back: a visit to every other scene, then `kCountedChanges` more.
void MeasureMemory(const std::filesystem::path& home) {
  Driver driver({.home = home});
  Monkey monkey(driver, 1);
  driver.StartAt(scene::kLobby);
  std::vector<std::string> scenes = PlayableScenes();
  std::erase(scenes, scene::kLobby);
  const auto visit = [&](const std::string& scene) {
    Enter(driver, monkey, scene);
    driver.Wait(2);
    driver.Open(scene::kLobby);
    driver.Until(30, scene::kLobby);
  };
  for (const std::string& scene : scenes) visit(scene);
  const double warm = StatusMegabytes("VmRSS");
  for (int changes = 0; changes < kCountedChanges; changes += 2) visit(scenes[changes / 2 % scenes.size()]);
  fmt::print("driver memory: {:.1f} MB after a visit to every scene, {:.1f} MB after {} more scene changes\n", warm,
             StatusMegabytes("VmRSS"), kCountedChanges);
  PrintFigure(fmt::format("driver: growth over {} scene changes", kCountedChanges), StatusMegabytes("VmRSS") - warm,
              "MB", 5);
  PrintFigure("driver: peak memory", StatusMegabytes("VmHWM"), "MB", 100);
}

// Takes a copy of each raster, as an upload to the graphics card would, and lays no patch: that is not our work.
class CopyingTarget final : public RenderTarget {
 public:
  Vec2 PixelSize() const override { return kCanvasSize; }
  std::unique_ptr<Texture> Upload(const Raster& raster) override {
    const auto* data = cairo_image_surface_get_data(raster.pixels.get());
    const Vec2 size = SizeOf(raster.pixels);
    return std::make_unique<Copy>(std::vector<unsigned char>(data, data + static_cast<int>(size.x * size.y) * 4));
  }
  void Clear(const Color&) override {}
  void Draw(const Patch&) override {}

 private:
  struct Copy final : Texture {
    explicit Copy(std::vector<unsigned char> bytes) : bytes(std::move(bytes)) {}
    std::vector<unsigned char> bytes;
  };
};

// Plays a scene for a minute of its time, drawing every frame, and tells the frames apart from the loading.
class ScenePlay {
 public:
  explicit ScenePlay(const std::filesystem::path& home) : driver({.home = home}), monkey(driver, 2) {
    // Every frame is drawn, whoever runs it, so that what is rasterised while a scene loads is done by its end.
    driver.app.stage.frameEnded.Connect(listening, [this] {
      driver.app.stage.BuildDrawList(frame);
      drawing = ProcessorMilliseconds([this] { renderer.Draw(frame); });
    });
    driver.StartAt(scene::kLobby);
  }

  void Measure(const std::string& scene) {
    Enter(driver, monkey, scene);
    std::vector<double> updates;
    double longest = 0;
    for (const double end = driver.Time() + kPlayedSeconds; driver.Time() < end;) {
      if (driver.Scene() != scene) Enter(driver, monkey, scene);
      if (driver.Time() >= nextTap) TapSomething();
      const double whole = ProcessorMilliseconds([&] { driver.RunFrame(); });
      if (driver.Scene() != scene || controls::IsChangingScene(driver.app)) continue;
      updates.push_back(whole - drawing);
      longest = std::max(longest, whole);
    }
    const std::string name = NameOf(scene);
    fmt::print("{}: {} frames, {:.3f} ms at the median to update and list\n", name, updates.size(),
               Percentile(updates, 50));
    PrintFigure(name + ": update and draw list, p99", Percentile(updates, 99), "ms", 1);
    PrintFigure(name + ": longest frame after loading", longest, "ms", 20);
  }

 private:
  static std::string NameOf(std::string_view scene) {
    static const std::map<std::string_view, const char*> kNames = {{scene::kLobby, "lobby"},
                                                                   {scene::kMatchMaking, "matchmaking"},
                                                                   {scene::kHazariOffline, "Hazari offline"},
                                                                   {scene::kHazariOnline, "Hazari online"},
                                                                   {scene::kHazariClassic, "Hazari classic"},
                                                                   {scene::kNineCardOffline, "Nine Card offline"},
                                                                   {scene::kNineCardOnline, "Nine Card online"},
                                                                   {scene::kNineCardClassic, "Nine Card classic"},
                                                                   {scene::kTeenPatti, "Teen Patti"},
                                                                   {scene::kPoker, "Poker"},
                                                                   {scene::kRummy, "Rummy"},
                                                                   {scene::kAndarBahar, "Andar Bahar"}};
    return kNames.at(scene);
  }

  // The tap lands in the next frame, which is timed.
  void TapSomething() {
    nextTap = driver.Time() + random.Between(Driver::kFrameSeconds, kLongestPause);
    std::vector<Sight> sights = driver.Look();
    std::erase_if(sights, [](const Sight& sight) {
      return !sight.tap || std::ranges::find(kWaysOut, sight.name) != std::end(kWaysOut);
    });
    if (sights.empty()) return;
    const Vec2 point = *random.Pick(sights).tap;
    Input& input = driver.app.stage.input;
    input.PointerDown(point);
    input.PointerUp(point);
    input.PointerCancel();
  }

  Driver driver;
  Monkey monkey;
  CopyingTarget target;
  Renderer renderer{target, kWindowRasterBudget};
  DrawList frame;
  double drawing = 0;
  Random random{3};
  double nextTap = 0;
  Tracked listening;
};

}  // namespace
}  // namespace orlimar

// usage: scenes_bench [SCENE...], by the names that the driver knows
int main(int argc, char** argv) try {
  using namespace orlimar;
  const TempFolder home;
  // In a process that has drawn nothing yet, so that no pixels count as the driver's.
  if (argc == 1) MeasureMemory(home / "memory");
  ScenePlay play(home / "play");
  const std::vector<std::string> named(argv + 1, argv + argc);
  for (const std::string& scene : named.empty() ? PlayableScenes() : named) play.Measure(scene);
} catch (const std::exception& error) {
  fmt::print(stderr, "scenes_bench: {}\n", error.what());
  return 1;
}
