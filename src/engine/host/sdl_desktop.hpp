#pragma once

#include <SDL.h>

#include "engine/host/desktop.hpp"
#include "engine/render/c_handle.hpp"

namespace orlimar {

// Lives within the time that SDL's video is running.
class SdlDesktop final : public Desktop {
 public:
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void Vibrate(float seconds) override;
  void KeepScreenOn(bool on) override;
  bool OpenUrl(const std::string& url) override;

 private:
  CHandle<SDL_Haptic, SDL_HapticClose> motor;
  bool lookedForMotor = false;
};

}  // namespace orlimar
