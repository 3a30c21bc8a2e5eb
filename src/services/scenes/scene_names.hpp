/*
 * Holds the scene names and sorts them by the text they contain, which decides what SceneLoader
 * accepts, reloads and replaces.
 */
#pragma once

#include <string_view>

namespace orlimar::scene {

inline constexpr char kSplash[] = "SplashScene";
inline constexpr char kUtility[] = "UtilityScene";

inline constexpr char kLobby[] = "lobby_scene";
inline constexpr char kMatchMaking[] = "RandomMatchMaking";
inline constexpr char kHazariOffline[] = "hazari_offline_game_scene";
inline constexpr char kHazariOnline[] = "hazari_mp_game_scene";
inline constexpr char kHazariClassic[] = "hazari_game_scene";
inline constexpr char kNineCardOffline[] = "ninecard_offline_game_scene";
inline constexpr char kNineCardOnline[] = "ninecard_mp_game_scene";
inline constexpr char kNineCardClassic[] = "nine_card_game_scene";
inline constexpr char kTeenPatti[] = "teen_pattie_game_scene";
inline constexpr char kPoker[] = "poker_game_scene";
inline constexpr char kRummy[] = "indian_rummy_game_scene";
inline constexpr char kAndarBahar[] = "andar_bahar_game_scene";

// The match is on a part of the name: "hazari_mp_game_scene" is a table, "lobby_scene" is not. A
// new table named without "game_scene" would be refused by SceneLoader's requests and passed over
// by its reload.
constexpr bool IsTable(std::string_view name) { return name.find("game_scene") != name.npos; }

// Exactly one of these is loaded beside the utility scene.
constexpr bool IsSwappable(std::string_view name) {
  return IsTable(name) || name.find(kLobby) != name.npos || name.find(kMatchMaking) != name.npos;
}

}  // namespace orlimar::scene
