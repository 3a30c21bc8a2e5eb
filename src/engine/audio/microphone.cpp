/*
 * Hands out speech in whole frames, taken from an OpenAL capture device or from a signal function
 * sampled along the clock. The signal comes first: while there is one, no device is opened, and
 * Read does not look at it.
 */
#include "engine/audio/microphone.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.hpp"
#include "engine/audio/audio.hpp"

namespace orlimar {

// Older speech that nobody has read is lost.
constexpr int kKeptSamples = kVoiceSampleRate / 2;

struct Microphone::Capture {
  std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> device{
      alcCaptureOpenDevice(nullptr, kVoiceSampleRate, AL_FORMAT_MONO16, kKeptSamples), alcCaptureCloseDevice};
};

Microphone::Microphone(Audio& audio) : audio(audio), nextSample(SamplesOnClock()) {
  if (audio.output != AudioOutput::kSoundCard || audio.microphoneSignal) return;
  capture = std::make_unique<Capture>();
  if (capture->device) {
    alcCaptureStart(capture->device.get());
  } else {
    LogInfo("There is no microphone");
    capture.reset();
  }
}

Microphone::~Microphone() {
  // Recording stops here, before the capture member closes the device.
  if (capture) alcCaptureStop(capture->device.get());
}

bool Microphone::IsAvailable() const { return capture || audio.microphoneSignal; }

bool Microphone::Read(std::span<std::int16_t> frame) {
  if (audio.microphoneSignal) return ReadSignal(frame);
  if (!capture) return false;
  ALCint ready = 0;
  alcGetIntegerv(capture->device.get(), ALC_CAPTURE_SAMPLES, 1, &ready);
  // Samples that are too few for a frame stay in the device and count towards the next call.
  if (ready < std::ssize(frame)) return false;
  alcCaptureSamples(capture->device.get(), frame.data(), static_cast<ALCsizei>(frame.size()));
  return true;
}

bool Microphone::ReadSignal(std::span<std::int16_t> frame) {
  const std::int64_t recorded = SamplesOnClock();
  // Skips what is more than half a second old: with 20000 samples recorded and nextSample at 5000,
  // reading goes on from 12000.
  nextSample = std::max(nextSample, recorded - kKeptSamples);
  if (recorded - nextSample < std::ssize(frame)) return false;
  for (std::int16_t& sample : frame) {
    const float level = audio.microphoneSignal(static_cast<double>(nextSample++) / kVoiceSampleRate);
    // Clamped first, since a level beyond 1 would not fit in 16 bits.
    sample = static_cast<std::int16_t>(std::clamp(level, -1.f, 1.f) * std::numeric_limits<std::int16_t>::max());
  }
  return true;
}

std::int64_t Microphone::SamplesOnClock() const { return std::llround(audio.clock.Elapsed() * kVoiceSampleRate); }

}  // namespace orlimar
