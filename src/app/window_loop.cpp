/*
 * Runs the app in a window until the stage is asked to quit. Each round first passes the waiting
 * window events to the stage's input and then runs, draws and shows one frame, or, while the stage
 * is paused, only tends the app in the background. The pacer ends each frame by waiting for the
 * next one. Time spent in the background is kept out of the frame times.
 */
#include "app/window_loop.hpp"

#include "engine/host/frame_pacer.hpp"
#include "engine/ui/text_input.hpp"

namespace orlimar {
namespace {

constexpr double kBackgroundNap = 1;

class WindowLoop : public Tracked {
 public:
  WindowLoop(App& app, Window& window, const Clock& clock) : app(app), window(window), clock(clock) {
    // A press on anything but a text field makes the cast give null, which empties the handle and
    // so ends typing at the next frame.
    stage.input.pointerPressed.Connect(*this, [this](Node* target) { field = dynamic_cast<TextInput*>(target); });
  }

  void Run() {
    while (!stage.IsQuitRequested()) {
      for (const WindowEvent& event : window.TakeEvents(stage.IsPaused() ? kBackgroundNap : 0)) Feed(event);
      stage.IsPaused() ? app.TendInBackground() : RunFrame();
    }
  }

 private:
  void RunFrame() {
    const double now = clock.Elapsed();
    stage.FitViewTo(window.Size());
    // The exchange gives the previous time and stores the new one: with 10.00 stored and now at
    // 10.02, the app advances by 0.02 seconds.
    app.RunFrame(now - std::exchange(lastFrame, now));
    stage.BuildDrawList(frame);
    window.Show(frame);
    window.SetHandCursor(stage.input.IsOverTappable());
    window.SetTyping(field && field->HasFocus() && field->IsShown());
    // A new target rate starts the pacing afresh, so that the next wait is not measured against
    // the old rate.
    if (std::exchange(pacedRate, stage.targetFrameRate) != stage.targetFrameRate) pacer.Restart();
    // A target of zero or less means the window's own refresh rate.
    pacer.WaitForNextFrame(stage.targetFrameRate > 0 ? stage.targetFrameRate : window.RefreshRate());
  }

  void Feed(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    Input& input = stage.input;
    switch (event.kind) {
      case kPress:
        return input.PointerDown(event.point);
      case kMove:
        return input.PointerMove(event.point);
      case kRelease:
        return input.PointerUp(event.point);
      case kLeave:
        return input.PointerCancel();
      case kWheel:
        return input.Wheel(event.point, event.notches);
      case kText:
        return input.TypeText(event.text);
      case kEscape:
        return input.PressKey(Key::kEscape);
      case kBackspace:
        return input.PressKey(Key::kBackspace);
      case kEnter:
        return input.PressKey(Key::kEnter);
      case kMinimised:
        return SetInBackground(true);
      case kRestored:
        return SetInBackground(false);
      case kClosed:
        return stage.RequestQuit();
    }
  }

  void SetInBackground(bool inBackground) {
    // A repeated event changes nothing, so it must not reset the frame time either.
    if (inBackground == stage.IsPaused()) return;
    app.SetInBackground(inBackground);
    // Without this the first frame after the return would advance the app by the whole time away.
    lastFrame = clock.Elapsed();
    // The time away is no stall to make up for.
    if (!inBackground) pacer.Restart();
  }

  App& app;
  Window& window;
  const Clock& clock;
  // Initialised from app, so it has to be declared after it, as pacer and lastFrame have to come
  // after clock.
  Stage& stage = app.stage;
  FramePacer pacer{clock};
  float pacedRate = 0;
  double lastFrame = clock.Elapsed();
  DrawList frame;
  Handle<TextInput> field;
};

}  // namespace

void RunInWindow(App& app, Window& window, const Clock& clock) { WindowLoop(app, window, clock).Run(); }

}  // namespace orlimar
