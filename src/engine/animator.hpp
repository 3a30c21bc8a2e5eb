#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/signal.hpp"
#include "engine/component.hpp"
#include "engine/tween/tween.hpp"

namespace orlimar {

// Named animations of which one plays at a time.
class Animator : public Component {
 public:
  using Component::Component;

  // `make` starts the animation afresh each time it is triggered.
  Animator& Define(std::string trigger, std::function<Tween()> make);
  // Stops the present animation where it is. Throws for a name that was not defined.
  void SetTrigger(const std::string& trigger);
  void Stop() { playing.Kill(); }

  // The last one triggered, playing or ended.
  const std::string& Current() const { return current; }
  bool IsPlaying() const { return playing.IsPlaying(); }

  // An animation has played to its end. This takes the place of its own OnComplete.
  Signal<const std::string&> ended;

 protected:
  void OnDestroy() override { Stop(); }

 private:
  std::map<std::string, std::function<Tween()>> animations;
  std::string current;
  Tween playing;
};

}  // namespace orlimar
