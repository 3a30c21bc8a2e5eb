#pragma once

#include <array>
#include <string_view>

#include "protocol/rooms/games.hpp"
#include "services/profiles/game_profiles.hpp"
#include "services/scenes/scene_names.hpp"

namespace orlimar {

// Which rooms an online game is played in, and which tables it opens.
struct MpConfig {
  GameType game;
  const RoomGame& room;
  const char* SceneName;
  // The table that stands in when nobody else is found.
  const char* OfflineSceneName;
  // The preference in which the online table keeps the room's match id.
  const char* MatchIdKey;

  std::string_view GameName() const { return room.name; }
  int GameId() const { return room.id; }
  bool IsHazari() const { return game == GameType::HAZARI; }
  // What a seat costs: a match of Hazari, a hand of Nine Card.
  int CostOf(const GameProfile* profile) const {
    if (!profile) return 0;
    return IsHazari() ? profile->entryCost : profile->perHandCost;
  }
};

inline constexpr int kMaxPlayerCount = kRoomSeats;

inline constexpr std::array<MpConfig, 2> Configs{{
    {GameType::HAZARI, kHazariRoom, scene::kHazariOnline, scene::kHazariOffline, "HazariUniqueGameId"},
    {GameType::NINE_CARD, kNineCardRoom, scene::kNineCardOnline, scene::kNineCardOffline, "NinecardUniqueGameId"},
}};

constexpr const MpConfig& ConfigOf(GameType game) { return Configs[game == GameType::HAZARI ? 0 : 1]; }
// Any name but "Hazari" means Nine Card.
constexpr const MpConfig& ConfigNamed(std::string_view name) { return Configs[name == kHazariRoom.name ? 0 : 1]; }

// The preference that names the game of a random match.
inline constexpr char kGameToLoadKey[] = "gameToLoad";

// The preference that names the kind of online match started last, for the tables' analytics, and its values.
inline constexpr char kMultiplayerGameTypeKey[] = "MultiplayerGameType";
inline constexpr char kRandomMatch[] = "RandomMatch";
inline constexpr char kFriendsInvite[] = "FrinedsInvite";
inline constexpr char kPrivateTable[] = "PrivateTable";

}  // namespace orlimar
