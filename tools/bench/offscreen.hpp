#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/geometry.hpp"
#include "engine/render/c_handle.hpp"

namespace orlimar {

// Without a display, SDL draws into a window that nobody sees.
inline void PreferOffscreenVideo() {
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
    if (SDL_GetRendererInfo(renderer.get(), &info) != 0) throw std::runtime_error(SDL_GetError());
    fmt::print("drawing with {} on {}\n", info.name, SDL_GetCurrentVideoDriver());
  }

  // Reading a pixel back waits until all that was asked for has been drawn.
  void Finish() const {
    const SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }

  CHandle<SDL_Window, SDL_DestroyWindow> window;
  CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

}  // namespace orlimar
