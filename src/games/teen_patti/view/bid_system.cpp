/*
 * Builds the person's row of buttons and keeps the table's current chaal in playerBid, which other
 * parts read and set through the accessors. The buttons run whatever action was bound last, and
 * the labels are written from the amounts passed in, so no stake is worked out here.
 */
#include "games/teen_patti/view/bid_system.hpp"

#include <charconv>

#include "services/language/caption.hpp"

namespace orlimar::teen_patti {
namespace {

// Shared by the placeholder, the side-show button and the show button, so they cover one another
// unless only one is active.
constexpr Placement kSideShowPlace = At(-122, 0, 160, 60);
constexpr float kHideSeconds = 0.25f;
constexpr float kFaintOpacity = 0.35f;

constexpr ButtonStyle TwoLines(ButtonStyle style) { return {style.plate, style.text.Sized(19)}; }

Node& AddPlaceholder(Node& row) {
  Plate& plate = AddPlate(row, "side_show_placeholder", kSideShowPlace, theme::kRow);
  AddLabel(plate, "placeholder_text", Filling(6), theme::kCaption.Sized(18), Caption{"Side Show", "সাইড শো"})
      .SetOpacity(0.6f);
  return plate;
}

}  // namespace

TeenPattieBidSystem::TeenPattieBidSystem(Node& node)
    : Component(node),
      packBtn(AddButton(node, "pack", At(-296, 0, 160, 60), theme::kDanger, Caption{"PACK", "প্যাক"})),
      dummyBtn(AddPlaceholder(node)),
      sideShowBtn(Hidden(AddButton(node, "side_show", kSideShowPlace, TwoLines(theme::kSecondary)))),
      showBtn(Hidden(AddButton(node, "show", kSideShowPlace, theme::kSecondary, Caption{"SHOW", "শো"}))),
      minusBtn(AddIconButton(node, "minus", At(78, 0, 60, 60), "icons/minus", theme::kPlain)),
      confirmBtn(AddButton(node, "chaal", At(212, 0, 188, 60), TwoLines(theme::kPrimary))),
      plusBtn(AddIconButton(node, "plus", At(346, 0, 60, 60), "icons/plus", theme::kPlain)),
      animator(node.AddComponent<Animator>()) {
  LocalDigits(confirmBtn.label);
  animator.Define("hide", [this] {
    // Fades to 0.35 and back to 1 in a quarter of a second each, and the node stays active. Plain
    // node would name the constructor's parameter here, hence this->node.
    return Sequence(*this)
        .Append(FadeTo(this->node, kFaintOpacity, kHideSeconds))
        .Append(FadeTo(this->node, 1, kHideSeconds));
  });
}

void TeenPattieBidSystem::SetBidButtons(bool state) {
  for (Button* button : {&plusBtn, &minusBtn, &confirmBtn, &packBtn}) button->SetActive(state);
  SetDummyBtn(state);
  SetSideShowBtnState(!state);
}

void TeenPattieBidSystem::SetBidUI(int bid, const Bettor& clientPlayer) {
  // Doubling is tested first, so a blind person who doubles reads DOUBLE and not BLIND.
  const Caption kind = clientPlayer.isDouble  ? Caption{"DOUBLE", "ডাবল"}
                       : clientPlayer.isBlind ? Caption{"BLIND", "ব্লাইন্ড"}
                                              : Caption{"CHAAL", "চাল"};
  const Caption amount = bid == 0 ? Caption{"Nil", "শূন্য"} : Caption(std::to_string(bid));
  SetCaption(confirmBtn, Caption("{}\n{}").With(kind, amount));
}

void TeenPattieBidSystem::SetBidEditText(const std::string& text, int amount) {
  confirmBtn.SetText(text + std::to_string(amount == 0 ? playerBid : amount));
}

int TeenPattieBidSystem::GetBid() const {
  const std::string& text = confirmBtn.label.Text();
  int bid = 0;
  const char* end = text.data() + text.size();
  // The whole label has to parse: "40" gives 40, but the two-line label of SetBidUI gives 0. A
  // number too large for an int leaves bid at 0.
  return std::from_chars(text.data(), end, bid).ptr == end ? bid : 0;
}

}  // namespace orlimar::teen_patti
