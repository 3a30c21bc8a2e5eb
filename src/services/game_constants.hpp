/*
 * Compile-time names and keys shared by the game modes. They are static constexpr members, hence
 * inline, so this header needs no source file and the structs need no instance.
 */
#pragma once

#include "services/scenes/scene_names.hpp"

namespace orlimar {

// The app's store page and package id are settings: AppSettings::storeAddress and AppSettings::packageName.
struct GameConstants {
  static constexpr char INSTALL_TIME_KEY[] = "install_time_key";
  static constexpr char WHEEL_TIMER[] = "wheel_timer";
  static constexpr char DAILY_BONUS_TIMER[] = "daily_bonus_timer";
  // The scene names are taken from scene_names.hpp, so a rename there carries over to these four.
  static constexpr const char* HAZARI_SCENE_NAME = scene::kHazariClassic;
  static constexpr const char* HAZARI_OFFLINE_GAME_SCENE_NAME = scene::kHazariOffline;
  static constexpr const char* NINECARD_SCENE_NAME = scene::kNineCardClassic;
  static constexpr const char* NINECARD_OFFLINE_GAME_SCENE_NAME = scene::kNineCardOffline;
  static constexpr int NINECARD_PLAYER_COUNT = 3;
};

struct NineCardConstants {
  static constexpr char MATCH_COMPLETE[] = "nine_card_match_complete";
  static constexpr char MATCH_WIN[] = "nine_card_match_win";
  static constexpr char MATCH_LOSE[] = "nine_card_match_loose";
  static constexpr char MATCH_DRAW[] = "nine_card_match_draw";
  // Player and table coins have separate keys. Values saved under the old text are no longer found
  // once a key's text changes.
  static constexpr char NINE_CARD_PLAYER_COIN_SAVE_KEY[] = "ninecard_coin_last_saved_player";
  static constexpr char NINE_CARD_TABLE_COIN_SAVE_KEY[] = "ninecard_coin_last_saved_table";
};

}  // namespace orlimar
