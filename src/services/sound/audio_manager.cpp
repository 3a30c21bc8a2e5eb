/*
 * Plays each clip on a pooled source that is free, adding one only when all are busy, so the pool
 * grows to the most clips that have overlapped.
 */
#include "services/sound/audio_manager.hpp"

#include <algorithm>

#include "engine/audio/audio.hpp"
#include "services/settings/global_settings.hpp"

namespace orlimar {

AudioManager::AudioManager(Node& node) : Singleton(node) { audioSources.emplace_back(Use<Audio>()); }

AudioSource* AudioManager::PlayAudioClip(std::string_view clip, float volume) {
  if (!GlobalSettings::Instance()->MusicOn()) return nullptr;
  AudioSource& source = IdleSource();
  source.PlayOneShot(clip, VolumeFor(volume));
  return &source;
}

void AudioManager::ReduceVolume(float volume) {
  reduceAllAudioClipVolume = true;
  allAudioVolume = volume;
}

AudioSource& AudioManager::IdleSource() {
  const auto idle = std::ranges::find(audioSources, false, &AudioSource::IsPlaying);
  // Adding to the end of a deque leaves its elements where they are, so pointers that
  // PlayAudioClip gave out stay good; a vector could move them.
  return idle != audioSources.end() ? *idle : audioSources.emplace_back(Use<Audio>());
}

void PlaySound(const CustomAudioClip& clip) {
  if (const auto manager = AudioManager::Instance()) manager->PlayAudioClip(clip);
}

Button& WithClick(Button& button) { return button.OnClick(button, PlayClick); }

}  // namespace orlimar
