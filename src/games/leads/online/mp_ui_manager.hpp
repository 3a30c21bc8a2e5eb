#pragma once

#include "games/leads/online/online_table.hpp"

namespace orlimar::leads {

// What both online table screens show besides seats and hands. If no cards come, it hands the match, with the fee
// that was paid for it, to the offline table. Every index is a view position.
class MpUiManager : public Component {
 public:
  void ShowLoadingAnimForCardDelay() { loadingAnim.SetActive(true); }
  // A dealt hand has arrived.
  void HideLoadingAnim();
  virtual void OnStartOfARound(int /*playerIndex*/) {}

  void SavingPlayersCombo(int playerIndex, const Cards& cards);
  void ShowPlayerPerLeadWinningComboName(int playerIndex);
  void ShowCardGlow(int winnerIndex, int handCount);
  void ClearLead() { table.display.ClearLead(); }

 protected:
  MpUiManager(Node& node, OnlineTable table);

  void Start() override;
  // The player is on the way to another scene, or will be for want of a link. No match is then to be paid for.
  bool IsClosing() const;

  const OnlineTable table;

 private:
  Routine RemoveFromGameIfCardsNotGiven();
  void LoadOfflineGameScene();
  // Now and then, a player alone with the computer sees one of its seats make a gift.
  void SendGift();

  Node& loadingAnim;
  PerSeat<std::string_view> playerWinningCombo;
  bool cardsGiven = false;
};

}  // namespace orlimar::leads
