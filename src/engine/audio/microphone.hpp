#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_stream.hpp"

namespace orlimar {

// Records speech at kVoiceSampleRate for as long as it exists. With no device it hears nothing.
class Microphone {
 public:
  explicit Microphone(Audio& audio);
  ~Microphone();

  bool IsAvailable() const;
  // Fills `frame` with the oldest samples not read yet. False, and nothing is taken, while there are too few.
  bool Read(std::span<std::int16_t> frame);

 private:
  struct Capture;

  bool ReadSignal(std::span<std::int16_t> frame);
  std::int64_t SamplesOnClock() const;

  Audio& audio;
  std::unique_ptr<Capture> capture;
  std::int64_t nextSample;  // of the test signal
};

}  // namespace orlimar
