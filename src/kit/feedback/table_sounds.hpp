#pragma once

#include <string_view>

namespace orlimar {

// The sounds of the tables. Their levels are set in the clips, so all play at full volume.
struct CommonCardGameAudioClipDB {
  static constexpr std::string_view TRUMP_BREAK = "trump_break";
  static constexpr std::string_view LOSE_MATCH = "lose_match";
  static constexpr std::string_view CLIENT_TURN = "client_turn";
  static constexpr std::string_view MATCH_WIN = "match_win";
  static constexpr std::string_view CARD_DEAL = "card_deal";
  static constexpr std::string_view CARD_SORT = "card_sort";
  static constexpr std::string_view BUTTON_CLICK = "button_click";
  static constexpr std::string_view CARD_RECEIVING = "card_receiving";
  static constexpr std::string_view ANIMATED_COIN = "animated_coin";
  static constexpr std::string_view PER_HAND_WIN_SOUND = "per_hand_win_sound";
  static constexpr std::string_view BUTTON_TAP = "button_tap";
  static constexpr std::string_view CARD_DEALONEBYONE = "card_dealonebyone";
  static constexpr std::string_view ANGRY = "angry";
  static constexpr std::string_view WINK = "wink";
  static constexpr std::string_view CRY = "cry";
  static constexpr std::string_view LAUGH = "laugh";
};

using TableSound = CommonCardGameAudioClipDB;

// Heard only while music is on: PlayTableSound(TableSound::CARD_DEAL).
void PlayTableSound(std::string_view clip);

}  // namespace orlimar
