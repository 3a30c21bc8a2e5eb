#pragma once

#include <string>
#include <string_view>
#include <variant>

// The remote calls between the members of a room. A call's name says which component it is for; one that concerns a
// seat carries the seat's number.
namespace orlimar::calls {

// The sender runs a call to all, or to itself as the master, at once.
enum class Target { kAll, kOthers, kMaster };

// Whose call the server passes on. It ignores anybody else's.
enum class Sender {
  kAnyone,
  kMaster,
  // The player in `seat`; for a computer seat, or one whose player has left, the master.
  kSeatOwner,
};

// A receiver keeps a table's call back until its own table has started.
enum class Scene { kMatchmaking, kTable };

template <Scene scene, Sender sender, Target target = Target::kAll>
struct Call {
  static constexpr Scene kScene = scene;
  static constexpr Sender kSender = sender;
  static constexpr Target kTarget = target;
};

// A player's own profile, or, from the master, a computer player's with an id that is no account's.
struct LobbyProfile : Call<Scene::kMatchmaking, Sender::kAnyone> {
  std::string playerName;
  std::string profilePic;
  int xpLevel = 0;
  int playerFlag = 0;
  std::string playfabId;

  void Fields(auto& field) {
    field("name", playerName), field("pic", profilePic), field("level", xpLevel), field("flag", playerFlag);
    field("id", playfabId);
  }
};
struct LobbyProfileSync : LobbyProfile {
  static constexpr std::string_view kType = "LobbyProfileSync";
};
struct LobbyProfileSyncFriends : LobbyProfile {
  static constexpr std::string_view kType = "LobbyProfileSyncFriends";
};
struct LobbyProfileSyncPrivate : LobbyProfile {
  static constexpr std::string_view kType = "LobbyProfileSyncPrivate";
};

// Freezes the seat order.
struct LoadCall : Call<Scene::kMatchmaking, Sender::kMaster> {};
struct LoadGameScene : LoadCall {
  static constexpr std::string_view kType = "LoadGameScene";
};
struct LoadPrivateGameScene : LoadCall {
  static constexpr std::string_view kType = "LoadPrivateGameScene";
};

struct SyncGameInfo : Call<Scene::kMatchmaking, Sender::kMaster> {
  static constexpr std::string_view kType = "SyncGameInfo";
  std::string gameType;
  int gameCost = 0;

  void Fields(auto& field) { field("game", gameType), field("cost", gameCost); }
};

struct PlayerReady : Call<Scene::kTable, Sender::kAnyone, Target::kMaster> {
  static constexpr std::string_view kType = "PlayerReady";
};

struct SetGameStarted : Call<Scene::kTable, Sender::kMaster> {
  static constexpr std::string_view kType = "SetGameStarted";
};

struct PlayerProfileSync : Call<Scene::kTable, Sender::kSeatOwner> {
  static constexpr std::string_view kType = "PlayerProfileSync";
  int seat = 0;
  std::string playerName;
  std::string profilePic;
  int playerFlag = 0;

  void Fields(auto& field) {
    field("seat", seat), field("name", playerName), field("pic", profilePic), field("flag", playerFlag);
  }
};

struct PlayerFrameSync : Call<Scene::kTable, Sender::kSeatOwner> {
  static constexpr std::string_view kType = "PlayerFrameSync";
  int seat = 0;
  int frameIndex = 0;

  void Fields(auto& field) { field("seat", seat), field("frame", frameIndex); }
};

struct PlayerInfoSync : Call<Scene::kTable, Sender::kSeatOwner> {
  static constexpr std::string_view kType = "PlayerInfoSync";
  int seat = 0;
  int matchCount = 0;
  int playerLikeCount = 0;
  int matchWinCount = 0;
  int playerCoin = 0;
  int playerLevel = 0;
  int playerHandPlayedCount = 0;
  std::string playfabId;

  void Fields(auto& field) {
    field("seat", seat), field("played", matchCount), field("likes", playerLikeCount), field("wins", matchWinCount);
    field("coins", playerCoin), field("level", playerLevel), field("hands", playerHandPlayedCount);
    field("id", playfabId);
  }
};

// The seat's voice account.
struct SyncVxName : Call<Scene::kTable, Sender::kSeatOwner> {
  static constexpr std::string_view kType = "SyncVxName";
  int seat = 0;
  std::string name;

  void Fields(auto& field) { field("seat", seat), field("name", name); }
};

struct GiftFromRPC : Call<Scene::kTable, Sender::kSeatOwner> {
  static constexpr std::string_view kType = "GiftFromRPC";
  int receiverSeat = 0;
  int gift = 0;
  // The sender's.
  int seat = 0;
  bool isFromAllGifts = false;

  void Fields(auto& field) {
    field("receiver", receiverSeat), field("gift", gift), field("sender", seat), field("fromAll", isFromAllGifts);
  }
};

struct ShowEmojiSync : Call<Scene::kTable, Sender::kSeatOwner, Target::kOthers> {
  static constexpr std::string_view kType = "ShowEmojiSync";
  int seat = 0;
  int emojiIndex = 0;

  void Fields(auto& field) { field("seat", seat), field("emoji", emojiIndex); }
};

}  // namespace orlimar::calls

namespace orlimar {

using RoomCall =
    std::variant<calls::LobbyProfileSync, calls::LobbyProfileSyncFriends, calls::LobbyProfileSyncPrivate,
                 calls::LoadGameScene, calls::LoadPrivateGameScene, calls::SyncGameInfo, calls::PlayerReady,
                 calls::SetGameStarted, calls::PlayerProfileSync, calls::PlayerFrameSync, calls::PlayerInfoSync,
                 calls::SyncVxName, calls::GiftFromRPC, calls::ShowEmojiSync>;

// What a call's type and arguments say about its way through the room.
struct CallRoute {
  std::string_view name;
  calls::Scene scene;
  calls::Sender sender;
  calls::Target target;
  bool freezesSeats = false;
  // Meaningful for Sender::kSeatOwner.
  int seat = 0;
  // The backend id that the call claims, if any; it points into the call.
  const std::string* claimedId = nullptr;
};

CallRoute RouteOf(const RoomCall& call);

// Seats exist, no count, cost or index is negative, and names are of a sane length. Whether a frame, gift or emote of
// that number exists is for the owner of that list to check. A picture text never makes a call unsound.
bool IsSound(const RoomCall& call);

// Empties a picture text too long to travel, so that the rest of the profile still does.
void DropOversizedPicture(RoomCall& call);

}  // namespace orlimar
