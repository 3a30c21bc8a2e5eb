#pragma once

#include "engine/ui/slider.hpp"

namespace orlimar {

// The picture and the bar behind which scenes change.
class LoadingScreen : public Singleton<LoadingScreen> {
 public:
  static constexpr float m_DefaultTransitionDuration = 0.3f;
  static constexpr float m_ProgressFillSpeed = 0.3f;
  static constexpr float m_MinProgress = 0.2f;

  explicit LoadingScreen(Node& node);

  // Both give the seconds that the fade takes; a negative duration asks for the default. A fade the same way that is
  // still running is left to finish, one the other way is ended. A picture that is up goes down whatever the flag says.
  float TransitIn(float duration, Tween::Callback callback, bool showLoadingImage);
  float TransitOut(float duration, Tween::Callback callback, bool showLoadingImage);

  void ToggleProgressBar(bool shown) { m_Slider.SetActive(shown); }
  void SetProgress(float progress);
  void ResetProgress();

  void SetLoadingText();
  void ResetLoadingText();

 private:
  Node& m_Background;
  Node& blackPanel;
  Node& gameLogo;
  Label& m_LoadingText;
  ProgressBar& m_Slider;
  Tween TransitInSequence;
  Tween TransitOutSequence;
  Tween SetProgressTween;
};

}  // namespace orlimar
