/*
 * Queues speech on a sound channel if there is a card. Without one it only keeps dryAt, the clock
 * time at which the speech would run out, so a backlog is reported and limited either way.
 */
#include "engine/audio/audio_stream.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/audio/sound_card.hpp"

namespace orlimar {

AudioStream::AudioStream(Audio& audio)
    : audio(audio), channel(audio.card ? std::make_unique<SoundChannel>(audio.card) : nullptr) {}

AudioStream::~AudioStream() = default;

void AudioStream::Push(std::span<const std::int16_t> samples) {
  if (samples.empty() || QueuedSamples() + samples.size() > kMaxQueuedSamples) return;
  // Speech after a gap counts from now: with dryAt 3, pushing 8000 samples at 5 s gives 5.5.
  dryAt = std::max(dryAt, audio.clock.Elapsed()) + static_cast<double>(samples.size()) / kVoiceSampleRate;
  if (channel) channel->Queue(std::make_shared<SoundBuffer>(audio.card, samples, kVoiceSampleRate));
  audio.streamed.Raise(samples);
}

std::size_t AudioStream::QueuedSamples() {
  if (channel) return channel->SamplesLeft();
  return std::lround(std::max(0.0, dryAt - audio.clock.Elapsed()) * kVoiceSampleRate);
}

void AudioStream::SetVolume(float volume) {
  if (channel) channel->Set(std::clamp(volume, 0.f, 1.f), 1, false);
}

}  // namespace orlimar
