/*
 * Edits one line of text from the stage's typing and key events while it has the focus. Typing and
 * Backspace both go through SetText, which cuts, stores, redraws through Show and only then raises
 * `changed`. Focus travels as a pointer press on the stage, which each field compares with itself,
 * so one gains it as another loses it.
 */
#include "engine/ui/text_input.hpp"

#include "base/text.hpp"
#include "engine/stage.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/theme.hpp"

namespace orlimar {
namespace {

constexpr float kMargin = 16;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::size_t kLongestText = 1000;
constexpr TextStyle kTyped = theme::kStrong.Sized(24).Left();
constexpr Placement kTextBox{.size = {-2 * kMargin, 0}, .stretch = {1, 1}};

constexpr PlateStyle Field(Color border) {
  return {.top = kBlack.WithAlpha(0.45f), .radius = 12, .border = border, .borderWidth = 2};
}

}  // namespace

TextInput::TextInput(Node& parent, std::string name, std::string hint)
    : Plate(parent, std::move(name), {}),
      placeholder(
          AddChild<Label>("placeholder", kTextBox, kTyped.Colored(theme::kMuted.WithAlpha(0.6f)), std::move(hint))),
      label(AddChild<Label>("label", kTextBox, kTyped)),
      caret(AddChild<Plate>("caret", {}, theme::Flat(theme::kGold))) {
  Input& input = GetStage().input;
  input.pointerPressed.Connect(*this, [this](Node* target) { SetFocus(target == this); });
  input.textTyped.Connect(*this, [this](const std::string& typed) { Type(typed); });
  input.keyPressed.Connect(*this, [this](Key key) { Press(key); });
  Events().pressed.Connect(*this, [this](const Pointer&) { Focus(); });
  Show();
}

void TextInput::SetText(std::string value) {
  value = FirstCharacters(value, limit > 0 ? limit : kLongestText);
  if (value == text) return;
  text = value;
  Show();
  // Handlers get the local copy, so a SetText within one does not change the argument under the
  // others.
  changed.Raise(value);
}

void TextInput::SetSecret(bool value) {
  secret = value;
  Show();
}

// As a press, so that any other field lets go of the keyboard.
void TextInput::Focus() {
  if (!focused) GetStage().input.pointerPressed.Raise(this);
}

void TextInput::SetFocus(bool value) {
  if (std::exchange(focused, value) == value) return;
  Show();
  if (!focused) editEnded.Raise(std::string(text));
}

void TextInput::Type(const std::string& typed) {
  if (!focused || !IsShown() || !IsValidUtf8(typed)) return;
  std::string printable = typed;
  // Drops control characters, so pasted lines join into one. The byte is unsigned because those of
  // UTF-8 above 0x7f could otherwise count as negative and be dropped.
  std::erase_if(printable, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
  SetText(text + printable);
}

void TextInput::Press(Key key) {
  if (!focused || !IsShown()) return;
  // Counts characters, not bytes, so that a whole "é" goes; the check for empty text keeps the
  // count from wrapping below 0.
  if (key == Key::kBackspace && !text.empty()) SetText(FirstCharacters(text, CountCharacters(text) - 1));
  if (key != Key::kEnter) return;
  // Losing the focus raises `editEnded`, so that comes before `submitted`.
  SetFocus(false);
  submitted.Raise(std::string(text));
}

void TextInput::Show() {
  std::string dots;
  for (std::size_t i = 0; secret && i < CountCharacters(text); ++i) dots += "•";
  label.SetText(secret ? dots : text);
  placeholder.SetActive(text.empty());
  SetStyle(Field(focused ? theme::kGold : kWhite.WithAlpha(0.2f)));

  // The old blink would go on fading the caret; the new one starts from full opacity after every
  // edit.
  blink.Kill();
  caret.SetActive(focused);
  if (!focused) return;
  // Text too long for the label is shrunk to its width, so the caret stops there.
  const float end = text.empty() ? 0 : std::min(label.NaturalSize().x, label.Size().x);
  caret.Place(At(kMargin + end + 1, 0, 2, kTyped.size + 4).From(anchor::kLeft));
  caret.SetOpacity(1);
  blink = FadeTo(caret, 0, kBlinkSeconds).Ease(ease::InExpo).Loops(kForever, LoopMode::kYoyo);
}

}  // namespace orlimar
