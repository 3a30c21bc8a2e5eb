#pragma once

#include "games/leads/classic/cards/auto_deal_toggle.hpp"
#include "games/leads/classic/cards/hand_arranger.hpp"
#include "games/leads/classic/cards/mid_pool.hpp"

namespace orlimar::leads {

// The cards of a classic table as its match sees them: every seat's hand, the player's buttons and the middle. A deal
// goes BringCardsToUI, ShowPlayButton and ShowSortButton, then for each lead PlayCards for every seat and
// CardTakeAwayAnim, and last EndDeal.
class ClassicCards : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr float InitialAnimDuration = 0.2f;

  ClassicCards(Node& node, const LeadGame& game);

  // Each seat's list, which must last as long as the table. The player's is in the order of the screen whenever the
  // play or the sort action runs, and the screen follows the order in which the action leaves it.
  void RegisterPlayers(std::vector<Cards*> myCards);
  void BringCardsToUI();
  void ShowPlayButton(Action onPlayBtnClick);
  void ShowSortButton(Action onSortBtnClick);

  // Runs the action that plays the player's next group after the delay; from inside the Play click, not before the
  // cards have found their places.
  void AskNextSet(Action onDealBtnClick, float delay = 0);
  // `callback` runs when the group has landed. Throws std::invalid_argument if the seat does not hold these cards.
  void PlayCards(int seat, const Cards& group, Action callback, float delay = 0);
  // `onShrunk`, which may be empty, runs when the lead's cards are gone, and `callback` after a pause.
  void CardTakeAwayAnim(Action onShrunk, Action callback);
  void MakeCardRecevingFeel(Action callback) { CardTakeAwayAnim({}, std::move(callback)); }
  void EndOfLastLead();
  // Ends whatever is still under way, and clears the table.
  void EndDeal();

  // Once Play is pressed, the hand keeps its layout.
  void ChangeView(CardViewOptions view);
  CardViewOptions GetCurrentView() const { return SelectedCardView; }
  bool IsUILocked() const { return phase == Phase::kLocked; }
  static bool IsAutoDealOn() { return true; }

  // Where each seat's hand is, on the canvas.
  std::vector<Vec2> GetPlayerPosListInUI() const;

  const ClassicStyle& style;
  // As "SAH10": each seat's cards of this deal, and the player's as they stood after Play.
  std::vector<std::string> playersCardsInTextAtStart;
  std::string playerCardsIntextAtEnd;
  // After all else that Play does.
  Signal<> playPressed;

 private:
  enum class Phase { kDealing, kArranging, kLocked };

  void RevealCards(int seat);
  Routine DealIn();
  void Play(const Action& onPlayBtnClick);
  void ExecuteAutoDealQue();
  Routine RunAfter(float seconds, Action action);
  Routine PlayGroup(int seat, CardViews group, Action callback, float delay);
  Routine TakeAway(Action onShrunk, Action callback);
  void RepositionToCenter(int seat, float delay);
  void ClearTable();
  Cards& PlayerCards() const { return *PlayerList.at(kOwnSeat); }

  MidPool& middle;
  ClassicButtons& buttons;
  ClassicRow& row;
  HandArranger& arranger;
  AutoDealToggle& autoDealToggle;
  std::vector<Node*> CardHolderParents;
  std::vector<Cards*> PlayerList;
  Phase phase = Phase::kLocked;
  CardViewOptions SelectedCardView = CardViewOptions::SPLIT;
  Action autoDealQue;
};

// After the seats, and before whatever draws over the cards.
ClassicCards& AddClassicCards(Node& root, const LeadGame& game);

std::string GetPlayerCardArrangeMentInText(const Cards& cards);

}  // namespace orlimar::leads
