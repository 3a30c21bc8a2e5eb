#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace orlimar {

class Audio;
class SoundChannel;

// Speech is mono, 16 bits a sample, at this rate.
inline constexpr int kVoiceSampleRate = 16'000;

// Plays speech as it arrives, and falls silent when it runs dry. Several streams mix.
class AudioStream {
 public:
  // What would make more than this wait is dropped, so that the delay cannot grow without end.
  static constexpr std::size_t kMaxQueuedSamples = kVoiceSampleRate;

  explicit AudioStream(Audio& audio);
  ~AudioStream();

  void Push(std::span<const std::int16_t> samples);
  // How many were pushed and are not yet heard. Without a sound card they drain with the clock.
  std::size_t QueuedSamples();
  void SetVolume(float volume);

 private:
  Audio& audio;
  std::unique_ptr<SoundChannel> channel;
  double dryAt = 0;
};

}  // namespace orlimar
