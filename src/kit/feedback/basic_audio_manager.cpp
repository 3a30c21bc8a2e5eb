/*
 * Plays named sounds through one audio source for each type. The constructor sets up the sources
 * from the list, and Play looks a name up in that same list, so the type it finds has a source.
 */
#include "kit/feedback/basic_audio_manager.hpp"

#include "base/log.hpp"
#include "engine/audio/audio.hpp"
#include "services/settings/global_settings.hpp"

namespace orlimar {

BasicAudioManager::BasicAudioManager(Node& node, std::vector<Sound> sounds)
    : Singleton(node), allSounds(std::move(sounds)) {
  for (const Sound& sound : allSounds) {
    AudioSource& source = sources.try_emplace(sound.audioType, Use<Audio>()).first->second;
    source.SetVolume(sound.volume);
    source.SetLoop(sound.loop);
  }
}

void BasicAudioManager::Play(std::string_view name) {
  if (!GlobalSettings::Instance()->MusicOn()) return;
  const auto sound = std::ranges::find(allSounds, name, &Sound::name);
  if (sound == allSounds.end()) return LogDebug("The Sound with the name {} was not found !", name);
  AudioSource& source = sources.at(sound->audioType);
  // A different clip of the same type replaces the one playing.
  if (!source.IsPlaying() || source.Clip() != sound->audioClip) source.Play(sound->audioClip);
}

}  // namespace orlimar
