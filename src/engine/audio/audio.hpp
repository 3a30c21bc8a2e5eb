#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.hpp"
#include "base/files.hpp"
#include "base/signal.hpp"
#include "engine/audio/audio_source.hpp"

namespace orlimar {

class SoundBuffer;
class SoundCard;

enum class AudioOutput {
  kSoundCard,  // and silence if the machine has none
  kSilent,     // opens no device
  kLoopback,   // for tests that call Listen
};

struct PlayedSound {
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool operator==(const PlayedSound&) const = default;
};

// The app's sound. A clip is named after its file: "card_deal" is assets/sound/card_deal.ogg, read when first used.
// What plays and for how long follows the clock alone, so the app behaves the same with or without a sound card. For
// the main loop only; sources, streams and microphones must not be used once it is gone.
class Audio {
 public:
  static constexpr int kLoopbackRate = 48'000;

  Audio(const Clock& clock, AudioOutput output, std::filesystem::path clipFolder = AssetFolder() / "sound");

  // Plays the clip over whatever else is playing. To stop, loop or tune one, use an AudioSource.
  void PlayOneShot(std::string_view clip, float volume = 1) { oneShots.PlayOneShot(clip, volume); }
  // In seconds. A missing clip is logged as an error, once; it has length 0 and never plays.
  float ClipLength(std::string_view clip) { return GetClip(clip).seconds; }

  // In the background nothing is heard and the sound card rests.
  void SetInBackground(bool inBackground);
  // The next stretch of what the loopback output plays, mono at kLoopbackRate. Empty with any other output.
  std::vector<std::int16_t> Listen(double seconds);

  Signal<const PlayedSound&> played;
  // What any AudioStream was given to play.
  Signal<std::span<const std::int16_t>> streamed;
  // If set, microphones hear this and no device: a level from -1 to 1 at a time on the clock.
  std::function<float(double seconds)> microphoneSignal;

 private:
  friend class AudioSource;
  friend class AudioStream;
  friend class Microphone;

  struct Clip {
    float seconds = 0;
    std::shared_ptr<const SoundBuffer> buffer;  // null without a card
  };
  const Clip& GetClip(std::string_view name);
  Clip ReadClip(const std::filesystem::path& file) const;

  const Clock& clock;
  AudioOutput output;
  std::filesystem::path clipFolder;
  std::shared_ptr<SoundCard> card;
  std::map<std::string, Clip, std::less<>> clips;
  AudioSource oneShots{*this};
};

}  // namespace orlimar
