/*
 * Covers a change of scenes with a picture that fades and a progress bar that is switched
 * separately. Each direction of fade has its own tween and ends the opposite one before it starts,
 * and a third tween fills the bar. The fade methods return at once with a duration, which the
 * caller has to wait out.
 */
#include "services/scenes/loading_screen.hpp"

#include "platform/device/preferences.hpp"
#include "services/language/language_selection.hpp"
#include "services/scenes/emblem.hpp"

namespace orlimar {
namespace {

constexpr float kWordY = -190;
constexpr Placement kBarPlace = At(0, -236, 460, 14);

Node& AddPicture(Node& parent) {
  Node& picture = Hidden(AddGroup(parent, "loading_screen"));
  AddBackground(picture);
  picture.SetTouchable(true);
  picture.SetOpacity(0);
  return picture;
}

}  // namespace

LoadingScreen::LoadingScreen(Node& node)
    : Singleton(node),
      m_Background(AddPicture(node)),
      blackPanel(AddPlate(m_Background, "dark_panel", Filling(), {.top = kClear, .bottom = kBlack.WithAlpha(0.5f)})),
      gameLogo(AddEmblem(m_Background, {0, 60})),
      m_LoadingText(AddLabel(m_Background, "loading_text", At(0, kWordY, 400, 40),
                             theme::kStrong.Sized(24).Colored(theme::kMuted))),
      m_Slider(Hidden(node.AddChild<ProgressBar>("loading_bar", kBarPlace, theme::kGoldPill))) {
  // The bar is the picture's sibling, not its child, so it needs the layer set for itself, and it
  // can show while the picture is hidden.
  m_Background.SetSortingOrder(layer::kLoading);
  m_Slider.SetSortingOrder(layer::kLoading);
  ResetLoadingText();
}

float LoadingScreen::TransitIn(float duration, Tween::Callback callback, bool showLoadingImage) {
  if (!showLoadingImage) return 0;
  SetLoadingText();
  if (duration < 0) duration = m_DefaultTransitionDuration;
  // A new callback is dropped here; the running fade keeps the one it began with.
  if (TransitInSequence.IsActive()) return duration;
  // Left alive, the outward fade would switch the picture off at its end.
  TransitOutSequence.Kill();
  // TransitOut switches the logo and the panel off before its fade, so they must be switched on
  // again.
  for (Node* part : {&m_Background, &gameLogo, &blackPanel}) part->SetActive(true);
  TransitInSequence = FadeTo(m_Background, 1, duration).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
  return duration;
}

float LoadingScreen::TransitOut(float duration, Tween::Callback callback, bool showLoadingImage) {
  if (!showLoadingImage && !m_Background.IsActive()) return 0;
  SetLoadingText();
  gameLogo.SetActive(false);
  blackPanel.SetActive(false);
  if (duration < 0) duration = m_DefaultTransitionDuration;
  if (TransitOutSequence.IsActive()) return duration;
  TransitInSequence.Kill();
  TransitOutSequence = FadeTo(m_Background, 0, duration).OnComplete([this, callback = std::move(callback)] {
    m_Background.SetActive(false);
    if (callback) callback();
  });
  return duration;
}

void LoadingScreen::SetProgress(float progress) {
  SetProgressTween.Kill();
  // A value of 0.1 is raised to 0.2, the same floor that ResetProgress sets, so the bar does not
  // drop below its start.
  SetProgressTween =
      FillTo(m_Slider, std::clamp(progress, m_MinProgress, 1.f), m_ProgressFillSpeed).Ease(ease::OutExpo);
}

void LoadingScreen::ResetProgress() {
  SetProgressTween.Kill();
  m_Slider.SetValue(m_MinProgress);
}

// From the preference, for the library is not switched until the first swappable scene has loaded.
void LoadingScreen::SetLoadingText() {
  const auto language =
      static_cast<LanguageType>(Use<Preferences>().GetInt(LanguageSelectionScript::currentSelectedLanguageSavingKey));
  // Any other stored value leaves font and word as they are.
  if (language == LanguageType::ENGLISH) {
    m_LoadingText.SetFilter(EnglishFont);
    ResetLoadingText();
  } else if (language == LanguageType::BANGLA) {
    m_LoadingText.SetFilter(BanglaFont);
    m_LoadingText.SetText(kBanglaLoadingWord);
  }
}

void LoadingScreen::ResetLoadingText() { m_LoadingText.SetText("Loading..."); }

}  // namespace orlimar
