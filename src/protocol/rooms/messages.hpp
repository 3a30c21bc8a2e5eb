#pragma once

#include "protocol/rooms/calls.hpp"
#include "protocol/rooms/events.hpp"
#include "protocol/rooms/room_state.hpp"
#include "protocol/voice/addresses.hpp"

// What a room client and the room service say to each other. The service answers requests in the order sent.
namespace orlimar::rooms {

inline constexpr char kPath[] = "/rooms";

// The first request. The link closes unless the nickname ends in the id of the session's player.
struct Connect {
  static constexpr std::string_view kType = "Connect";
  std::string nickname;
  std::string version;
  void Fields(auto& field) { field("nickname", nickname), field("version", version); }
};

// The app is in the foreground and alive.
struct Heartbeat {
  static constexpr std::string_view kType = "Heartbeat";
};

// The app stops its heartbeats, and is to count as heard for that long; without a limit, while its link lasts.
struct Away {
  static constexpr std::string_view kType = "Away";
  std::optional<double> keepAliveSeconds;
  void Fields(auto& field) { field("keepAliveSeconds", keepAliveSeconds); }
};

struct SetNickname {
  static constexpr std::string_view kType = "SetNickname";
  std::string nickname;
  void Fields(auto& field) { field("nickname", nickname); }
};

struct JoinLobby {
  static constexpr std::string_view kType = "JoinLobby";
};

// A room with no name that random searches would find is where a search ends. If a room that that search finds would
// take the player by the time this comes, the player enters the oldest such room instead, answered as a random join;
// so searches that end at once meet in one room, whatever their order.
struct CreateRoom {
  static constexpr std::string_view kType = "CreateRoom";
  RoomOptions options;
  void Fields(auto& field) { field("options", options); }
};

struct JoinRandomRoom {
  static constexpr std::string_view kType = "JoinRandomRoom";
  RoomProperties expected;
  int maxPlayers = 0;
  void Fields(auto& field) { field("expected", expected), field("maxPlayers", maxPlayers); }
};

// The search that a CreateRoom ends, if it ends one.
std::optional<JoinRandomRoom> SearchEndedBy(const CreateRoom& request);

struct JoinRoom {
  static constexpr std::string_view kType = "JoinRoom";
  std::string name;
  void Fields(auto& field) { field("name", name); }
};

// Always answered by LeftRoom, in a room or not.
struct LeaveRoom {
  static constexpr std::string_view kType = "LeaveRoom";
};

// From the master, and passed on to the others as it is.
struct ChangeRoom {
  static constexpr std::string_view kType = "ChangeRoom";
  RoomProperties properties;
  std::optional<bool> open;
  std::optional<bool> visible;

  void ApplyTo(RoomState& room) const;
  void Fields(auto& field) { field("properties", properties), field("open", open), field("visible", visible); }
};

// Granted only while `expectedMaster` still has the role.
struct RequestMaster {
  static constexpr std::string_view kType = "RequestMaster";
  int expectedMaster = 0;
  void Fields(auto& field) { field("expectedMaster", expectedMaster); }
};

struct CloseConnection {
  static constexpr std::string_view kType = "CloseConnection";
  int actor = 0;
  void Fields(auto& field) { field("actor", actor); }
};

struct SendCall {
  static constexpr std::string_view kType = "SendCall";
  RoomCall call;
  void Fields(auto& field) { field("call", call); }
};

struct RaiseEvent {
  static constexpr std::string_view kType = "RaiseEvent";
  RoomEvent event;
  void Fields(auto& field) { field("event", event); }
};

// Always answered by VoiceToken.
struct AskVoiceToken {
  static constexpr std::string_view kType = "AskVoiceToken";
  VoiceGrant grant;
  void Fields(auto& field) { field("grant", grant); }
};

using Request =
    std::variant<RaiseEvent, SendCall, Heartbeat, Connect, Away, SetNickname, JoinLobby, CreateRoom, JoinRandomRoom,
                 JoinRoom, LeaveRoom, ChangeRoom, RequestMaster, CloseConnection, AskVoiceToken>;

struct Connected {
  static constexpr std::string_view kType = "Connected";
};

struct JoinedLobby {
  static constexpr std::string_view kType = "JoinedLobby";
};

enum class Entry { kCreate, kJoinRandom, kJoin };

struct JoinedRoom {
  static constexpr std::string_view kType = "JoinedRoom";
  Entry entry = Entry::kJoin;
  int actor = 0;
  RoomState room;
  void Fields(auto& field) { field("entry", entry), field("actor", actor), field("room", room); }
};

struct EntryFailed {
  static constexpr std::string_view kType = "EntryFailed";
  Entry entry = Entry::kJoin;
  std::string reason;
  void Fields(auto& field) { field("entry", entry), field("reason", reason); }
};

struct LeftRoom {
  static constexpr std::string_view kType = "LeftRoom";
};

struct PlayerEntered {
  static constexpr std::string_view kType = "PlayerEntered";
  RoomPlayer player;
  void Fields(auto& field) { field("player", player); }
};

struct PlayerRenamed {
  static constexpr std::string_view kType = "PlayerRenamed";
  RoomPlayer player;
  void Fields(auto& field) { field("player", player); }
};

struct PlayerLeft {
  static constexpr std::string_view kType = "PlayerLeft";
  int actor = 0;
  // The master from now on.
  int master = 0;
  void Fields(auto& field) { field("actor", actor), field("master", master); }
};

struct MasterSwitched {
  static constexpr std::string_view kType = "MasterSwitched";
  int master = 0;
  void Fields(auto& field) { field("master", master); }
};

struct Seated {
  static constexpr std::string_view kType = "Seated";
  RoomSeats seats;
  void Fields(auto& field) { field("seats", seats); }
};

struct Called {
  static constexpr std::string_view kType = "Called";
  int sender = 0;
  RoomCall call;
  void Fields(auto& field) { field("sender", sender), field("call", call); }
};

struct EventRaised {
  static constexpr std::string_view kType = "EventRaised";
  RoomEvent event;
  void Fields(auto& field) { field("event", event); }
};

struct VoiceToken {
  static constexpr std::string_view kType = "VoiceToken";
  // Empty when refused.
  std::optional<std::string> token;
  void Fields(auto& field) { field("token", token); }
};

using Notice = std::variant<EventRaised, Called, Connected, JoinedLobby, JoinedRoom, EntryFailed, LeftRoom,
                            PlayerEntered, PlayerRenamed, PlayerLeft, MasterSwitched, ChangeRoom, Seated, VoiceToken>;

std::string WriteRequest(const Request& request);
std::string WriteNotice(const Notice& notice);
std::optional<Request> ReadRequest(std::string_view text);
std::optional<Notice> ReadNotice(std::string_view text);

}  // namespace orlimar::rooms
