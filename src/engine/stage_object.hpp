#pragma once

#include <functional>
#include <typeinfo>

#include "base/handle.hpp"
#include "base/random.hpp"
#include "engine/routine.hpp"

namespace orlimar {

class Stage;

// What nodes and components share: the way to services and time, and routines that end when they do.
class StageObject : public Tracked {
 public:
  virtual ~StageObject() = default;

  Stage& GetStage() const { return stage; }
  Random& GetRandom() const;
  // Seconds of frames run so far; it stands still in the background, unlike the Clock service.
  double Time() const;
  float DeltaTime() const;

  // A service that the app has provided to the stage. Throws if there is none.
  template <typename Service>
  Service& Use() const {
    return *static_cast<Service*>(FindService(typeid(Service)));
  }

  // Runs the routine up to its first wait before returning. It goes on while its owner is hidden or disabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  RoutineHandle After(double seconds, std::function<void()> call);
  RoutineHandle Every(double firstDelay, double period, std::function<void()> call);
  // Stops what After and Every have started.
  void CancelDelayedCalls();

 protected:
  explicit StageObject(Stage& stage) : stage(stage) {}

 private:
  void* FindService(const std::type_info& type) const;

  Stage& stage;
};

}  // namespace orlimar
