#pragma once

#include <deque>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "services/sound/audio_clips.hpp"

namespace orlimar {

// Plays one-shot clips over each other, while the player's sound switch is on.
class AudioManager : public Singleton<AudioManager> {
 public:
  explicit AudioManager(Node& node);

  // The pooled player that plays it, which lives as long as the manager; null while the sound is off.
  AudioSource* PlayAudioClip(const CustomAudioClip& clip) { return PlayAudioClip(clip.Clip, clip.Volume); }
  AudioSource* PlayAudioClip(std::string_view clip, float volume);

  // Until NormalizeVolume every clip plays at this volume, quieter ones too.
  void ReduceVolume(float volume);
  void NormalizeVolume() { reduceAllAudioClipVolume = false; }
  bool GetReduceAllAudioClipVolume() const { return reduceAllAudioClipVolume; }
  float GetReduceVolumeValue() const { return allAudioVolume; }
  // What a clip of that volume is played at now.
  float VolumeFor(float asked) const { return reduceAllAudioClipVolume ? allAudioVolume : asked; }

 private:
  AudioSource& IdleSource();

  std::deque<AudioSource> audioSources;
  bool reduceAllAudioClipVolume = false;
  float allAudioVolume = 0.2f;
};

// These mind the sound switch themselves, and do nothing when there is no manager.
void PlaySound(const CustomAudioClip& clip);
inline void PlaySound(std::string_view clip) { PlaySound(CustomAudioClip{clip}); }
inline void PlayClick() { PlaySound(CommonUIAudioClips::BUTTON_CLICK); }
// Makes the button click whenever it is tapped: WithClick(AddButton(...)).
Button& WithClick(Button& button);

}  // namespace orlimar
