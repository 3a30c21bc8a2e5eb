/*
 * Runs the panel where a player picks a game and a cost, then challenges a friend or creates a
 * private table. Both ways of opening meet in Open, which marks the session and shows the one
 * matching confirm button. The selection lives in a game type and an index, and Choice turns the
 * pair into a game and its price. Confirm checks the balance before either path goes on; a
 * challenge then fetches the server's time, sends the invitation and enters the table once that is
 * accepted.
 */
#include "account/invitations/table_cost_panel.hpp"

#include "account/back_key.hpp"
#include "account/coins/coin_system.hpp"
#include "account/connection.hpp"
#include "account/invitations/table_entry.hpp"
#include "account/session.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

// Taken from the Hazari costs but used for both games, so the two lists have to be equally long.
constexpr int kLastSlot = std::ssize(SetTableCoinScript::HazariAmountSlot) - 1;

void TellOfFailure() { ShowToast(Caption{"Internet Connection Problem !!!", "ইন্টারনেট সংযোগে সমস্যা!"}.Text()); }

}  // namespace

SetTableCoinScript::SetTableCoinScript(Node& node) : Singleton(node), view(BuildTableCostView(node)) {
  view.hazariGameButton.OnClick(*this, [this] { OnHazariSelect(); });
  view.ninecardGameButton.OnClick(*this, [this] { OnNineCardSelect(); });
  view.decrementButton.OnClick(*this, [this] { Step(-1); });
  view.incrementButton.OnClick(*this, [this] { Step(1); });
  view.SetTableButton.OnClick(*this, [this] { Challenge(); });
  view.CreateTableButton.OnClick(*this, [this] {
    if (Confirm()) CreatePrivateTable(Choice());
  });
  view.back.OnClick(*this, [this] { OnBackButtonPressed(); });
  PressOnBackKey(view.dialog, view.back);
  // Gives the panel a valid selection, a marked tile and a cost before it is first opened. Open
  // resets nothing, so later openings keep the last choice.
  OnHazariSelect();
}

void SetTableCoinScript::OpenToChallenge(const std::string& friendId, const std::string& friendName) {
  challengedId = friendId;
  // OpenToCreate ties this label to a caption, so it has to be released before it holds the
  // friend's name as plain text.
  StopFollowingLanguage(view.friendName);
  view.friendName.SetText(Caption{"Against {}", "প্রতিপক্ষ: {}"}.With(friendName).Text());
  Open(false);
}

void SetTableCoinScript::OpenToCreate() {
  SetCaption(view.friendName, Caption{"You get a code to share with friends", "বন্ধুদের দেওয়ার জন্য একটি কোড পাবেন"});
  Open(true);
}

void SetTableCoinScript::OnBackButtonPressed() {
  // Confirm closes the dialog without coming through here, so the flag survives a confirmed choice
  // and is cleared only on backing out.
  PlayfabConstants::Instance()->IsPrivateTable = false;
  view.dialog.Close();
}

int SetTableCoinScript::GetTableCoinAmount(int gameType, int coinIndex) {
  // Every game type but 1 reads the Hazari costs. The index is clamped, so -3 gives the first
  // cost.
  return (gameType == 1 ? NineCardAmountSlot : HazariAmountSlot)[std::clamp(coinIndex, 0, kLastSlot)];
}

bool SetTableCoinScript::UserHaveEnoughCoinToSendRequest() const {
  return CoinSystem::Instance()->HasEnoughBalance(Choice().cost);
}

void SetTableCoinScript::Open(bool privateTable) {
  PlayfabConstants::Instance()->IsPrivateTable = privateTable;
  view.SetTableButton.SetActive(!privateTable);
  view.CreateTableButton.SetActive(privateTable);
  // Above whichever panel opened it.
  node.BringToFront();
  view.dialog.Open();
}

void SetTableCoinScript::Select(int gameType) {
  OnlineGameType = gameType;
  ShowChosen(view.hazariGameButton, gameType == 0);
  ShowChosen(view.ninecardGameButton, gameType == 1);
  // Returns to the cheapest slot index, 0: from index 3 the step is -3. It also redraws the cost,
  // which depends on the game type set above, even if the index was already 0.
  Step(-Index);
}

void SetTableCoinScript::Step(int steps) {
  Index = std::clamp(Index + steps, 0, kLastSlot);
  view.coinAmountText.SetText(std::to_string(Choice().cost));
}

bool SetTableCoinScript::Confirm() {
  if (!UserHaveEnoughCoinToSendRequest()) {
    ShowToast(Caption{"Not Enough Balance !!", "যথেষ্ট কয়েন নেই!"}.Text());
    return false;
  }
  // Reached only with enough coins; otherwise the panel stays open for another choice. Nothing is
  // deducted here.
  view.dialog.Close();
  return true;
}

void SetTableCoinScript::Challenge() {
  if (!Confirm()) return;
  ShowToast(Caption{"Game Request Sent", "খেলার আমন্ত্রণ পাঠানো হয়েছে"}.Text());
  PlayfabConstants& session = *PlayfabConstants::Instance();
  session.MyGroupID = session.MyPlayfabID;
  session.DrawRoomNumber();
  if (challengedId.empty()) return;
  // The friend's id and the choice are bound as copies, so changing the panel while the time is
  // being fetched does not alter this invitation.
  CallBackend(*this, backend::GetServerTime{},
              std::bind_front(&SetTableCoinScript::SendInvitation, this, challengedId, Choice()), TellOfFailure);
}

void SetTableCoinScript::SendInvitation(const std::string& friendId, TableChoice table, backend::UnixTime now) {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  const backend::InvitationRequest request{.groupId = session.MyPlayfabID,
                                           .friendId = friendId,
                                           .requestTime = backend::FormatTime(now),
                                           .coinAmount = table.cost,
                                           .onlineGameType = table.gameType,
                                           .createGroup = "1",
                                           .roomNumber = session.FourDigitRandomNumber};
  CallBackend(
      *this, request, [table](backend::Done) { EnterFriendsTable(table); }, TellOfFailure);
}

}  // namespace orlimar
