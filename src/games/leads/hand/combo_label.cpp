/*
 * Names a group's card combination on a small plate and animates the name when it changes. Both
 * ShowCombo forms go through Show, which looks up the English name, sets colour, size and
 * position, and reveals the plate; each form then replaces the text with its own caption. The
 * English name is kept apart from the label, so Names works whatever language is on screen.
 */
#include "games/leads/hand/combo_label.hpp"

#include "engine/ui/widgets.hpp"
#include "rules/leads/combination.hpp"
#include "services/language/interface_texts.hpp"

namespace orlimar::leads {
namespace {

constexpr PlateStyle kLook{
    .top = theme::kPlateColor.WithAlpha(1), .radius = 9, .border = theme::kHairline, .borderWidth = 1};
constexpr TextStyle kText = theme::kAmount.Sized(18);
constexpr Vec2 kChangePunch{0.25f, 0.25f};
constexpr float kChangeSeconds = 0.3f;
constexpr int kChangeVibrato = 3;

// What the classic form takes off the width and the x that it is given.
struct Trim {
  float width;
  float x;
};
constexpr Trim kHazariTrim{17, 69};
constexpr Trim kNineCardTrim{20, 0};

}  // namespace

ComboLabel::ComboLabel(Node& parent, std::string name, const LeadGame& game)
    : Plate(parent, std::move(name), kLook),
      game(game),
      comboNameText(AddLabel(*this, "combo_name", Filling(), kText)) {
  SetActive(false);
}

void ComboLabel::ShowCombo(int comboValue, float size, float posX) {
  // Games are told apart by address, so the label must have been made with kHazari itself, not a
  // copy. For Hazari, a size of 100 at x 69 becomes a plate 83 wide at x 0.
  const Trim trim = &game == &kHazari ? kHazariTrim : kNineCardTrim;
  Show(comboValue, size - trim.width, posX - trim.x);
  InterfaceTexts::SettingComboText(comboName, comboNameText);
}

std::string ComboLabel::ShowCombo(int comboValue, float size, float posX, bool /*multiplayer*/) {
  Show(comboValue, size, posX);
  SetCaption(comboNameText, InterfaceTexts::ComboCaption(comboName));
  return std::string(comboName);
}

// Reads the label, not comboName, so after the classic form the answer is in the language shown.
std::string ComboLabel::GetComboName() const { return comboNameText.Text().empty() ? "empty" : comboNameText.Text(); }

void ComboLabel::Show(int comboValue, float width, float x) {
  // Just a view is stored, so the text behind the name has to outlive the label.
  const std::string_view before = std::exchange(comboName, GetNameByCombo(game, comboValue));
  // Showing the same name again stays still; a new name, or a plate that was hidden, gets the
  // punch. A punch still running is completed first, so that the two do not overlap.
  if (!IsActive() || comboName != before) {
    Tween::CompleteAll(comboNameText);
    PunchScale(comboNameText, kChangePunch, kChangeSeconds, kChangeVibrato);
  }
  comboNameText.SetText(std::string(comboName));
  comboNameText.SetColor(CombinationOf(game, comboValue) == Combination::kHighCard ? theme::kMuted : theme::kGold);
  SetActive(true);
  SetSize({width, kHeight});
  SetPosition({x, Position().y});
}

}  // namespace orlimar::leads
