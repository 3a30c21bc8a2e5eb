#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_stream.hpp"
#include "platform/voice/jitter_buffer.hpp"

struct OpusDecoder;

namespace orlimar {

// Plays one participant's packets. Each has a stream of its own, and the streams mix.
class VoiceOutput {
 public:
  explicit VoiceOutput(Audio& audio);

  // A packet that is not exactly one frame of sound is dropped.
  void Receive(std::string_view packet, double now);
  void Update(double now);

 private:
  std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> decoder;
  JitterBuffer buffer;
  AudioStream stream;
};

}  // namespace orlimar
