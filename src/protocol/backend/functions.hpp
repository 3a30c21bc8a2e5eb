#pragma once

#include <string_view>

#include "protocol/backend/records.hpp"

// The server's functions. The client takes them like any other call, and sends them inside a RunFunction.
namespace orlimar::backend {

// "MM/dd/yyyy HH:mm:ss" in UTC, as in an invitation's `requestTime`.
std::string FormatTime(UnixTime time);

// `pieces` as in coin_pieces.hpp. All or nothing; kInvalidParams for an unknown code.
struct AddOfflineCoinInServer {
  static constexpr std::string_view kFunction = "AddOfflineCoinInServer";
  static constexpr bool kChange = true;
  using Result = Done;
  std::string pieces;

  void Fields(auto& field) { field("CoinAddList", pieces); }
};

// The balance may go below 0.
struct DeductOfflineCoinInServer {
  static constexpr std::string_view kFunction = "DeductOfflineCoinInServer";
  static constexpr bool kChange = true;
  using Result = Done;
  std::string pieces;

  void Fields(auto& field) { field("CoinDeductList", pieces); }
};

struct DeductCoinInServer {
  static constexpr std::string_view kFunction = "DeductCoinInServer";
  static constexpr bool kChange = true;
  using Result = Done;
  std::string pieces;

  void Fields(auto& field) { field("AmountIndex", pieces); }
};

// Experience only; the amount is decimal text. kUnknownCurrency, kInvalidAmount.
struct AddCurrencyAmount {
  static constexpr std::string_view kFunction = "AddCurrencyAmount";
  static constexpr bool kChange = true;
  using Result = Done;
  std::string amount;
  std::string code = kExperience;

  void Fields(auto& field) { field("Amount", amount), field("VirtualCurrency", code); }
};

// Coins or experience.
struct SubstractCurrencyAmount {
  static constexpr std::string_view kFunction = "SubstractCurrencyAmount";
  static constexpr bool kChange = true;
  using Result = Done;
  std::string amount;
  std::string code = kCoins;

  void Fields(auto& field) { field("Amount", amount), field("VirtualCurrency", code); }
};

// Sets the caller's kTotalCoins.
struct SendLeaderboard {
  static constexpr std::string_view kFunction = "SendLeaderboard";
  using Result = Done;
  int value = 0;

  void Fields(auto& field) { field("value", value); }
};

// A purchase from the store. kItemNotFound, kWrongPrice, kAlreadyOwned, kInsufficientFunds.
struct ShopOrder {
  std::string itemId;
  int price = 0;
  std::string code = kCoins;
  std::string catalogVersion = "1";

  void Fields(auto& field) {
    field("ItemId", itemId), field("Price", price), field("VirtualCurrency", code);
    field("CatalogVersion", catalogVersion);
  }
};

// Grants the item and takes no coins: the app that sends it takes them with a change of its own.
struct BuyItemFromShop : ShopOrder {
  static constexpr std::string_view kFunction = "BuyItemFromShop";
  using Result = Done;
};

// Grants the item and takes its price from kCoins, both or neither.
struct BuyAndPayItemFromShop : ShopOrder {
  static constexpr std::string_view kFunction = "BuyAndPayItemFromShop";
  static constexpr bool kChange = true;
  using Result = Done;
};

// Pushes an invitation to a friend; one who is offline gets it on coming back within a minute. With `createGroup` "1"
// the caller's own group starts afresh; with "0" the caller must belong to the group. kNotFriend, kNotAuthorized.
struct InvitationRequest {
  static constexpr std::string_view kFunction = "InvitationRequest";
  using Result = Done;
  std::string groupId;
  std::string friendId;
  std::string requestTime;
  int coinAmount = 0;
  int onlineGameType = 0;
  std::string createGroup;
  std::string roomNumber;

  void Fields(auto& field) {
    field("GroupID", groupId), field("FriendsPlayfabID", friendId), field("RequestTime", requestTime);
    field("CoinAmount", coinAmount), field("OnlineGameType", onlineGameType),
        field("CreateSharedGroupData", createGroup);
    field("FourDigitRandomNumber", roomNumber);
  }
};

// kNoInvitation.
struct AcceptInvitation {
  static constexpr std::string_view kFunction = "AcceptInvitation";
  using Result = Done;
  std::string groupId;

  void Fields(auto& field) { field("GroupID", groupId); }
};

struct ResetInvitation {
  static constexpr std::string_view kFunction = "ResetInvitation";
  using Result = Done;
};

// Only logged.
struct HandCount {
  static constexpr std::string_view kFunction = "HandCount";
  using Result = Done;
  int countHand = 0;

  void Fields(auto& field) { field("CountHand", countHand); }
};

// Sets the read-only "LAST_SPIN_TIME" to now, as "MM/dd/yyyy HH:mm:ss".
struct SetSpinTime {
  static constexpr std::string_view kFunction = "SetSpinTime";
  using Result = Done;
};

// Gives another player one like. kAccountNotFound; kInvalidParams for oneself.
struct AddLike {
  static constexpr std::string_view kFunction = "AddLike";
  using Result = Done;
  std::string playerId;

  void Fields(auto& field) { field("PlayerId", playerId); }
};

}  // namespace orlimar::backend
