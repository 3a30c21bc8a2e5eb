#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orlimar {

class Audio;
class SoundChannel;

// One player: it plays its own clip, and any number of one-shots over that. All of them end with it.
class AudioSource {
 public:
  explicit AudioSource(Audio& audio) : audio(&audio) {}
  AudioSource(AudioSource&&) = default;
  AudioSource& operator=(AudioSource&&) = default;

  // The clip that Play plays. Choosing another stops the one that is playing.
  void SetClip(std::string_view name);
  const std::string& Clip() const { return clip; }
  // Of the clip, in seconds at pitch 1.
  float Length() const;

  // Starts the clip from its beginning, also when it is playing. Nothing happens without a clip.
  void Play();
  void Play(std::string_view name);
  // Interrupts nothing. It is heard at `volumeScale` times the source's volume.
  void PlayOneShot(std::string_view name, float volumeScale = 1);
  // Both include the one-shots.
  void Stop() { sounds.clear(); }
  bool IsPlaying() const;

  // These also change what is playing. Volume is 0 to 1; pitch 2 is an octave up in half the time.
  void SetVolume(float value);
  void SetPitch(float value);
  void SetLoop(bool value);
  float Volume() const { return volume; }
  float Pitch() const { return pitch; }
  bool Loops() const { return loop; }

 private:
  struct Sound {
    bool oneShot;
    float volumeScale;
    double length;
    double position = 0;  // in the clip, at the time `settledAt`
    std::shared_ptr<SoundChannel> channel;
  };

  void Start(std::string_view name, bool oneShot, float volumeScale);
  void StopClip();
  bool IsLooping(const Sound& sound) const { return loop && !sound.oneShot; }
  double PositionNow(const Sound& sound) const;
  // Brings the positions up to date and forgets what has ended.
  void Settle();
  void TuneChannels();

  Audio* audio;
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  std::vector<Sound> sounds;
  double settledAt = 0;
};

}  // namespace orlimar
