#pragma once

#include <vector>

#include "app/driver.hpp"

namespace orlimar {

// Ends this process with SIGKILL, between any two instructions: shortly after a random frame or, half the time, after a
// change of coins, while that is on its way to the disk and the server.
//
// Each line on standard output names the scene last asked for, then the balances that the next start may have: the last
// that had to be stored, and all since. Only one may exist, and the app's services have to be running.
class KillSwitch : public Tracked {
 public:
  KillSwitch(Driver& driver, std::uint64_t seed);

 private:
  void OnCoinsChanged();
  void OnFrameEnded();
  void Print() const;
  void Arm();

  Driver& driver;
  Random random;
  int framesLeft;
  int changesLeft;
  bool armed = false;
  // Each starts with the balance at the end of the frame before.
  std::vector<int> lastFrame, thisFrame;
};

}  // namespace orlimar
