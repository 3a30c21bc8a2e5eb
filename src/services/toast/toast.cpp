/*
 * Shows short messages on a single plate that is reused for each of them. The Show overloads and
 * ShowAsWritten differ only in how they fill the label; then they meet in Present, which stops
 * both running sequences, fits the plate to the text and slides it in. With autoHide, the end of
 * that sequence calls Hide, which slides the plate out and deactivates it. The free functions
 * reach the toast through its Instance.
 */
#include "services/toast/toast.hpp"

#include "base/text.hpp"
#include "platform/device/device.hpp"
#include "services/language/language_selection.hpp"

namespace orlimar {
namespace {

constexpr float kRetrySeconds = 3;
// From the top of the window: a toast slides down into sight as it fades in, to just under the lobby's header. There
// it may cover the top seat for the moment it stays, where in the middle it would cover a panel's fields.
constexpr Vec2 kRestingPlace{0, 60};
constexpr Vec2 kShownPlace{0, -124};
constexpr float kHeight = 56;
constexpr float kSideMargin = 34;
constexpr float kLeastWidth = 240;
constexpr float kGreatestWidth = 1160;
constexpr PlateStyle kPlateStyle{.top = Rgb(0x1c2148),
                                 .bottom = theme::kPlateColor,
                                 .radius = kRound,
                                 .border = theme::kGold,
                                 .borderWidth = 2,
                                 .shadow = 16};

}  // namespace

ToastNotification::ToastNotification(Node& node)
    : Singleton(node),
      plate(Hidden(AddPlate(node, "toast", At(kRestingPlace).From(anchor::kTop), kPlateStyle))),
      m_Text(AddLabel(plate, "toast_text", Filling(kSideMargin / 4), theme::kStrong.Sized(24))) {
  plate.SetSortingOrder(layer::kToast);
  plate.SetOpacity(0);
  Use<Device>().shared.Connect(*this, [](const std::string&) {
    ShowToast(Caption{"Copied to the clipboard, ready to share", "কপি হয়েছে, এখন শেয়ার করতে পারেন"});
  });
}

void ToastNotification::Show(const std::string& text, bool autoHide, float duration) {
  if (!text.empty()) ShowAsWritten(SentenceCase(text), autoHide, duration);
}

void ToastNotification::ShowAsWritten(const std::string& text, bool autoHide, float duration) {
  if (text.empty()) return;
  // An earlier toast may have tied the label to a translated text, so that tie ends before the
  // plain text is set.
  StopFollowingLanguage(m_Text);
  m_Text.SetText(text);
  Present(autoHide, duration);
}

void ToastNotification::Show(const std::string& text, const std::string& key, bool autoHide, float duration) {
  if (!LanguageSelectionScript::Instance()) {
    // Without a language selection there is nothing to look the key up in. The check is made again
    // before the second call, so there is one retry at most, and a toast that still finds none is
    // dropped.
    After(kRetrySeconds, [text, key] {
      if (LanguageSelectionScript::Instance()) ShowToast(text, key);
    });
  } else if (LanguageSelectionScript::ChangeToastLanguage(m_Text, key)) {
    Present(autoHide, duration);
  } else {
    Show(text, autoHide, duration);
  }
}

void ToastNotification::Show(Caption caption, bool autoHide, float duration) {
  // Read before the caption is moved into the label.
  if (caption.Text().empty()) return;
  SetCaption(m_Text, std::move(caption));
  Present(autoHide, duration);
}

void ToastNotification::Present(bool autoHide, float duration) {
  // showSeq spans the slide in and the wait after it. A toast that replaces another in that time
  // starts fully in sight, so only the text and width change; one that interrupts a hide slides
  // back from wherever the plate has got to.
  if (showSeq.IsActive()) {
    plate.SetAnchoredPosition(kShownPlace);
    plate.SetOpacity(1);
  }
  showSeq.Kill();
  // Otherwise the completion of a running hide would deactivate the plate under the new toast.
  hideSeq.Kill();
  // Widened first, or the text would be measured as it wraps in the plate of the last one.
  plate.SetSize({kGreatestWidth, kHeight});
  // A text 300 wide gets a plate of 300 + 2 * 34 = 368; one of 100 would get 168 and is raised to
  // 240.
  plate.SetSize({std::clamp(m_Text.NaturalSize().x + 2 * kSideMargin, kLeastWidth, kGreatestWidth), kHeight});
  plate.SetActive(true);

  const Sequence display(*this);
  display.Append(MoveAnchoredTo(plate, kShownPlace, m_AnimationDuration).Ease(ease::OutBack))
      .Join(FadeTo(plate, 1, m_AnimationDuration));
  // The wait follows the 0.5 second slide, so with a negative duration the plate starts to leave
  // after 1.5 seconds. Without autoHide it stays until Hide is called or another toast takes over.
  if (autoHide) display.AppendInterval(duration < 0 ? m_ShowDuration : duration).OnComplete([this] { Hide(); });
  showSeq = display;
}

void ToastNotification::Hide() {
  showSeq.Kill();
  hideSeq.Kill();
  hideSeq = Sequence(*this)
                .Append(MoveAnchoredTo(plate, kRestingPlace, m_AnimationDuration).Ease(ease::InBack))
                .Join(FadeTo(plate, 0, m_AnimationDuration));
  hideSeq.OnComplete([this] { plate.SetActive(false); });
}

void ShowToast(const std::string& text, float duration) {
  if (const auto toast = ToastNotification::Instance()) toast->Show(text, true, duration);
}

void ShowToast(const std::string& text, const std::string& key) {
  if (const auto toast = ToastNotification::Instance()) toast->Show(text, key, true, -1);
}

void ShowToast(Caption caption, float duration) {
  if (const auto toast = ToastNotification::Instance()) toast->Show(std::move(caption), true, duration);
}

void ShowToastAsWritten(const std::string& text) {
  if (const auto toast = ToastNotification::Instance()) toast->ShowAsWritten(text, true, -1);
}

}  // namespace orlimar
