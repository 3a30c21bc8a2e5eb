#pragma once

#include "engine/tween/tweens.hpp"

namespace orlimar {

// Shows and hides its node by moving, turning and scaling it between the pose that it starts in and a target pose.
class SlideMenu : public Component {
 public:
  template <typename Value>
  struct AnimationProperty {
    bool m_Enabled = true;
    Value m_Target{};
    float m_ShowDelay = 0;
    float m_ShowDuration = 0.3f;
    float m_HideDelay = 0;
    float m_HideDuration = 0.3f;
    EaseCurve m_ShowEase = ease::OutQuad;
    EaseCurve m_HideEase = ease::InQuad;
  };

  using Component::Component;

  void Show(bool instant) { Slide(true, instant); }
  void Hide(bool instant) { Slide(false, instant); }

  AnimationProperty<Vec2> m_PositionAnimationProp;
  AnimationProperty<float> m_RotationAnimationProp;
  AnimationProperty<Vec2> m_ScaleAnimationProp{.m_Target = {1, 1}};

 private:
  void Start() override;
  void Slide(bool show, bool instant);

  Vec2 initialPosition{0, 0};
  float initialRotation = 0;
  Vec2 initialScale{1, 1};
  Sequence showHideSequence;
};

}  // namespace orlimar
