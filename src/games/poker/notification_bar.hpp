#pragma once

#include "engine/ui/widgets.hpp"
#include "services/language/caption.hpp"

namespace orlimar::poker {

// The table's running commentary. Each notice rises from under the window's bottom edge and stays until the next.
class NotificationBar : public Component {
 public:
  explicit NotificationBar(Node& root);

  void Notify(Caption value) {
    SetNotificationText(std::move(value));
    ShowNotificationBarAnimation();
  }
  void SetNotificationText(Caption value) { SetCaption(text, std::move(value)); }
  void ShowNotificationBarAnimation();
  // Fades the bar away.
  void ResetBackValue_Invoke();

 private:
  Routine Rise();
  Routine Leave();
  void Play(Routine motion);
  Tween FadeBoth(float plateOpacity, float textOpacity, float seconds);

  Node& bar;
  Plate& plate;
  Label& text;
  RoutineHandle running;
};

}  // namespace orlimar::poker
