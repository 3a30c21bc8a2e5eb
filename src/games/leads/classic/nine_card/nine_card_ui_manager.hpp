#pragma once

#include "games/leads/classic/nine_card/nine_card_bulbs.hpp"
#include "games/leads/classic/nine_card/nine_card_chips.hpp"
#include "games/leads/classic/nine_card/nine_card_score_card.hpp"

namespace orlimar::leads {

// The classic Nine Card table's controller: it makes the pot, the bulbs and the score card, and tells them the results.
class NineCardUiManager : public Singleton<NineCardUiManager, ClassicUiManager> {
 public:
  NineCardUiManager(Node& root, const ClassicTable& table);

  // `callback` runs once the lead's cards have been taken away.
  void ShowWinnerOfCurrentRound(const LeadResult& result, Action callback);
  // `callback` runs when the result has been shown.
  void EndCurrentGame(std::span<const int> leadsWon, Action callback);

  NineCardChipsController& chips;
  NineCardBulbController& BulbController;
  NineCardScoreCardUI& scoreCard;

 private:
  void OnBackBtnPress() override;
  void OnBackButtonAction() override { confirmation.NineCardHideConfirmationPanel(); }
  void GoHomeWithoutCoins() override;
  void GrantReward(Action callback) override;

  void OnWin(int winner, Action callback);
  void OnDraw(Action callback);
};

}  // namespace orlimar::leads
