#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// A message that stretches open, and closes by playing that backwards. It is built hidden.
class BasicMessageBox : public Plate {
 public:
  BasicMessageBox(Node& parent, std::string name);

  // An empty text leaves the message as it is.
  void SetMessage(std::string text);
  void ShowMessage();
  // While the box is still opening, this waits for that to end.
  void HideMessage();
  void KillThyTween() { MySequence.Kill(); }

  Label& Message;

 private:
  void PlayBackwards();

  Tween MySequence;
};

}  // namespace orlimar
