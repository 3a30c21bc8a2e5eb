// The frame loop on a busy table: 52 moving cards, 50 flying coins and 40 texts. Without a display it draws off screen.

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "app/driver.hpp"
#include "engine/host/sdl_target.hpp"
#include "engine/host/window.hpp"
#include "engine/render/raster.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar {
namespace {

constexpr int kWarmUpFrames = 50;
constexpr int kDrawnFrames = 400;
constexpr int kUpdatedFrames = 20'000;
constexpr double kDrivenSeconds = 600;

void Swing(const Tween& tween) { tween.Loops(kForever, LoopMode::kYoyo); }

void BuildBusyTable(Node& root) {
  Random& random = root.GetRandom();
  const auto anywhere = [&] { return Vec2(random.Between(-560, 560), random.Between(-280, 280)); };
  AddBackground(root);
  for (const char* suit : {"C", "D", "H", "S"}) {
    for (const char* value : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"}) {
      Image& card = AddImage(root, "card", At(anywhere(), {110, 154}), fmt::format("cards/{}{}", value, suit));
      card.SetShadow(6);
      Swing(MoveTo(card, anywhere(), random.Between(0.5f, 2)));
      Swing(RotateBy(card, 90, random.Between(0.5f, 2)));
    }
  }
  for (int coin = 0; coin < 50; ++coin) {
    Swing(MoveAlong(AddImage(root, "coin", At(anywhere(), {40, 40}), "coin"), {anywhere(), anywhere()}, 1));
  }
  for (int text = 0; text < 40; ++text) {
    AddLabel(root, "text", At(anywhere(), {180, 30}), theme::kStrong, fmt::format("Player {} খেলুন", text));
  }
}

double Milliseconds(const auto& work) {
  const SystemClock stopwatch;
  work();
  return stopwatch.Elapsed() * 1000;
}

double Percentile(std::vector<double> samples, int percent) {
  std::ranges::sort(samples);
  return samples[(samples.size() - 1) * percent / 100];
}

struct BusyStage {
  BusyStage() { stage.scenes.LoadNow("table", BuildBusyTable); }

  const DrawList& NextFrame() {
    stage.RunFrame(Driver::kFrameSeconds);
    stage.BuildDrawList(frame);
    return frame;
  }

  ManualClock clock;
  Random random{1};
  TaskQueue mainLoop;
  Stage stage{clock, random, mainLoop};
  DrawList frame;
};

// The floor to measure against: the same pixels, copied to the same places by SDL alone.
class PlainCopies {
 public:
  explicit PlainCopies(SDL_Renderer* output) : output(output) {}

  void Draw(const DrawList& frame) {
    SDL_RenderClear(output);
    for (const DrawItem& item : frame.items) {
      const auto& [texture, size] = TextureFor(item);
      const Vec2 corner = kCanvasSize / 2.f + item.toCanvas.origin * Vec2(1, -1) - size / 2.f;
      const SDL_FRect place{corner.x, corner.y, size.x, size.y};
      const double degrees = -std::atan2(item.toCanvas.xAxis.y, item.toCanvas.xAxis.x) / Radians(1);
      SDL_RenderCopyExF(output, texture.get(), nullptr, &place, degrees, nullptr, SDL_FLIP_NONE);
    }
  }

 private:
  using Sized = std::pair<CHandle<SDL_Texture, SDL_DestroyTexture>, Vec2>;

  const Sized& TextureFor(const DrawItem& item) {
    Sized& sized = textures[item.paint->Key()];
    auto& [texture, size] = sized;
    if (texture) return sized;
    const Raster raster =
        std::visit([&](auto& kind) { return Rasterise(kind, item.size, 1); }, item.paint->GetContent());
    size = SizeOf(raster.pixels);
    texture.reset(SDL_CreateTexture(output, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    SDL_UpdateTexture(texture.get(), nullptr, StraightPixels(raster).data(), static_cast<int>(size.x) * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return sized;
  }

  SDL_Renderer* output;
  std::map<std::uint64_t, Sized> textures;
};

// Has to come first, while nothing is loaded yet.
void MeasureFirstFrame(const std::filesystem::path& home) {
  const double beforeMain = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  SystemClock clock;
  Random random(1);
  Window window("Benchmark", "app_icon");
  App app({.folders = Folders::Under(home)}, clock, random, window.GetDesktop());
  app.Start();
  app.RunFrame(0);
  DrawList frame;
  app.stage.BuildDrawList(frame);
  window.Show(frame);
  fmt::print("first frame                 {:8.0f} ms        (aim: under 500)\n", beforeMain + clock.Elapsed() * 1000);
}

void MeasureUpdates() {
  BusyStage busy;
  std::vector<double> samples(kUpdatedFrames);
  for (double& sample : samples) sample = Milliseconds([&] { busy.NextFrame(); });
  fmt::print("update and draw list, p99   {:8.3f} ms        (aim: under 1; median {:.3f})\n", Percentile(samples, 99),
             Percentile(samples, 50));
}

void MeasureFrames(SDL_Renderer* output) {
  // Reading a pixel back waits until all that was asked for has been drawn.
  const auto finish = [output] {
    const SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(output, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  };
  BusyStage busy;
  SdlTarget target(*output);
  Renderer renderer(target);
  PlainCopies plain(output);
  std::vector<double> ours;
  std::vector<double> theirs;
  int rastersAtFirst = 0;
  for (int frame = 0; frame < kWarmUpFrames + kDrawnFrames; ++frame) {
    ours.push_back(Milliseconds([&] { renderer.Draw(busy.NextFrame()), finish(); }));
    theirs.push_back(Milliseconds([&] { plain.Draw(busy.frame), finish(); }));
    SDL_RenderPresent(output);
    if (frame == 0) rastersAtFirst = renderer.Cache().RasterCount();
  }
  fmt::print("first frame of the table    {:8.0f} ms        ({} paints rasterised)\n", ours.front(), rastersAtFirst);
  for (auto* samples : {&ours, &theirs}) samples->erase(samples->begin(), samples->begin() + kWarmUpFrames);
  fmt::print("whole frame / plain copies  {:8.2f}           (aim: at most 1.5; {:.2f} ms against {:.2f})\n",
             Percentile(ours, 50) / Percentile(theirs, 50), Percentile(ours, 50), Percentile(theirs, 50));
  fmt::print("paints rasterised again     {:8}           (aim: 0)\n", renderer.Cache().RasterCount() - rastersAtFirst);
}

void MeasureFrames() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Init(SDL_INIT_VIDEO);
  const CHandle<SDL_Window, SDL_DestroyWindow> window(
      SDL_CreateWindow("Benchmark", 0, 0, kCanvasSize.x, kCanvasSize.y, 0));
  const CHandle<SDL_Renderer, SDL_DestroyRenderer> output(SDL_CreateRenderer(window.get(), -1, 0));
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(output.get(), &info) != 0) throw std::runtime_error(SDL_GetError());
  fmt::print("drawing with {} on {}\n", info.name, SDL_GetCurrentVideoDriver());
  MeasureFrames(output.get());
}

void MeasureDriver(const std::filesystem::path& home) {
  Driver driver({.home = home});
  driver.app.stage.scenes.Register("busy_game_scene", BuildBusyTable);
  driver.StartAt("busy_game_scene");
  const double taken = Milliseconds([&] { driver.Wait(kDrivenSeconds); }) / 1000;
  fmt::print("driver, without drawing     {:8.0f} x real time (aim: at least 200)\n", kDrivenSeconds / taken);
}

}  // namespace
}  // namespace orlimar

int main() {  // NOLINT(bugprone-exception-escape): a failed measurement ends the run with its message
  using namespace orlimar;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const auto home = std::filesystem::temp_directory_path() / fmt::format("orlimar-bench-{}", ::getpid());
  MeasureFirstFrame(home);
  MeasureUpdates();
  MeasureDriver(home);
  MeasureFrames();
  std::filesystem::remove_all(home);
}
