#pragma once

#include <functional>

#include "engine/ui/widgets.hpp"

namespace orlimar {

// What the two confirmation panels share: a question in a window that slides down from above the screen.
class SlidingQuestion : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr const char* DEFAULT_QUIT_MESSAGE = "Are you sure you want to exit?";
  static constexpr float kSlideSeconds = 0.35f;

  // Builds its hidden dialog under `node`, which has to cover the screen.
  explicit SlidingQuestion(Node& node);

  bool IsConfimationPanelActive() const { return ContentHolder.IsActive(); }

  Dialog& ContentHolder;
  Node& WindowHolder;
  Label& HeadingText;
  Label& MessageText;
  Button& positiveBtn;
  Button& negativeBtn;

 protected:
  // Takes one answer: it calls `close`, and then that answer's action.
  void AwaitAnswer(Action yes, Action no, Action close);
  void RefuseAnswers() { answerable = false; }

  // Shows the dialog and slides the window in.
  Tween Open();
  // Slides the window out, then hides the dialog and calls `done`.
  Tween Close(Action done = {});
  // Each slide takes the place of the one before, from where that had got to.
  Tween SlideWindow(bool in);

  Tween slide;

 private:
  bool answerable = false;
};

}  // namespace orlimar
