#pragma once

#include <fmt/core.h>

#include <functional>

#include "engine/ui/widgets.hpp"
#include "services/language/lang_keys.hpp"

namespace orlimar {

// Words in both languages. A label that is given one follows the chosen language from then on, digits included:
//
//   AddButton(panel, "yes", At(-110, -90), theme::kPrimary, &LangKeys::YES);
//   AddLabel(door, "title", At(0, -60, 200, 40), theme::kHeading, Caption{"Shop", "দোকান"});
//   SetCaption(price, Caption{"{} to enter", "ঢুকতে লাগবে {}"}.With(500));
//   SetCaption(level, Caption(&LangKeys::LEVEL) + 7);
//   LocalDigits(AddLabel(bar, "coins", At(0, 0, 120, 30), theme::kAmount)).SetText("2000");
//
// Names and table codes belong in plain labels, whose digits stay as they are.
class Caption {
 public:
  Caption(LangKey key);
  Caption(std::string english, std::string bangla);
  // The same in both languages.
  explicit Caption(const std::string& text = {}) : Caption(text, text) {}

  // In the language of the moment.
  std::string Text() const { return words(); }

  // Puts each value, a number, text or caption, in place of the next "{}".
  template <typename... Values>
  Caption With(const Values&... values) const {
    return Filled({Of(values)...});
  }
  template <typename Value>
  Caption operator+(const Value& value) const {
    return Caption("{}{}").With(*this, value);
  }

 private:
  template <typename Value>
  static Caption Of(const Value& value) {
    if constexpr (std::convertible_to<Value, Caption>) {
      return value;
    } else {
      return Caption(fmt::format("{}", value));
    }
  }
  Caption Filled(std::vector<Caption> values) const;

  std::function<std::string()> words;
};

// A later SetText takes the caption's place; the digits go on following the language.
Label& SetCaption(Label& label, Caption caption);
Button& SetCaption(Button& button, Caption caption);
// Whatever text the label has or gets is drawn with the language's digits.
Label& LocalDigits(Label& label);
// Undoes both.
void StopFollowingLanguage(Label& label);

Label& AddLabel(Node& parent, std::string name, const Placement& where, const TextStyle& style, Caption caption);
Button& AddButton(Node& parent, std::string name, const Placement& where, const ButtonStyle& style, Caption caption);

}  // namespace orlimar
