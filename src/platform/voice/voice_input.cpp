/*
 * Pulls microphone frames one at a time, encodes each with Opus, and adds it to a loudness sum
 * that carries over between calls until enough frames make a reading.
 */
#include "platform/voice/voice_input.hpp"

#include <opus.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace orlimar {
namespace {

static_assert(kVoiceSampleRate == voice::kSampleRate);

constexpr int kBitsPerSecond = 24'000;
constexpr int kComplexity = 5;
constexpr int kFramesPerReading = 5;
constexpr double kFullScale = 32'768;
// Energy is linear in decibels, from this level, a quiet room's, up to full scale.
constexpr double kQuietDecibels = -45;
constexpr double kEnergySteps = 50;

}  // namespace

VoiceInput::VoiceInput(Audio& audio)
    : microphone(audio),
      encoder(opus_encoder_create(voice::kSampleRate, 1, OPUS_APPLICATION_VOIP, nullptr), opus_encoder_destroy) {
  if (!encoder) throw std::bad_alloc();
  opus_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(kBitsPerSecond));
  opus_encoder_ctl(encoder.get(), OPUS_SET_COMPLEXITY(kComplexity));
}

std::optional<VoiceInput::Captured> VoiceInput::Take() {
  VoiceFrame frame;
  if (!microphone.Read(frame)) return std::nullopt;
  std::array<unsigned char, voice::kLongestPacket> bytes;
  const int size = opus_encode(encoder.get(), frame.data(), frame.size(), bytes.data(), bytes.size());
  // Opus reports failure as a negative size; raising it to 0 gives an empty packet, and the frame
  // still counts towards the loudness.
  return Captured{std::string(bytes.begin(), bytes.begin() + std::max(size, 0)), Measure(frame)};
}

std::optional<double> VoiceInput::Measure(const VoiceFrame& frame) {
  for (const std::int16_t sample : frame) sumOfSquares += (sample / kFullScale) * (sample / kFullScale);
  if (++framesMeasured < kFramesPerReading) return std::nullopt;
  // Both exchanges zero the totals, so the next reading starts afresh.
  const double power = std::exchange(sumOfSquares, 0) / (std::exchange(framesMeasured, 0) * frame.size());
  // A mean power of 0.01 is -20 dB: 1 - 20/45 is about 0.556, which rounds to 0.56 in steps of
  // 0.02. Zero power has no logarithm and reads 0.
  const double energy = power > 0 ? 1 - 10 * std::log10(power) / kQuietDecibels : 0;
  return std::round(std::clamp(energy, 0.0, 1.0) * kEnergySteps) / kEnergySteps;
}

}  // namespace orlimar
