#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/desktop.hpp"
#include "engine/render/draw_list.hpp"

namespace orlimar {

struct WindowEvent {
  enum class Kind {
    kPress,
    kMove,
    kRelease,
    kLeave,  // the pointer is no longer over the window
    kWheel,
    kText,  // typed or pasted
    kEscape,
    kBackspace,
    kEnter,
    kMinimised,
    kRestored,
    kClosed,
  };

  Kind kind;
  Vec2 point{0, 0};   // on the canvas
  float notches = 0;  // away from the player is positive
  std::string text;
};

// The app's one window. A touch screen's first finger acts as the mouse.
class Window {
 public:
  // Throws std::runtime_error when there is no display.
  Window(const std::string& title, const Sprite& icon);
  ~Window();

  Desktop& GetDesktop();
  Vec2 Size() const;
  // Frames a second of the screen that it is on.
  float RefreshRate() const;

  // What has happened since the last call, after sleeping for up to `seconds` if that is nothing.
  std::vector<WindowEvent> TakeEvents(double seconds = 0);
  void Show(const DrawList& frame);
  void SetHandCursor(bool hand);
  // While on, keys make text, and a touch screen shows its keyboard.
  void SetTyping(bool typing);
  // For a player who started the app without a terminal: why it cannot go on. Blocks for a few seconds.
  void ShowLastWords(const std::string& message);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace orlimar
