#pragma once

#include "services/language/caption.hpp"

namespace orlimar {

// A one-line message that slides in at the top of the screen. There is no queue: the latest one wins.
class ToastNotification : public Singleton<ToastNotification> {
 public:
  static constexpr float m_AnimationDuration = 0.5f;
  // What a negative duration stands for.
  static constexpr float m_ShowDuration = 1;

  explicit ToastNotification(Node& node);

  // English, shown with only its first letter in upper case. An empty text shows nothing.
  void Show(const std::string& text, bool autoHide, float duration);
  // Shown as it is: in its letter case, and with its digits as they are in any language.
  void ShowAsWritten(const std::string& text, bool autoHide, float duration);
  // The language's text for a key of InterfaceTexts::ChangeToastLanguage; `text` stands in for an unknown key.
  void Show(const std::string& text, const std::string& key, bool autoHide, float duration);
  void Show(Caption caption, bool autoHide, float duration);
  void Hide();

 private:
  void Present(bool autoHide, float duration);

  Plate& plate;
  Label& m_Text;
  Tween showSeq;
  Tween hideSeq;
};

// Toasts that hide by themselves. They do nothing when there is no ToastNotification.
void ShowToast(const std::string& text, float duration = -1);
void ShowToast(const std::string& text, const std::string& key);
void ShowToast(Caption caption, float duration = -1);
// For a text that carries a name, which the toast is to show as the name's owner wrote it.
void ShowToastAsWritten(const std::string& text);

}  // namespace orlimar
