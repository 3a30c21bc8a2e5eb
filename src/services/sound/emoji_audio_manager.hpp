#pragma once

#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/component.hpp"

namespace orlimar {

// The gifts' sounds, on two players of their own. A scene with gifts adds one, and the sounds end with that scene.
class EmojiAudioManager : public Singleton<EmojiAudioManager> {
 public:
  static constexpr std::array EmojiSounds{"gift_rose",   "gift_tea",    "gift_cake",
                                          "gift_tomato", "gift_trophy", "gift_diamond"};

  explicit EmojiAudioManager(Node& node);

  // Each replaces what its player was playing. An index without a sound is logged.
  void PlayMusic(int emojiIndex) { Play(emojiIndex, MusicSource, MusicSourceClipLength); }
  void PlayExtraMusic(int emojiIndex) { Play(emojiIndex, ExtraMusicSource, ExtraMusicSourceClipLength); }

  AudioSource MusicSource;
  AudioSource ExtraMusicSource;
  // In seconds, of the clip last started.
  float MusicSourceClipLength = 0;
  float ExtraMusicSourceClipLength = 0;

 private:
  static void Play(int emojiIndex, AudioSource& source, float& clipLength);
};

}  // namespace orlimar
