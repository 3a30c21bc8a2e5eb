#pragma once

#include "account/invitations/invitation.hpp"
#include "engine/ui/dialog.hpp"
#include "protocol/backend/records.hpp"
#include "rules/entry.hpp"

namespace orlimar {

struct TableCostView {
  Dialog& dialog;
  Label& friendName;
  Button& hazariGameButton;
  Button& ninecardGameButton;
  Button& decrementButton;
  Label& coinAmountText;
  Button& incrementButton;
  Button& SetTableButton;
  Button& CreateTableButton;
  Button& back;
};

TableCostView BuildTableCostView(Node& parent);
void ShowChosen(Button& gameTile, bool chosen);

// The lobby's choice of game and cost, for a challenge to a friend or for a new private table.
class SetTableCoinScript : public Singleton<SetTableCoinScript> {
 public:
  static constexpr entry::TableCosts HazariAmountSlot = entry::hazariGameCost;
  static constexpr entry::TableCosts NineCardAmountSlot = entry::nineCardGameCost;

  // Builds its dialog under the node.
  explicit SetTableCoinScript(Node& node);

  void OpenToChallenge(const std::string& friendId, const std::string& friendName);
  void OpenToCreate();
  bool IsOpen() const { return view.dialog.IsOpen(); }
  void OnBackButtonPressed();

  void OnHazariSelect() { Select(0); }
  void OnNineCardSelect() { Select(1); }
  static int GetTableCoinAmount(int gameType, int coinIndex);
  bool UserHaveEnoughCoinToSendRequest() const;

 private:
  void Open(bool privateTable);
  void Select(int gameType);
  void Step(int steps);
  TableChoice Choice() const { return {OnlineGameType, GetTableCoinAmount(OnlineGameType, Index)}; }
  // Closes the panel if the player can pay, and says so if not.
  bool Confirm();
  void Challenge();
  void SendInvitation(const std::string& friendId, TableChoice table, backend::UnixTime now);

  TableCostView view;
  std::string challengedId;
  int OnlineGameType = 0;
  int Index = 0;
};

}  // namespace orlimar
