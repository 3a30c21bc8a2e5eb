/*
 * Starts a gift's sound on the player it is given and notes the clip's length for that player.
 */
#include "services/sound/emoji_audio_manager.hpp"

#include "base/log.hpp"
#include "engine/audio/audio.hpp"
#include "services/settings/global_settings.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {

EmojiAudioManager::EmojiAudioManager(Node& node)
    : Singleton(node), MusicSource(Use<Audio>()), ExtraMusicSource(Use<Audio>()) {}

void EmojiAudioManager::Play(int emojiIndex, AudioSource& source, float& clipLength) {
  // With the sound off, the length keeps its previous value.
  if (!GlobalSettings::Instance()->MusicOn()) return;
  if (emojiIndex < 0 || emojiIndex >= std::ssize(EmojiSounds)) return LogError("Gift {} has no sound", emojiIndex);
  source.SetClip(EmojiSounds[emojiIndex]);
  // Gives 1, or the reduced volume while one is in force.
  source.SetVolume(AudioManager::Instance()->VolumeFor(1));
  clipLength = source.Length();
  source.Play();
}

}  // namespace orlimar
