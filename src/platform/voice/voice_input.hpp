#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/microphone.hpp"
#include "platform/voice/jitter_buffer.hpp"

struct OpusEncoder;

namespace orlimar {

// The open microphone, as packets to send.
class VoiceInput {
 public:
  struct Captured {
    // Empty if the frame could not be encoded.
    std::string packet;
    // Ten times a second: how loud it has been since the last reading, from 0 to 1.
    std::optional<double> energy;
  };

  explicit VoiceInput(Audio& audio);

  // The oldest frame not taken yet, if a whole one is there.
  std::optional<Captured> Take();

 private:
  std::optional<double> Measure(const VoiceFrame& frame);

  Microphone microphone;
  std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> encoder;
  double sumOfSquares = 0;
  int framesMeasured = 0;
};

}  // namespace orlimar
