/*
 * Wraps an OpenAL device and its context, the buffers that hold samples and the sources that play
 * them. Buffers and channels share ownership of their card, so it outlives them, and they select
 * it before they call OpenAL. A channel also shares its queued buffers and lets go of them once
 * they have been played.
 */
#include "engine/audio/sound_card.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace orlimar {

// Members are destroyed in reverse order, so the context goes before its device, as OpenAL
// requires.
struct SoundCard::Handles {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

namespace {

// Owns the device from the start, so it is closed again if no context can be made. The result is
// then null.
std::shared_ptr<SoundCard> Open(ALCdevice* device, const ALCint* attributes) {
  auto handles = std::make_unique<SoundCard::Handles>();
  handles->device.reset(device);
  if (device) handles->context.reset(alcCreateContext(device, attributes));
  return handles->context ? std::make_shared<SoundCard>(std::move(handles)) : nullptr;
}

ALint SourceValue(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

std::shared_ptr<SoundCard> SoundCard::OpenDefault() { return Open(alcOpenDevice(nullptr), nullptr); }

std::shared_ptr<SoundCard> SoundCard::OpenLoopback(int sampleRate) {
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, sampleRate, 0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundCard::SoundCard(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

// The context must not be current when it is destroyed; the handles go after this body.
SoundCard::~SoundCard() { alcMakeContextCurrent(nullptr); }

std::vector<std::int16_t> SoundCard::Render(std::size_t count) {
  std::vector<std::int16_t> samples(count);
  // OpenAL counts frames here, and in mono a frame is one sample, so the vector is filled exactly.
  alcRenderSamplesSOFT(handles->device.get(), samples.data(), static_cast<ALCsizei>(count));
  return samples;
}

void SoundCard::SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles->device.get()); }

void SoundCard::Select() const { alcMakeContextCurrent(handles->context.get()); }

SoundBuffer::SoundBuffer(std::shared_ptr<SoundCard> soundCard, std::span<const std::int16_t> samples, int sampleRate)
    : card(std::move(soundCard)), sampleCount(samples.size()) {
  card->Select();
  alGenBuffers(1, &name);
  alBufferData(name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

SoundBuffer::~SoundBuffer() {
  card->Select();
  alDeleteBuffers(1, &name);
}

SoundChannel::SoundChannel(std::shared_ptr<SoundCard> soundCard) : card(std::move(soundCard)) {
  card->Select();
  alGenSources(1, &name);
}

SoundChannel::~SoundChannel() {
  card->Select();
  // Deleting the source detaches its buffers. OpenAL refuses to delete a buffer in use, so this
  // comes before `queued` lets go of them.
  if (name) alDeleteSources(1, &name);
}

void SoundChannel::Set(float gain, float pitch, bool loop) {
  if (!name) return;
  card->Select();
  alSourcef(name, AL_GAIN, gain);
  alSourcef(name, AL_PITCH, pitch);
  alSourcei(name, AL_LOOPING, loop);
}

void SoundChannel::Queue(std::shared_ptr<const SoundBuffer> buffer) {
  if (!name) return;
  card->Select();
  // Asked first: a source that has stopped would play its old buffers again unless all of them are dropped.
  const bool playing = SourceValue(name, AL_SOURCE_STATE) == AL_PLAYING;
  DropPlayed();
  alSourceQueueBuffers(name, 1, &buffer->name);
  queued.push_back(std::move(buffer));
  // A source that ran dry has stopped, and queueing alone does not start it again.
  if (!playing) alSourcePlay(name);
}

std::size_t SoundChannel::SamplesLeft() {
  if (!name) return 0;
  card->Select();
  DropPlayed();
  std::size_t total = 0;
  for (const auto& buffer : queued) total += buffer->sampleCount;
  // The offset counts from the first buffer still queued: two buffers of 1600 at offset 400 leave
  // 2800. The cap keeps the unsigned result from wrapping.
  return total - std::min<std::size_t>(total, SourceValue(name, AL_SAMPLE_OFFSET));
}

// OpenAL gives buffers back in the order they were queued, so the front of `queued` matches each
// one.
void SoundChannel::DropPlayed() {
  for (int played = SourceValue(name, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(name, 1, &buffer);
    queued.pop_front();
  }
}

}  // namespace orlimar
