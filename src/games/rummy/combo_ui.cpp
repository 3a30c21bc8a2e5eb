/*
 * Labels the groups of a rummy hand with coloured strips that say what each group makes. ComboList
 * keeps a fixed set of strips, hides them and then fills one for each group in order. A strip
 * works out its colour, wording, width and position from the group's card count and type, and
 * stays hidden for a group smaller than the smallest meld.
 */
#include "games/rummy/combo_ui.hpp"

#include "rules/rummy/meld.hpp"
#include "services/language/caption.hpp"

namespace orlimar::rummy {
namespace {

// More than 14 cards can be split into: grouping gathers the single ones.
constexpr int kMostGroups = 8;
constexpr float kWidthPerCard = 55;
constexpr float kHeight = 40;
constexpr float kEvenNarrowing = 5;
constexpr float kEvenShift = -26;
constexpr float kHandTextSize = 21;

constexpr PlateStyle Strip(PlateStyle pill) {
  return {.top = pill.top, .bottom = pill.bottom, .radius = 11, .border = kWhite.WithAlpha(0.35f), .borderWidth = 1};
}

constexpr PlateStyle kValid = Strip({.top = Rgb(0x25a553), .bottom = Rgb(0x126c33)});
constexpr PlateStyle kLifeNeeded = Strip(theme::kGoldPill);
constexpr PlateStyle kNotCorrect = Strip(theme::kRedPill);

}  // namespace

IndianRummyComboUI::IndianRummyComboUI(Node& parent, std::string name, float textSize)
    : Plate(parent, std::move(name), kValid),
      ComboNameText(AddLabel(*this, "combo_name", Filling(2), theme::kStrong.Sized(textSize))) {
  SetActive(false);
}

void IndianRummyComboUI::ShowCombo(float x, int cardCount, ComboType type) {
  SetActive(cardCount >= kSmallestMeld);
  // NotCorrect is tested first, so it is red whatever PointsCount says. Of the other types, those
  // whose points count are gold and the rest green.
  const PlateStyle& look = type == ComboType::NotCorrect ? kNotCorrect : PointsCount(type) ? kLifeNeeded : kValid;
  SetStyle(look);
  ComboNameText.SetColor(look == kLifeNeeded ? theme::kInkOnGold : kWhite);
  SetCaption(ComboNameText, GetComboText(type));

  const bool even = cardCount % 2 == 0;
  // Three cards give 4 * 55 = 220, and four give 5 * 55 - 5 = 270.
  SetSize({static_cast<float>(cardCount + 1) * kWidthPerCard - (even ? kEvenNarrowing : 0), kHeight});
  // The x passed in is that of the card at count / 2. Of three cards that is the true middle, but
  // of four it is the third, so the strip moves 26 left to centre on the group: x 100 becomes 74.
  SetPosition({x + (even ? kEvenShift : 0), Position().y});
}

Caption IndianRummyComboUI::GetComboText(ComboType type) {
  using enum ComboType;
  // There is no default, so a compiler that warns of unhandled enumerators will point here when a
  // type is added.
  switch (type) {
    case NotCorrect:
      return {"Not Correct", "সঠিক নয়"};
    case FirstLifeNeeded:
      return {"1st Life Needed", "১ম লাইফ দরকার"};
    case SecondLifeNeeded:
      return {"2nd Life Needed", "২য় লাইফ দরকার"};
    case FirstLife:
      return {"1st Life", "১ম লাইফ"};
    case SecondLife:
      return {"2nd Life", "২য় লাইফ"};
    case Set:
      return {"Set", "সেট"};
    case ImpureSequence:
      return {"Impure Sequence", "মিশ্র সিকোয়েন্স"};
    case PureSequence:
      return {"Pure Sequence", "খাঁটি সিকোয়েন্স"};
    case None:
      break;
  }
  return Caption(" ");
}

ComboList::ComboList(Node& parent, std::string name) : Node(parent, std::move(name)) {
  for (int i = 0; i < kMostGroups; ++i) labels.push_back(&AddChild<IndianRummyComboUI>("combo", {}, kHandTextSize));
}

void ComboList::AllComboHide() {
  for (IndianRummyComboUI* label : labels) label->ShowCombo(0, 0, ComboType::None);
}

// Each group needs at least one card and a type at the same index, and there may be no more than
// kMostGroups groups. An empty group or one too many throws from at(), while a missing type goes
// unchecked.
void ComboList::ShowCombo(const CardPlaces& places, std::span<const ComboType> types) {
  // Clears first, since a hand with fewer groups than before would leave old strips standing.
  AllComboHide();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int count = static_cast<int>(places[i].size());
    labels.at(i)->ShowCombo(places[i].at(count / 2), count, types[i]);
  }
}

}  // namespace orlimar::rummy
