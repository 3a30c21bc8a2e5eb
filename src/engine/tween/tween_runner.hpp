#pragma once

#include <memory>
#include <vector>

#include "engine/faults.hpp"

namespace orlimar {

class StageObject;
class Timeline;

// Advances a stage's tweens in the order they were made.
class TweenRunner {
 public:
  explicit TweenRunner(Faults& faults) : faults(faults) {}

  void Add(std::shared_ptr<Timeline> timeline) { timelines.push_back(std::move(timeline)); }
  std::vector<std::shared_ptr<Timeline>> Of(const StageObject& target) const;
  void Advance(double seconds);
  void Sweep();

 private:
  Faults& faults;
  std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace orlimar
