#pragma once

#include <string_view>
#include <variant>

#include "protocol/backend/records.hpp"
#include "protocol/value.hpp"

// The backend's calls, each with its Result and its own errors. All but the first three need a session and act for its
// player. Any may fail with kNotAuthenticated, kInvalidParams or kUnreachable. kChange marks those that move a balance,
// which are applied exactly once.
namespace orlimar::backend {

using RemoteValues = std::map<std::string, std::variant<bool, std::string>>;

inline constexpr char kRoomServerKey[] = "PhotonServerAddress";

// kAccountNotFound when there is none and `create` is off.
struct LoginWithCustomId {
  static constexpr std::string_view kType = "LoginWithCustomId";
  using Result = Session;
  std::string customId;
  bool create = true;

  void Fields(auto& field) { field("customId", customId), field("create", create); }
};

// The token comes from the sign-in. kInvalidSocialToken, kAccountNotFound.
struct LoginWithSocialToken {
  static constexpr std::string_view kType = "LoginWithSocialToken";
  using Result = Session;
  std::string token;
  bool create = true;

  void Fields(auto& field) { field("token", token), field("create", create); }
};

struct GetRemoteConfig {
  static constexpr std::string_view kType = "GetRemoteConfig";
  using Result = RemoteValues;
};

// kInvalidSocialToken; kAlreadyLinked when either side has a link already.
struct LinkSocialAccount {
  static constexpr std::string_view kType = "LinkSocialAccount";
  using Result = Done;
  std::string token;

  void Fields(auto& field) { field("token", token); }
};

// kNotLinked.
struct UnlinkCustomId {
  static constexpr std::string_view kType = "UnlinkCustomId";
  using Result = Done;
};

// Pushes for this player go to that device from now on. A confirmation is a push that holds only "message".
struct RegisterPush {
  static constexpr std::string_view kType = "RegisterPush";
  using Result = Done;
  std::string deviceToken;
  bool confirm = true;
  std::string message;

  void Fields(auto& field) { field("deviceToken", deviceToken), field("confirm", confirm), field("message", message); }
};

// The caller's own without an id. kAccountNotFound.
struct GetProfile {
  static constexpr std::string_view kType = "GetProfile";
  using Result = Profile;
  std::optional<std::string> playerId;
  ProfileParts parts;

  void Fields(auto& field) { field("playerId", playerId), field("parts", parts); }
};

// kInvalidName unless it has 1 to 24 characters.
struct SetDisplayName {
  static constexpr std::string_view kType = "SetDisplayName";
  using Result = Done;
  std::string name;

  void Fields(auto& field) { field("name", name); }
};

struct SetAvatarUrl {
  static constexpr std::string_view kType = "SetAvatarUrl";
  using Result = Done;
  std::string url;

  void Fields(auto& field) { field("url", url); }
};

// Any text: the app keeps its avatar numbers here, where other players can read them.
struct SetContactEmail {
  static constexpr std::string_view kType = "SetContactEmail";
  using Result = Done;
  std::string address;

  void Fields(auto& field) { field("address", address); }
};

// Answers with those of the keys that are present.
struct GetUserData {
  static constexpr std::string_view kType = "GetUserData";
  using Result = TextMap;
  std::vector<std::string> keys;

  void Fields(auto& field) { field("keys", keys); }
};

// The same for the data that only the server writes.
struct GetReadOnlyData {
  static constexpr std::string_view kType = "GetReadOnlyData";
  using Result = TextMap;
  std::vector<std::string> keys;

  void Fields(auto& field) { field("keys", keys); }
};

// Merges. Only the player can read the data.
struct SetUserData {
  static constexpr std::string_view kType = "SetUserData";
  using Result = Done;
  TextMap data;

  void Fields(auto& field) { field("data", data); }
};

struct GetAccountInfo {
  static constexpr std::string_view kType = "GetAccountInfo";
  using Result = AccountInfo;
};

struct GetInventory {
  static constexpr std::string_view kType = "GetInventory";
  using Result = Inventory;
};

// Any currency but experience. kUnknownCurrency; kInvalidAmount below 0 or on overflow.
struct AddCurrency {
  static constexpr std::string_view kType = "AddCurrency";
  static constexpr bool kChange = true;
  using Result = Balance;
  std::string code;
  int amount = 0;

  void Fields(auto& field) { field("code", code), field("amount", amount); }
};

// Coins only; the balance may go below 0. Errors as above.
struct SubtractCurrency {
  static constexpr std::string_view kType = "SubtractCurrency";
  static constexpr bool kChange = true;
  using Result = Balance;
  std::string code;
  int amount = 0;

  void Fields(auto& field) { field("code", code), field("amount", amount); }
};

// kStoreNotFound.
struct GetStoreItems {
  static constexpr std::string_view kType = "GetStoreItems";
  using Result = std::vector<StoreItem>;
  std::string storeId;
  std::string catalogVersion = "1";

  void Fields(auto& field) { field("storeId", storeId), field("catalogVersion", catalogVersion); }
};

// Adds to kMonthlyWinnings, which starts afresh each month.
struct UpdateStatistic {
  static constexpr std::string_view kType = "UpdateStatistic";
  using Result = Done;
  std::string statistic;
  int value = 0;

  void Fields(auto& field) { field("statistic", statistic), field("value", value); }
};

// Only players who have a value.
struct GetLeaderboard {
  static constexpr std::string_view kType = "GetLeaderboard";
  using Result = Leaderboard;
  std::string statistic;
  int start = 0;
  int most = 50;

  void Fields(auto& field) { field("statistic", statistic), field("start", start), field("most", most); }
};

// The caller and every friend, those without a value at 0. A sign-in has no friends of its own to include.
struct GetFriendsLeaderboard {
  static constexpr std::string_view kType = "GetFriendsLeaderboard";
  using Result = Leaderboard;
  std::string statistic;
  int start = 0;
  int most = 50;

  void Fields(auto& field) { field("statistic", statistic), field("start", start), field("most", most); }
};

// The caller's entry amid its neighbours. A caller without a value comes last, at 0.
struct GetLeaderboardAroundPlayer {
  static constexpr std::string_view kType = "GetLeaderboardAroundPlayer";
  using Result = Leaderboard;
  std::string statistic;
  int most = 1;

  void Fields(auto& field) { field("statistic", statistic), field("most", most); }
};

// One-way. kAccountNotFound, kAlreadyFriends; kInvalidParams for oneself.
struct AddFriend {
  static constexpr std::string_view kType = "AddFriend";
  using Result = Done;
  std::string playerId;

  void Fields(auto& field) { field("playerId", playerId); }
};

struct GetFriends {
  static constexpr std::string_view kType = "GetFriends";
  using Result = std::vector<Profile>;
  ProfileParts parts;

  void Fields(auto& field) { field("parts", parts); }
};

// kNotAuthorized unless the caller is a member.
struct RemoveGroupMembers {
  static constexpr std::string_view kType = "RemoveGroupMembers";
  using Result = Done;
  std::string groupId;
  std::vector<std::string> playerIds;

  void Fields(auto& field) { field("groupId", groupId), field("playerIds", playerIds); }
};

struct GetServerTime {
  static constexpr std::string_view kType = "GetServerTime";
  using Result = UnixTime;
};

// Carries the structs of functions.hpp. kFunctionNotFound.
struct RunFunction {
  static constexpr std::string_view kType = "RunFunction";
  using Result = wire::Value;
  std::string name;
  wire::Value parameters;

  void Fields(auto& field) { field("name", name), field("parameters", parameters); }
};

}  // namespace orlimar::backend
