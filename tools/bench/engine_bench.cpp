// The frame loop on a busy table: 52 moving cards, 50 flying coins and 40 texts. Without a display it draws off screen.

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "app/driver.hpp"
#include "bench/figures.hpp"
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

// Endless, back and forth, so the table is as busy in the last measured frame as in the first.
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
    // The number makes each string different, and the words mix Latin and Bengali script.
    AddLabel(root, "text", At(anywhere(), {180, 30}), theme::kStrong, fmt::format("Player {} খেলুন", text));
  }
}

// Without a display, SDL draws into a window that nobody sees.
void PreferOffscreenVideo() {
  // The last 0 leaves a driver already named in the environment as it is. SDL reads the variable
  // in SDL_Init, so this has to run before.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

// A window of the canvas's size and its renderer, made as the app makes its own.
struct Output {
  Output() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window.reset(SDL_CreateWindow("Benchmark", 0, 0, kCanvasSize.x, kCanvasSize.y, 0));
    renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    SDL_RendererInfo info;
    // A renderer that could not be made is null and fails here as well, which covers the two calls
    // above.
    if (SDL_GetRendererInfo(renderer.get(), &info) != 0) throw std::runtime_error(SDL_GetError());
    fmt::print("drawing with {} on {}\n", info.name, SDL_GetCurrentVideoDriver());
  }

  // Reading a pixel back waits until all that was asked for has been drawn.
  void Finish() const {
    const SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }

  // Declared before the renderer, so that it is destroyed after it.
  CHandle<SDL_Window, SDL_DestroyWindow> window;
  CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

struct BusyStage {
  BusyStage() { stage.scenes.LoadNow("table", BuildBusyTable); }

  // Moves the scene by one fixed step whatever time has really passed, so a slow machine draws the
  // same frames as a fast one. The list is reused: the next call overwrites what the reference
  // shows.
  const DrawList& NextFrame() {
    stage.RunFrame(Driver::kFrameSeconds);
    stage.BuildDrawList(frame);
    return frame;
  }

  ManualClock clock;
  // A fixed seed draws the same numbers in each run, so that runs can be compared.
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
      // The canvas has its origin in the middle and y upwards, SDL in the top left corner and y
      // downwards. On a canvas of 1280 by 720, an item of 40 by 40 at (100, 50) gets its corner at
      // 640 + 100 - 20 = 720 and 360 - 50 - 20 = 290.
      const Vec2 corner = kCanvasSize / 2.f + item.toCanvas.origin * Vec2(1, -1) - size / 2.f;
      const SDL_FRect place{corner.x, corner.y, size.x, size.y};
      // SDL turns clockwise for positive degrees, hence the minus: an x axis of (0, 1) is a
      // quarter turn anticlockwise and gives -90.
      const double degrees = -std::atan2(item.toCanvas.xAxis.y, item.toCanvas.xAxis.x) / Radians(1);
      SDL_RenderCopyExF(output, texture.get(), nullptr, &place, degrees, nullptr, SDL_FLIP_NONE);
    }
  }

 private:
  using Sized = std::pair<CHandle<SDL_Texture, SDL_DestroyTexture>, Vec2>;

  const Sized& TextureFor(const DrawItem& item) {
    // Makes an empty entry for a new key, which the code below fills. Map entries stay in place,
    // so the reference survives later insertions.
    Sized& sized = textures[item.paint->Key()];
    auto& [texture, size] = sized;
    if (texture) return sized;
    const Raster raster =
        std::visit([&](auto& kind) { return Rasterise(kind, item.size, 1); }, item.paint->GetContent());
    // The raster's own size, which need not be the item's, keeps the copy unscaled.
    size = SizeOf(raster.pixels);
    texture.reset(SDL_CreateTexture(output, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    // SDL's blend mode multiplies colour by alpha itself, so it needs pixels that are not yet
    // multiplied.
    SDL_UpdateTexture(texture.get(), nullptr, StraightPixels(raster).data(), static_cast<int>(size.x) * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return sized;
  }

  SDL_Renderer* output;
  // They must go before the renderer that made them, so a PlainCopies may not outlive its Output.
  std::map<std::uint64_t, Sized> textures;
};

// Has to come first, while nothing is loaded yet.
void MeasureFirstFrame(const std::filesystem::path& home) {
  // Processor time spent before the stopwatch below starts; from there on, the clock adds real
  // time.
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
  PrintFigure("first frame after starting", beforeMain + clock.Elapsed() * 1000, "ms", 500);
}

void MeasureUpdates() {
  BusyStage busy;
  std::vector<double> samples(kUpdatedFrames);
  for (double& sample : samples) sample = Milliseconds([&] { busy.NextFrame(); });
  fmt::print("busy table: update and draw list {:.3f} ms at the median\n", Percentile(samples, 50));
  // Of 20,000 sorted samples this is number 19,799 counted from 0, so 200 lie at or above it.
  PrintFigure("busy table: update and draw list, p99", Percentile(samples, 99), "ms", 1);
}

void MeasureFrames(const Output& output) {
  const auto finish = [&] { output.Finish(); };
  BusyStage busy;
  SdlTarget target(*output.renderer);
  Renderer renderer(target);
  PlainCopies plain(output.renderer.get());
  std::vector<double> ours;
  std::vector<double> theirs;
  int rastersAtFirst = 0;
  for (int frame = 0; frame < kWarmUpFrames + kDrawnFrames; ++frame) {
    // Our time includes moving the scene and building the list; theirs only draws the list just
    // built, so it has to come second. Both wait for the drawing to end, and the present stays
    // outside.
    ours.push_back(Milliseconds([&] { renderer.Draw(busy.NextFrame()), finish(); }));
    theirs.push_back(Milliseconds([&] { plain.Draw(busy.frame), finish(); }));
    SDL_RenderPresent(output.renderer.get());
    if (frame == 0) rastersAtFirst = renderer.Cache().RasterCount();
  }
  fmt::print("busy table: {} paints rasterised in the first frame\n", rastersAtFirst);
  // Taken before the warm-up frames are erased, as it is one of them.
  PrintFigure("busy table: first frame", ours.front(), "ms");
  for (auto* samples : {&ours, &theirs}) samples->erase(samples->begin(), samples->begin() + kWarmUpFrames);
  fmt::print("busy table: a frame takes {:.2f} ms against {:.2f} for plain copies\n", Percentile(ours, 50),
             Percentile(theirs, 50));
  // 3 ms against 2.5 would give 1.2, inside the aim of 1.5.
  PrintFigure("busy table: frame against plain copies", Percentile(ours, 50) / Percentile(theirs, 50), "x", 1.5);
  PrintFigure("busy table: paints rasterised again", renderer.Cache().RasterCount() - rastersAtFirst, "paints", 0);
}

// As a window draws it, stopping each frame's rasterising at its budget: the table fills in over the first frames.
void MeasureWindowStart(const Output& output) {
  static constexpr int kSettled = 10;
  BusyStage busy;
  SdlTarget target(*output.renderer);
  Renderer renderer(target, kWindowRasterBudget);
  double longest = 0;
  int frames = 0;
  // Stops after ten frames in a row without a new raster. If frames 0 to 3 rasterise, `frames`
  // ends at 14 and 4 is reported.
  for (int unchanged = 0; unchanged < kSettled; ++frames) {
    const int before = renderer.Cache().RasterCount();
    longest = std::max(longest, ProcessorMilliseconds([&] { renderer.Draw(busy.NextFrame()); }));
    output.Finish();
    SDL_RenderPresent(output.renderer.get());
    unchanged = renderer.Cache().RasterCount() == before ? unchanged + 1 : 0;
  }
  fmt::print("busy table in a window: every paint is drawn after {} frames\n", frames - kSettled);
  // The real scenes have their aim; here the longest is the background's raster, which no budget divides.
  PrintFigure("busy table in a window: longest of the first frames", longest, "ms");
}

void MeasureDriver(const std::filesystem::path& home) {
  Driver driver({.home = home});
  driver.app.stage.scenes.Register("busy_game_scene", BuildBusyTable);
  driver.StartAt("busy_game_scene");
  // In seconds: 600 s of play in 3 s is 200 times real time, which just meets the aim.
  const double taken = Milliseconds([&] { driver.Wait(kDrivenSeconds); }) / 1000;
  PrintFigure("driver without drawing, busy table", kDrivenSeconds / taken, "x real time", 200, Better::kHigher);
}

}  // namespace
}  // namespace orlimar

int main() {  // NOLINT(bugprone-exception-escape): a failed measurement ends the run with its message
  using namespace orlimar;
  PreferOffscreenVideo();
  const auto home = std::filesystem::temp_directory_path() / fmt::format("orlimar-bench-{}", ::getpid());
  MeasureFirstFrame(home);
  MeasureUpdates();
  MeasureDriver(home);
  // Made only now, since the first frame has to be measured before anything else sets SDL up.
  const Output output;
  MeasureFrames(output);
  MeasureWindowStart(output);
  std::filesystem::remove_all(home);
}
