#pragma once

#include "base/clock.hpp"
#include "games/leads/classic/classic_table.hpp"
#include "kit/panels/confirmation_panel.hpp"
#include "kit/table/table_menu.hpp"
#include "rules/leads/judging.hpp"

namespace orlimar::leads {

// What the two tables' controllers share: the menu, leaving, running out of coins, and the events of a visit.
class ClassicUiManager : public Component {
 public:
  using Action = std::function<void()>;

  ClassicUiManager(Node& root, const ClassicTable& table);

  // An interstitial advert, then the lobby.
  void GoBackToMainMenu();
  // The table runs on for a moment after the player has chosen to go, and must charge nothing then.
  bool HasChosenToLeave() const { return leaving; }
  // Offers an advert or the way home. `callback` goes on with play after the reward.
  void OutOfCoinPanel(Action callback);
  void SendingPlayerTotalCoinAndEntryCostEvent() const;

  const ClassicTable table;
  TableMenu& menu;
  ConfirmationPanel& confirmation;

 protected:
  void Start() override;
  void OnDestroy() override;

  // The back button, or the back key with no question open.
  virtual void OnBackBtnPress() = 0;
  // The back key while the question about leaving is open.
  virtual void OnBackButtonAction() = 0;
  virtual void GoHomeWithoutCoins() { GoBackToMainMenu(); }
  // Takes the out-of-coins panel away and pays.
  virtual void GrantReward(Action callback) = 0;

  void AskToLeave(Action leave);
  // Points at the lead's winner and names the combination. `takeAway` runs when both have been seen.
  void ShowWinner(const LeadResult& result, float pointerSeconds, Action takeAway);

 private:
  void OnBack();
  Routine AdDelay();
  void ShowAd();
  void Reward(const std::string& toast, const std::string& toastKey);
  void SelectedLanguage() const;
  void LoadSessionTime() { sessionStart = Use<Clock>().Now(); }
  void GamePlayerTime() const;

  // Taken with the grant, so that one offer pays once.
  Action afterReward;
  bool leaving = false;
  WallTime sessionStart;
  bool checkIfNetworkConnectionActiveInStart = false;
};

}  // namespace orlimar::leads
