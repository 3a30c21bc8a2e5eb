/*
 * Lets labels follow the chosen language. A Caption holds a function that is run at each draw, so
 * nested captions and language keys are looked up anew every time. SetCaption and LocalDigits
 * attach a LanguageFollower to the label, or reuse the one it has; on Language's changed signal
 * the follower applies the font and size again and rewrites its caption.
 */
#include "services/language/caption.hpp"

#include <cmath>

#include "services/language/language.hpp"

namespace orlimar {
namespace {

constexpr std::string_view kGap = "{}";

// Keeps its label's font, size and caption in step with the language.
class LanguageFollower : public Component {
 public:
  explicit LanguageFollower(Node& node) : Component(node), label(static_cast<Label&>(node)) {
    Language::Instance()->changed.Connect(*this, [this] { Follow(); });
    Follow();
  }

  static LanguageFollower& Of(Label& label) {
    auto* follower = label.GetComponent<LanguageFollower>();
    return follower ? *follower : label.AddComponent<LanguageFollower>();
  }

  void Show(Caption value) {
    caption = std::move(value);
    // Remembers the exact text put on the label, so that Follow can tell whether somebody has
    // written over it since.
    label.SetText(written = caption->Text());
  }

  void Leave() {
    label.SetFilter({});
    Resize(1);
    Destroy();
  }

 private:
  void Follow() {
    const Language& language = *Language::Instance();
    if (const LanguageFont font = language.GetTargetFont(language.Selected())) label.SetFilter(font);
    Resize(language.GetFontScale());
    // A text set directly on the label since the last Show wins: the caption is dropped here, or
    // the next line would overwrite that text.
    if (label.Text() != written) caption.reset();
    if (caption) Show(*caption);
  }

  // Always from the size that the screen gave, so that changes of language cannot add up.
  void Resize(float scale) {
    // A size other than the one last applied was set by the screen and becomes the new base. From
    // a base of 20, scale 1.1 gives 22 and a later 0.9 gives 18, not 0.9 of 22.
    if (label.Style().size != scaledSize) authoredSize = label.Style().size;
    scaledSize = scale == 1 ? authoredSize : std::nearbyint(authoredSize * scale);
    if (scaledSize != label.Style().size) label.SetStyle(label.Style().Sized(scaledSize));
  }

  Label& label;
  std::optional<Caption> caption;
  std::string written;
  float authoredSize = 0;
  float scaledSize = 0;
};

}  // namespace

Caption::Caption(LangKey key) : words([key] { return Language::Key().*key; }) {}

// Only Bangla picks the second text; any other language, HINDI included, reads the English.
Caption::Caption(std::string english, std::string bangla)
    : words([english = std::move(english), bangla = std::move(bangla)] {
        return Language::Instance()->Selected() == LanguageType::BANGLA ? bangla : english;
      }) {}

Caption Caption::Filled(std::vector<Caption> values) const {
  Caption filled;
  filled.words = [pattern = words, values = std::move(values)] {
    std::string text = pattern();
    std::size_t gap = 0;
    for (const Caption& value : values) {
      gap = text.find(kGap, gap);
      if (gap == text.npos) break;
      const std::string piece = value.Text();
      text.replace(gap, kGap.size(), piece);
      // Steps past the inserted text, so a "{}" inside a value is not taken for the next gap: "{}
      // {}" filled with "{}" and 5 reads "{} 5". Surplus values are dropped, and surplus gaps stay
      // visible.
      gap += piece.size();
    }
    return text;
  };
  return filled;
}

Label& SetCaption(Label& label, Caption caption) {
  LanguageFollower::Of(label).Show(std::move(caption));
  return label;
}

Button& SetCaption(Button& button, Caption caption) {
  SetCaption(button.label, std::move(caption));
  return button;
}

Label& LocalDigits(Label& label) {
  LanguageFollower::Of(label);
  return label;
}

void StopFollowingLanguage(Label& label) {
  if (auto* follower = label.GetComponent<LanguageFollower>()) follower->Leave();
}

Label& AddLabel(Node& parent, std::string name, const Placement& where, const TextStyle& style, Caption caption) {
  return SetCaption(AddLabel(parent, std::move(name), where, style), std::move(caption));
}

Button& AddButton(Node& parent, std::string name, const Placement& where, const ButtonStyle& style, Caption caption) {
  return SetCaption(AddButton(parent, std::move(name), where, style), std::move(caption));
}

}  // namespace orlimar
