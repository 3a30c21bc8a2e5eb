/*
 * Builds a hidden plate with a slider, a row of numbered ticks and four buttons, and keeps the
 * knob and the shown number in step. Moving the slider leads to SetBidUI, which writes the label
 * and then moves the knob without raising the change again. The label's text is the only record of
 * the bid: GetBid parses it back. Init has to run first, as it sets the slider's range and makes
 * the ticks.
 */
#include "kit/panels/bid_panel.hpp"

#include "base/text.hpp"
#include "services/language/caption.hpp"

namespace orlimar {
namespace {

constexpr float kTrackWidth = 600;
// The slider is this much longer than the row of ticks, 17 at either end.
constexpr float kKnobRoom = 34;
constexpr Vec2 kTickSize{40, 26};
constexpr float kButtonsY = -66;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kMotionSeconds = 0.2f;

// `share` runs from 0 at the left end of the track to 1 at the right, so 0.25 lands at x = (0.25 -
// 0.5) * 600 = -150.
void AddTick(Node& holder, int bid, float share) {
  Label& tick = AddLabel(holder, "tick", At({(share - 0.5f) * kTrackWidth, 0}, kTickSize), theme::kStrong.Sized(18),
                         Caption(std::to_string(bid)));
  AddPlate(tick, "mark", At(0, -20, 2, 10), theme::Flat(theme::kHairline));
}

}  // namespace

BidPanel::BidPanel(Node& parent, std::string name)
    : Plate(parent, std::move(name), theme::kPanel),
      m_BidbitsHolder(AddGroup(*this, "ticks", At(0, 80, kTrackWidth, kTickSize.y))),
      m_BidSlider(AddChild<Slider>("bid_slider", At(0, 30, kTrackWidth + kKnobRoom, 44))),
      bidEditText(LocalDigits(AddLabel(*this, "bid", At(0, kButtonsY, 100, 56), theme::kTitle))),
      minusBtn(AddIconButton(*this, "bid_minus", At(-90, kButtonsY), "icons/minus")),
      plusBtn(AddIconButton(*this, "bid_plus", At(90, kButtonsY), "icons/plus")),
      hintBtn(AddButton(*this, "bid_hint", At(-235, kButtonsY, 170, 56), theme::kSecondary, Caption{"Hint", "ইঙ্গিত"})),
      confirmBtn(AddButton(*this, "bid_confirm", At(235, kButtonsY, 170, 56), theme::kPrimary, &LangKeys::CONFIRM)) {
  // The cast drops the fraction and SetBidUI writes the whole number back, so a knob dragged to
  // 4.7 shows 4 and sits at 4.
  m_BidSlider.changed.Connect(*this, [this](float value) { SetBidUI(static_cast<int>(value)); });
  m_BidSlider.Events().released.Connect(*this, [this](const Pointer&) { OnSliderPointerUpEvent.Raise(); });
  SetTouchable(true);
  AnswerTapsOnceStanding(*this);
  SetActive(false);
}

void BidPanel::Init(int least, int greatest) {
  m_BidSlider.SetRange(static_cast<float>(least), static_cast<float>(greatest));
  m_BidbitsHolder.DestroyChildren();
  // At least 1, so that a range of a single bid does not divide by zero. For bids 1 to 13 there
  // are 12 steps, and bid 4 gets the share 3 / 12 = 0.25.
  const auto steps = static_cast<float>(std::max(greatest - least, 1));
  for (int bid = least; bid <= greatest; ++bid) AddTick(m_BidbitsHolder, bid, static_cast<float>(bid - least) / steps);
  SetBidUI(least);
}

void BidPanel::SetBidUI(int bid) {
  bidEditText.SetText(bid == 0 ? "Nil" : std::to_string(bid));
  // Silent, since the slider's change signal itself calls this method.
  m_BidSlider.SetValueSilently(static_cast<float>(bid));
}

void BidPanel::ApplyBidText(std::string_view text) {
  const std::optional<int> bid = text.empty() ? 0 : ParseInt(text);
  // Thrown before anything is set, so the bid shown before stays.
  if (!bid) throw std::invalid_argument(fmt::format("\"{}\" is not a bid", text));
  SetBidUI(*bid);
}

// "Nil" is no number and so falls back to 0, the bid it stands for.
int BidPanel::GetBid() const { return ParseInt(bidEditText.Text()).value_or(0); }

void BidPanel::ApplyHintBtn(Action action) {
  hintBtn.clicked.Rebind(*this, [this, action = std::move(action)] {
    action();
    Sequence(*this)
        .Append(ScaleTo(bidEditText, kPulseScale, kPulseSeconds))
        .Append(ScaleTo(bidEditText, 1, kPulseSeconds));
  });
}

void BidPanel::ShowPanel() {
  hintBtn.SetInteractable(true);
  // A hiding still under way would otherwise end by switching the panel off again.
  motion.Kill();
  // Only a hidden panel starts from nothing; one caught while shrinking grows again from the size
  // it has.
  if (!IsActive()) SetScale(0);
  SetActive(true);
  motion = ScaleTo(*this, 1, kMotionSeconds).Ease(ease::OutBack);
}

void BidPanel::HidePanel() {
  motion.Kill();
  // The panel stays active until it has shrunk, so ShowPanel can tell a shrinking panel from a
  // hidden one.
  motion = ScaleTo(*this, 0, kMotionSeconds).OnComplete([this] { SetActive(false); });
}

}  // namespace orlimar
