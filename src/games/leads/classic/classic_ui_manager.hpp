#pragma once

#include "base/clock.hpp"
#include "games/leads/classic/classic_table.hpp"
#include "kit/panels/confirmation_panel.hpp"
#include "kit/table/table_menu.hpp"

namespace orlimar::leads {

// What the two tables' controllers share: the menu, leaving, running out of coins, and the events of a visit.
class ClassicUiManager : public Component {
 public:
  using Action = std::function<void()>;

  ClassicUiManager(Node& root, const ClassicTable& table);

  // An interstitial advert, then the lobby.
  void GoBackToMainMenu();
  // Offers an advert or the way home. `callback` goes on with play after the reward.
  void OutOfCoinPanel(Action callback);
  void SendingPlayerTotalCoinAndEntryCostEvent() const;

  const ClassicTable table;
  TableMenu& menu;
  ConfirmationPanel& confirmation;

 protected:
  // A lead's cards lie for so long before they are taken away.
  static constexpr float kWinnerShownSeconds = 1;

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

 private:
  void OnBack();
  Routine _AdDelay();
  void ShowAd();
  void Reward(const std::string& toast, const std::string& toastKey);
  void SelectedLanguage() const;
  void LoadSessionTime() { sessionStart = Use<Clock>().Now(); }
  void GamePlayerTime() const;

  // Taken with the grant, so that one offer pays once.
  Action afterReward;
  WallTime sessionStart;
  bool checkIfNetworkConnectionActiveInStart = false;
};

}  // namespace orlimar::leads
