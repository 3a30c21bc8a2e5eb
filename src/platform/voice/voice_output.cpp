/*
 * Decodes one participant's Opus packets into a jitter buffer as they arrive; Update then moves
 * the frames it releases into the playing stream.
 */
#include "platform/voice/voice_output.hpp"

#include <opus.h>

#include <new>

namespace orlimar {

VoiceOutput::VoiceOutput(Audio& audio)
    : decoder(opus_decoder_create(voice::kSampleRate, 1, nullptr), opus_decoder_destroy), stream(audio) {
  if (!decoder) throw std::bad_alloc();
}

void VoiceOutput::Receive(std::string_view packet, double now) {
  VoiceFrame frame;
  const auto* bytes = reinterpret_cast<const unsigned char*>(packet.data());
  const int samples = opus_decode(decoder.get(), bytes, packet.size(), frame.data(), frame.size(), 0);
  // Opus returns a negative number when decoding fails, so this one test drops errors as well as
  // odd lengths.
  if (samples == voice::kFrameSamples) buffer.Push(frame, now);
}

void VoiceOutput::Update(double now) {
  const double queuedSeconds = static_cast<double>(stream.QueuedSamples()) / voice::kSampleRate;
  for (const VoiceFrame& frame : buffer.Release(queuedSeconds, now)) stream.Push(frame);
}

}  // namespace orlimar
