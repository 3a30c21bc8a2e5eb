#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// Faces that roll by as in a slot machine. Each slot's reel is shorter and quicker to come round than the last one's.
class PictureReel : public Node {
 public:
  PictureReel(Node& parent, std::string name, int slot);

  void Spin();
  // And hides.
  void Stop();

 private:
  void RollTo(float face);

  const int slot;
  Image& leaving;
  Image& coming;
  Tween rolling;
};

}  // namespace orlimar
