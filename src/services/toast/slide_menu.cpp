/*
 * Start records the node's pose and Slide builds one sequence towards the targets or back to that
 * pose, so Start must run before the first Slide.
 */
#include "services/toast/slide_menu.hpp"

namespace orlimar {

void SlideMenu::Start() {
  initialPosition = node.Position();
  initialRotation = node.Rotation();
  initialScale = node.Scale();
}

void SlideMenu::Slide(bool show, bool instant) {
  // Finishes a slide still under way, so that the new tweens don't set out from a half-way pose.
  showHideSequence.Complete();
  showHideSequence = Sequence(*this);
  const auto insert = [&]<typename Value>(const AnimationProperty<Value>& property, Value resting,
                                          Tween (*tweenTo)(Node&, Value, float)) {
    if (!property.m_Enabled) return;
    const Tween movement = show ? tweenTo(node, property.m_Target, property.m_ShowDuration).Ease(property.m_ShowEase)
                                : tweenTo(node, resting, property.m_HideDuration).Ease(property.m_HideEase);
    // Inserted at its own delay, so the enabled properties run side by side, not in turn.
    showHideSequence.Insert(show ? property.m_ShowDelay : property.m_HideDelay, movement);
  };
  insert(m_PositionAnimationProp, initialPosition, MoveTo);
  insert(m_RotationAnimationProp, initialRotation, RotateTo);
  insert(m_ScaleAnimationProp, initialScale, ScaleTo);
  if (instant) showHideSequence.Complete();
}

}  // namespace orlimar
