#pragma once

#include "engine/animator.hpp"
#include "kit/panels/bid_panel.hpp"
#include "rules/teen_patti/stakes.hpp"
#include "services/language/caption.hpp"

namespace orlimar::teen_patti {

using TeenPattieBidPanel = BidPanel;

// The person's row of controls, and the table's current chaal. It decides nothing.
class TeenPattieBidSystem : public Component {
 public:
  using Action = std::function<void()>;

  // Builds the row on `node`.
  explicit TeenPattieBidSystem(Node& node);

  int GetCurrentChaal() const { return playerBid; }
  void SetCurrentChaal(int chaal) { playerBid = chaal; }

  // The side-show button shows when the others do not.
  void SetBidButtons(bool state);
  void SetShowBtnState(bool state) { showBtn.SetActive(state); }
  void SetSideShowBtnState(bool state) { sideShowBtn.SetActive(state); }
  void SetDummyBtn(bool state) { dummyBtn.SetActive(state); }
  void SetTextOnSideShowBtn(Caption text) { SetCaption(sideShowBtn, std::move(text)); }

  // Each takes the place of the action before.
  void ApplyMinusBtn(Action action) { minusBtn.clicked.Rebind(*this, std::move(action)); }
  void ApplyPlusBtn(Action action) { plusBtn.clicked.Rebind(*this, std::move(action)); }
  void ApplyConfirmBtn(Action action) { confirmBtn.clicked.Rebind(*this, std::move(action)); }
  void ApplyPackBtn(Action action) { packBtn.clicked.Rebind(*this, std::move(action)); }
  void ApplyShowBtn(Action action) { showBtn.clicked.Rebind(*this, std::move(action)); }
  void ApplySlideShowBtn(Action action) { sideShowBtn.clicked.Rebind(*this, std::move(action)); }

  // The chaal button's label: the kind of stake over its amount, or over "Nil".
  void SetBidUI(int bid, const Bettor& clientPlayer);
  void ApplyBidText(const std::string& amount, const Bettor& clientPlayer) {
    SetBidUI(std::stoi(amount), clientPlayer);
  }
  // An amount of 0 shows the current chaal.
  void SetBidEditText(const std::string& text, int amount);
  // 0 unless the label is a bare number.
  int GetBid() const;

  void ShowPanel() { node.SetActive(true); }
  // Only a flourish: the row has to be there for the next turn.
  void HidePanel() { animator.SetTrigger("hide"); }
  void disableSceneObject() { node.SetActive(false); }

  Button& packBtn;
  Node& dummyBtn;
  Button& sideShowBtn;
  Button& showBtn;
  Button& minusBtn;
  Button& confirmBtn;
  Button& plusBtn;

 private:
  Animator& animator;
  int playerBid = bootLimit;
};

}  // namespace orlimar::teen_patti
