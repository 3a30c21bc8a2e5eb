#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar::poker {

// The player's hand strength, in five pieces from red to green.
class HandStrengthMeter : public Component {
 public:
  explicit HandStrengthMeter(Node& root);

  // Lights the pieces for that strength, one after another.
  void Show(float strength);
  void DisableAllHandStrengthPieces();

 private:
  Routine EnableHandStrengthPieces(int count);

  std::vector<Plate*> handStrengthPieces;
  RoutineHandle lighting;
};

}  // namespace orlimar::poker
