#pragma once

#include <functional>
#include <vector>

#include "engine/component.hpp"

namespace orlimar {

// A seat that takes part in a betting pass.
class IPlayerCall {
 public:
  virtual ~IPlayerCall() = default;

  virtual int GetCall() const = 0;
  virtual void SetCall(int value) = 0;
  // The seat makes its call, now or later, and then says so.
  virtual void BidCall(std::function<void()> onCallComplete) = 0;
};

// The betting pass: one lap of calls before a game's first lead.
class Call : public Component {
 public:
  using Component::Component;

  // `gameCount` is the number of games that the match has finished.
  virtual void StartCallIteration(std::vector<IPlayerCall*> callablePlayers, int gameCount,
                                  std::function<void()> callIterationComplete) = 0;
};

}  // namespace orlimar
