#pragma once

#include <string>
#include <vector>

// Presence is served at the server's bare address, followed by "?userId=" and the player's id.
namespace orlimar {

inline constexpr char kPresencePath[] = "/";

enum class StatusType {
  OFFLINE,
  JOIN,
  MATCH_MAKING,
  GAME_PLAY_HAZARI_ONLINE,
  GAME_PLAY_HAZARI_OFFLINE,
  GAME_PLAY_NINE_CARD_ONLINE,
  GAME_PLAY_NINE_CARD_OFFLINE,
  GAME_PLAY_ANDAR_BAHAR,
  LOBBY,
};

// From the app: the player's status, and whose statuses the player wants to hear.
struct StatusData {
  std::string userId;
  StatusType type = StatusType::JOIN;
  std::vector<std::string> friends;

  void Fields(auto& field) { field("userId", userId), field("type", type), field("friends", friends); }
};

struct FriendData {
  std::string friendId;
  StatusType statusType = StatusType::OFFLINE;
  int status = 0;

  void Fields(auto& field) { field("friendId", friendId), field("statusType", statusType), field("status", status); }
};

// From the server. Read it leniently: only `friendId` and `status` of each friend matter.
struct FriendStatusData {
  int eventType = 0;
  int message = 0;
  std::vector<FriendData> friends;

  void Fields(auto& field) { field("eventType", eventType), field("message", message), field("friends", friends); }
};

}  // namespace orlimar
