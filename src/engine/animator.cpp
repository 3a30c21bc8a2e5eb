/*
 * Keeps a tween factory for each trigger; SetTrigger swaps the playing tween for a new one.
 */
#include "engine/animator.hpp"

#include <stdexcept>

namespace orlimar {

Animator& Animator::Define(std::string trigger, std::function<Tween()> make) {
  animations[std::move(trigger)] = std::move(make);
  return *this;
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto found = animations.find(trigger);
  // Thrown before Stop, so an unknown name leaves the present animation playing.
  if (found == animations.end()) throw std::logic_error("no animation is named " + trigger);
  Stop();
  current = trigger;
  playing = found->second().OnComplete([this, trigger] { ended.Raise(trigger); });
}

}  // namespace orlimar
