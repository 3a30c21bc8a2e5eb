/*
 * Fades a node in steps that shrink with the distance left, and ends once that is within
 * kCloseEnough or the node is gone.
 */
#include "lobby/widgets/fade_in.hpp"

#include <cmath>

namespace orlimar {
namespace {

constexpr float kCloseEnough = 0.0001f;

}  // namespace

Routine FadeIn(Handle<Node> image, float targetAlpha, float fadeRate) {
  while (image && std::abs(image->Opacity() - targetAlpha) > kCloseEnough) {
    // The cap of 1 keeps a long frame from overshooting the target.
    image->SetOpacity(Lerp(image->Opacity(), targetAlpha, std::min(fadeRate * image->DeltaTime(), 1.f)));
    co_await NextFrame();
  }
}

}  // namespace orlimar
