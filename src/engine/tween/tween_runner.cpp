/*
 * Keeps a stage's timelines, steps the playing ones in Advance and removes the ended ones in
 * Sweep. Timelines nested in a sequence are skipped here and dropped from the list.
 */
#include "engine/tween/tween_runner.hpp"

#include "engine/tween/timeline.hpp"

namespace orlimar {

std::vector<std::shared_ptr<Timeline>> TweenRunner::Of(const StageObject& target) const {
  std::vector<std::shared_ptr<Timeline>> found;
  for (const auto& timeline : timelines) {
    if (!timeline->nested && timeline->target.Get() == &target) found.push_back(timeline);
  }
  return found;
}

void TweenRunner::Advance(double seconds) {
  // Tweens made by callbacks join the list, which may move, and begin in the next frame.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    Timeline& timeline = *timelines[i];
    if (timeline.nested || !timeline.IsPlaying()) continue;
    // A timeline whose step fails is marked killed, which leaves its removal to Sweep.
    if (!faults.Contain([&] { timeline.Advance(seconds); })) timeline.killed = true;
  }
}

void TweenRunner::Sweep() {
  std::vector<std::shared_ptr<Timeline>> ended;
  std::erase_if(timelines, [&](const auto& timeline) {
    // Disposal waits until the erasing is done, so nothing that it sets off can touch the list
    // halfway. Nested timelines leave without it.
    if (!timeline->nested && !timeline->IsActive()) ended.push_back(timeline);
    return timeline->nested || !timeline->IsActive();
  });
  for (const auto& timeline : ended) timeline->Dispose();
}

}  // namespace orlimar
