#pragma once

#include <vector>

#include "app/driver.hpp"

namespace orlimar {

// Ends this process with SIGKILL, between any two instructions: shortly after a random frame or, half the time, after a
// change of coins or a purchase, while that is on its way to the disk and the server.
//
// Each line on standard output names the scene last asked for, then what the next start may have: the last that had to
// be stored, and all since. Each is a balance, a colon, and the sum of the changes told to the server since this switch
// was made, which the server's balance has to move by. Only one switch may exist, and the app's services have to be
// running.
class KillSwitch : public Tracked {
 public:
  KillSwitch(Driver& driver, std::uint64_t seed);

  struct Moment {
    int balance;
    std::int64_t told;
  };

 private:
  void OnCoinsChanged(std::int64_t told);
  void OnPurchaseSent(int price);
  void OnFrameEnded();
  void Print() const;
  void Arm();

  Driver& driver;
  Random random;
  int framesLeft;
  int changesLeft;
  bool armed = false;
  // Each starts with the moment at the end of the frame before.
  std::vector<Moment> lastFrame, thisFrame;
};

}  // namespace orlimar
