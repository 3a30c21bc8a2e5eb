// The sound of another player, as the relay hands it over: packets to decode and even out. The input is a list of
// packets, each after a byte that gives its length; a frame's time passes after each.
#include <cstdint>
#include <string_view>

#include "base/clock.hpp"
#include "engine/audio/audio.hpp"
#include "platform/voice/voice_output.hpp"

using namespace orlimar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ManualClock clock;
  static Audio audio(clock, AudioOutput::kSilent);
  VoiceOutput output(audio);
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  double now = 0;
  while (!rest.empty()) {
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(rest[0]), rest.size() - 1);
    output.Receive(rest.substr(1, length), now);
    rest.remove_prefix(1 + length);
    now += voice::kFrameSeconds;
    output.Update(now);
  }
  output.Update(now + 1);
  return 0;
}
