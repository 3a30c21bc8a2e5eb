/*
 * Opens the app's window, turns SDL's events into the app's own and puts frames on the screen.
 * Parts holds SDL, the window and what draws into it, declared so that each comes after what it
 * needs; they are built in that order and destroyed in reverse. TakeEvents empties SDL's queue
 * through the Translate overloads, which place the mouse on the canvas and drop what the app has
 * no use for. If SDL, the window or its output cannot be had, the constructor throws.
 */
#include "engine/host/window.hpp"

#include <stdexcept>

#include "engine/host/sdl_desktop.hpp"
#include "engine/host/sdl_target.hpp"
#include "engine/render/raster.hpp"
#include "engine/render/renderer.hpp"

#ifdef ORLIMAR_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace orlimar {
namespace {

using Kind = WindowEvent::Kind;

constexpr int kIconSize = 128;
constexpr Vec2 kSmallestWindow{480, 270};
constexpr float kShareOfScreen = 0.66f;
constexpr float kUsualRefreshRate = 60;
constexpr Uint64 kLastWordsMilliseconds = 4000;

// For what the window cannot do without: SDL's null becomes an exception with SDL's reason in it.
template <typename T>
T* Made(T* object) {
  if (!object) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return object;
}

struct Video {
  Video() {
    // SDL would otherwise hold the screen saver off from the start; this leaves that to
    // KeepScreenOn. The hints come before SDL_Init, which reads some of them.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself SDL would fall back on a display that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  }
  ~Video() { SDL_Quit(); }
};

// The canvas's own size, unless the screen is too small for that or so large that it would look lost.
Vec2 FirstSize() {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kCanvasSize;
  const float fits = std::min(screen.w / kCanvasSize.x, screen.h / kCanvasSize.y);
  // A screen of 1024 x 600 fits 0.8 canvases, so the window shrinks to 0.8. At 1920 x 1080 it fits
  // 1.5, and the canvas's own size wins over 0.99. At 3840 x 2160 it fits 3, and the window grows
  // to 1.98.
  return Round(kCanvasSize * std::max(std::min(fits, 1.f), fits * kShareOfScreen));
}

SDL_Window* OpenWindow(const std::string& title) {
  const Vec2 size = FirstSize();
  // Asking for OpenGL at once saves the renderer from closing the window and opening another.
  for (const Uint32 kind : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          kind | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) return window;
  }
  return nullptr;
}

void SetIcon(SDL_Window* window, const Sprite& icon) {
  // The margin comes off both sides first, because the surface below reads the raster as exactly
  // kIconSize square.
  const Raster raster = Rasterise(PicturePaint{icon}, Vec2(kIconSize - 2 * ShadowMargin(0)), 1);
  if (!raster.pixels) return;
  // The surface borrows these pixels without copying them, so they must outlive it.
  std::vector<std::uint32_t> pixels = StraightPixels(raster);
  const CHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), kIconSize, kIconSize, 32, kIconSize * 4, SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

struct Window::Parts {
  explicit Parts(const std::string& title) : window(Made(OpenWindow(title))) {}

  Vec2 Size() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return Vec2(width, height);
  }

  Vec2 ToCanvas(int x, int y) const {
    const Vec2 size = Size();
    // Adding a half aims at the pixel's middle. The point then becomes a share of the window
    // measured from its centre, and y is turned over because SDL counts downwards. In a window of
    // 100 x 100, pixel (0, 0) gives (-0.495, -0.495), which lands near the left and top edges of
    // the view.
    return ((Vec2(x, y) + 0.5f) / size - 0.5f) * ViewSizeFor(size) * Vec2(1, -1);
  }

  std::optional<WindowEvent> Translate(const SDL_Event& event) const;
  std::optional<WindowEvent> Translate(const SDL_KeyboardEvent& key) const;
  std::optional<WindowEvent> Translate(const SDL_WindowEvent& change) const;

  Video video;
  CHandle<SDL_Window, SDL_DestroyWindow> window;
  CHandle<SDL_Renderer, SDL_DestroyRenderer> output{Made(SDL_CreateRenderer(window.get(), -1, 0))};
  // May be null where the system has no such cursor; SetHandCursor then keeps to the default one.
  CHandle<SDL_Cursor, SDL_FreeCursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
  SdlTarget target{*output};
  // Optional so that TakeEvents can build it anew in place.
  std::optional<Renderer> renderer{std::in_place, target, kWindowRasterBudget};
  SdlDesktop desktop;
};

std::optional<WindowEvent> Window::Parts::Translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return WindowEvent{event.button.state == SDL_PRESSED ? Kind::kPress : Kind::kRelease,
                         ToCanvas(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return WindowEvent{Kind::kMove, ToCanvas(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      // Both directions of the wheel make one number: up and left count as positive, down and
      // right as negative.
      return WindowEvent{Kind::kWheel, ToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                         event.wheel.preciseY - event.wheel.preciseX};
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::kText, .text = event.text.text};
    case SDL_KEYDOWN:
      return Translate(event.key);
    case SDL_WINDOWEVENT:
      return Translate(event.window);
    case SDL_QUIT:
      return WindowEvent{Kind::kClosed};
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> Window::Parts::Translate(const SDL_KeyboardEvent& key) const {
  const SDL_Keycode code = key.keysym.sym;
  // Comes before the test for repeats, so that holding the key goes on deleting. The keys below
  // act once for each press.
  if (code == SDLK_BACKSPACE) return WindowEvent{Kind::kBackspace};
  if (key.repeat) return std::nullopt;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return WindowEvent{Kind::kEscape};
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return WindowEvent{Kind::kEnter};
  const bool pastes = (code == SDLK_v && key.keysym.mod & KMOD_CTRL) ||
                      (code == SDLK_INSERT && key.keysym.mod & KMOD_SHIFT) || code == SDLK_PASTE;
  // Pasted text takes the same form as typed text, so whoever receives it handles both alike.
  if (pastes) return WindowEvent{.kind = Kind::kText, .text = desktop.Clipboard()};
  return std::nullopt;
}

std::optional<WindowEvent> Window::Parts::Translate(const SDL_WindowEvent& change) const {
  switch (change.event) {
    case SDL_WINDOWEVENT_LEAVE:
      if (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) return std::nullopt;  // a drag goes on outside
      return WindowEvent{Kind::kLeave};
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowEvent{Kind::kMinimised};
    // Each of these can end a minimised state, but they also come at other times, so kRestored can
    // arrive with no kMinimised before it.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return WindowEvent{Kind::kRestored};
    default:
      return std::nullopt;
  }
}

Window::Window(const std::string& title, const Sprite& icon) {
#ifdef ORLIMAR_CHECKS_LEAKS
  // The graphics driver and the desktop bus never free what they start with, and the driver is unloaded before the
  // leak check, so it cannot be excused by name.
  const __lsan::ScopedDisabler startUp;
#endif
  parts = std::make_unique<Parts>(title);
  SDL_SetWindowMinimumSize(parts->window.get(), kSmallestWindow.x, kSmallestWindow.y);
  SetIcon(parts->window.get(), icon);
  // SDL can start with text input already on; from here SetTyping decides.
  SDL_StopTextInput();
  // A first frame finishes the driver's start-up, and the window does not stand unpainted while the app loads.
  const Paint ground(PlateStyle{.top = kBackdrop});
  Show({.items = {{.paint = &ground, .size = kCanvasSize}}});
}

// Defined here because destroying `parts` needs the whole of Parts, which the header does not
// have.
Window::~Window() = default;

Desktop& Window::GetDesktop() { return parts->desktop; }

Vec2 Window::Size() const { return parts->Size(); }

float Window::RefreshRate() const {
  // Starts at zero, which is also how SDL reports an unknown rate, so a failed query ends in the
  // usual rate too.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts->window.get()), &mode);
  return mode.refresh_rate > 0 ? static_cast<float>(mode.refresh_rate) : kUsualRefreshRate;
}

std::vector<WindowEvent> Window::TakeEvents(double seconds) {
  // Sleeps until an event comes or the time is up. Given null, SDL leaves the event in the queue
  // for the loop below.
  if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // A reset of the device loses the textures made on it, so a fresh Renderer takes over on the
    // same target.
    if (event.type == SDL_RENDER_DEVICE_RESET) parts->renderer.emplace(parts->target, kWindowRasterBudget);
    if (std::optional<WindowEvent> translated = parts->Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void Window::Show(const DrawList& frame) {
  parts->renderer->Draw(frame);
  SDL_RenderPresent(parts->output.get());
}

void Window::ShowLastWords(const std::string& message) {
  const Paint words(TextPaint{message, {.size = 30, .wrap = true}});
  // Draws again after each wait of at most a tenth of a second, with the size read anew, so the
  // words follow a resized window. A close, Escape or a released click ends it early.
  for (const Uint64 start = SDL_GetTicks64(); SDL_GetTicks64() - start < kLastWordsMilliseconds;) {
    Show({ViewSizeFor(Size()), {{.paint = &words, .size = kCanvasSize * 0.8f}}});
    for (const WindowEvent& event : TakeEvents(0.1)) {
      if (event.kind == Kind::kClosed || event.kind == Kind::kEscape || event.kind == Kind::kRelease) return;
    }
  }
}

void Window::SetHandCursor(bool hand) {
  SDL_Cursor* wanted = hand && parts->hand ? parts->hand.get() : SDL_GetDefaultCursor();
  if (SDL_GetCursor() != wanted) SDL_SetCursor(wanted);
}

void Window::SetTyping(bool typing) {
  // Asks SDL for the present state instead of keeping a copy, so repeated calls change nothing.
  if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace orlimar
