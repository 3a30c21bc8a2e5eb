/*
 * Tracks each sound as a position worked out from the clock, with a channel on the card only where
 * the clip has a buffer. Positions count from `settledAt`, which all sounds share, so Settle must
 * bring them up to date before pitch, looping or the list of sounds changes. TuneChannels then
 * passes the new settings to the card.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/audio/sound_card.hpp"

namespace orlimar {

// Above zero, so that a sound which does not loop still ends: at this pitch a 2 s clip takes 40 s.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;

void AudioSource::SetClip(std::string_view name) {
  if (name == clip) return;
  StopClip();
  clip = name;
}

float AudioSource::Length() const { return clip.empty() ? 0 : audio->ClipLength(clip); }

void AudioSource::Play() {
  StopClip();
  Start(clip, false, 1);
}

void AudioSource::Play(std::string_view name) {
  SetClip(name);
  Play();
}

void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
  Start(name, true, std::clamp(volumeScale, 0.f, 1.f));
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(sounds, [this](const Sound& sound) { return PositionNow(sound) < sound.length; });
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.f, 1.f);
  TuneChannels();
}

void AudioSource::SetPitch(float value) {
  // Banks the time played at the old pitch. After 2 s at pitch 1 and 1 s at pitch 2 the position
  // is 4 s; without this it would be 6 s.
  Settle();
  pitch = std::clamp(value, kLowestPitch, kHighestPitch);
  TuneChannels();
}

void AudioSource::SetLoop(bool value) {
  Settle();
  loop = value;
  TuneChannels();
}

void AudioSource::Start(std::string_view name, bool oneShot, float volumeScale) {
  if (name.empty()) return;
  const Audio::Clip& loaded = audio->GetClip(name);
  if (loaded.seconds <= 0) return;
  // Without this the new sound would be credited with time that passed before it started.
  Settle();
  Sound& sound = sounds.emplace_back(Sound{.oneShot = oneShot, .volumeScale = volumeScale, .length = loaded.seconds});
  if (loaded.buffer) {
    sound.channel = std::make_shared<SoundChannel>(audio->card);
    // Tuned before anything is queued, so the first samples already have the right volume and
    // pitch.
    TuneChannels();
    sound.channel->Queue(loaded.buffer);
  }
  audio->played.Raise({std::string(name), volume * volumeScale, pitch, IsLooping(sound)});
}

void AudioSource::StopClip() {
  std::erase_if(sounds, [](const Sound& sound) { return !sound.oneShot; });
}

double AudioSource::PositionNow(const Sound& sound) const {
  const double position = sound.position + (audio->clock.Elapsed() - settledAt) * pitch;
  // A looping 2 s clip that has run for 5 s is at 1 s.
  return IsLooping(sound) ? std::fmod(position, sound.length) : position;
}

void AudioSource::Settle() {
  for (Sound& sound : sounds) sound.position = PositionNow(sound);
  settledAt = audio->clock.Elapsed();
  std::erase_if(sounds, [](const Sound& sound) { return sound.position >= sound.length; });
}

void AudioSource::TuneChannels() {
  for (const Sound& sound : sounds) {
    if (sound.channel) sound.channel->Set(volume * sound.volumeScale, pitch, IsLooping(sound));
  }
}

}  // namespace orlimar
