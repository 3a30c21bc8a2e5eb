/*
 * Carries out desktop requests through SDL. The motor is looked for at the first Vibrate and the
 * outcome is kept, so a machine without one is searched only once.
 */
#include "engine/host/sdl_desktop.hpp"

#include <utility>

#include "base/log.hpp"

namespace orlimar {
namespace {

constexpr float kVibrationStrength = 0.6f;

CHandle<SDL_Haptic, SDL_HapticClose> FindMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int index = 0; index < SDL_NumHaptics(); ++index) {
    CHandle<SDL_Haptic, SDL_HapticClose> motor(SDL_HapticOpen(index));
    // A device that opens but cannot rumble is closed at the end of this pass, and the search goes
    // on.
    if (motor && SDL_HapticRumbleInit(motor.get()) == 0) return motor;
  }
  return nullptr;
}

}  // namespace

std::string SdlDesktop::Clipboard() const {
  // SDL leaves it to the caller to free this text.
  const CHandle<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void SdlDesktop::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) LogError("Cannot copy to the clipboard: {}", SDL_GetError());
}

void SdlDesktop::Vibrate(float seconds) {
  if (!std::exchange(lookedForMotor, true)) motor = FindMotor();
  // SDL counts in milliseconds: 0.25 s becomes 250.
  if (motor && seconds > 0) SDL_HapticRumblePlay(motor.get(), kVibrationStrength, static_cast<Uint32>(seconds * 1000));
}

void SdlDesktop::KeepScreenOn(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool SdlDesktop::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace orlimar
