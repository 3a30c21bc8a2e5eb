/*
 * Names the sounds as compile-time constants, a clip's name paired with its volume, to be handed
 * to PlaySound or AudioManager::PlayAudioClip.
 */
#pragma once

#include <string_view>

namespace orlimar {

struct CustomAudioClip {
  std::string_view Clip;  // a literal: the name of a file in assets/sound
  // A clip made from a name alone, as PlaySound does with plain text, gets this volume; while
  // ReduceVolume is in force AudioManager uses the reduced one instead.
  float Volume = 1;
};

struct CommonUIAudioClips {
  static constexpr CustomAudioClip BUTTON_CLICK{"button_click"};
  static constexpr CustomAudioClip SPIN_END{"spin_end"};
  static constexpr CustomAudioClip LEVELUP_BADGE_SOUND{"levelup_badge_sound"};
  static constexpr CustomAudioClip LEVELUP_ANIM_SOUND{"levelup_anim_sound"};
  static constexpr CustomAudioClip Card_GIVING{"card_giving"};
};

struct AudioClipDatabase {
  static constexpr CustomAudioClip TRUMPBREAK{"trump_break"};
  // Refers to the shared clip, so that a change there reaches both names.
  static constexpr CustomAudioClip BUTTON_CLICK = CommonUIAudioClips::BUTTON_CLICK;
  static constexpr CustomAudioClip CARD_SORT{"card_sort"};
  static constexpr CustomAudioClip CARD_DEAL{"card_deal"};
  static constexpr CustomAudioClip LEAD_WIN{"lead_win"};
  static constexpr CustomAudioClip MATCH_WIN{"match_win"};
  static constexpr CustomAudioClip EMOJI_LAUGH{"laugh"};
  static constexpr CustomAudioClip EMOJI_CRY{"cry"};
  static constexpr CustomAudioClip EMOJI_ANGRY{"angry"};
  static constexpr CustomAudioClip EMOJI_WINK{"wink"};
  static constexpr CustomAudioClip TICKTOCK{"ticktock"};
  static constexpr CustomAudioClip LOSE_MATCH{"lose_match"};
  static constexpr CustomAudioClip CLIENT_TURN{"client_turn"};
};

}  // namespace orlimar
