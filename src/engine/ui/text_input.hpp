#pragma once

#include "engine/input.hpp"
#include "engine/ui/graphic.hpp"

namespace orlimar {

// One line of typed or pasted text, edited at its end. A press on it gives it the keyboard; one elsewhere takes it
// away.
class TextInput : public Plate {
 public:
  TextInput(Node& parent, std::string name, std::string hint = {});

  const std::string& Text() const { return text; }
  // Raises `changed` if the text is new.
  void SetText(std::string value);
  // In characters; 0 is no limit.
  void SetLimit(std::size_t characters) { limit = characters; }
  // Shows dots in place of the text.
  void SetSecret(bool value);

  void Focus();
  bool HasFocus() const { return focused; }

  std::optional<std::string> ShownText() const override { return label.ShownText(); }

  Signal<const std::string&> changed;
  // Enter was pressed.
  Signal<const std::string&> submitted;
  // By Enter, or because the focus left.
  Signal<const std::string&> editEnded;

  Label& placeholder;

 private:
  void SetFocus(bool value);
  void Type(const std::string& typed);
  void Press(Key key);
  void Show();

  Label& label;
  Plate& caret;
  Tween blink;
  std::string text;
  std::size_t limit = 0;
  bool secret = false;
  bool focused = false;
};

}  // namespace orlimar
