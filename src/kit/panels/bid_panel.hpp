#pragma once

#include "engine/ui/slider.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar {

// Chooses a bid on a slider with numbered ticks. What its buttons do is up to the table. It is built hidden.
class BidPanel : public Plate {
 public:
  using Action = std::function<void()>;
  static constexpr Vec2 kSize{720, 250};

  BidPanel(Node& parent, std::string name);

  // Sets the range, makes its ticks and shows the least bid.
  void Init(int least, int greatest);
  // A bid of 0 reads "Nil".
  void SetBidUI(int bid);
  // The empty text counts as 0. Throws std::invalid_argument for any other that is no number.
  void ApplyBidText(std::string_view text);
  int GetBid() const;

  // Each takes the place of the action before.
  void ApplyMinusBtn(Action action) { minusBtn.clicked.Rebind(*this, std::move(action)); }
  void ApplyPlusBtn(Action action) { plusBtn.clicked.Rebind(*this, std::move(action)); }
  void ApplyConfirmBtn(Action action) { confirmBtn.clicked.Rebind(*this, std::move(action)); }
  // The bid pulses after the action.
  void ApplyHintBtn(Action action);
  // For when the player lets go of the slider.
  void ApplySliderChange(Action action) { OnSliderPointerUpEvent.Rebind(*this, std::move(action)); }

  void ShowPanel();
  void HidePanel();

  Node& m_BidbitsHolder;
  Slider& m_BidSlider;
  Label& bidEditText;
  Button& minusBtn;
  Button& plusBtn;
  Button& hintBtn;
  Button& confirmBtn;
  Signal<> OnSliderPointerUpEvent;

 private:
  Tween motion;
};

inline BidPanel& AddBidPanel(Node& parent, Vec2 position) {
  return parent.AddChild<BidPanel>("bid_panel", At(position, BidPanel::kSize));
}

}  // namespace orlimar
