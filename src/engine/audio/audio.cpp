/*
 * Opens the sound card that the chosen output calls for and loads clips on first use into a cache
 * by name. A clip's length comes from its file even without a card; only its samples are then left
 * out.
 */
#include "engine/audio/audio.hpp"

#include <sndfile.h>

#include <cmath>

#include "base/log.hpp"
#include "engine/audio/sound_card.hpp"

namespace orlimar {

Audio::Audio(const Clock& clock, AudioOutput output, std::filesystem::path clipFolder)
    : clock(clock), output(output), clipFolder(std::move(clipFolder)) {
  if (output == AudioOutput::kSilent) return;
  card = output == AudioOutput::kLoopback ? SoundCard::OpenLoopback(kLoopbackRate) : SoundCard::OpenDefault();
  if (!card) LogInfo("There is no sound card; going on in silence");
}

void Audio::SetInBackground(bool inBackground) {
  if (card && output == AudioOutput::kSoundCard) card->SetPaused(inBackground);
}

std::vector<std::int16_t> Audio::Listen(double seconds) {
  if (!card || output != AudioOutput::kLoopback) return {};
  return card->Render(std::lround(seconds * kLoopbackRate));
}

const Audio::Clip& Audio::GetClip(std::string_view name) {
  auto found = clips.find(name);
  // A failed read is cached as an empty clip, so the file is not tried again. Map entries stay
  // put, so the returned reference survives later insertions.
  if (found == clips.end()) found = clips.emplace(name, ReadClip(clipFolder / (std::string(name) + ".ogg"))).first;
  return found->second;
}

Audio::Clip Audio::ReadClip(const std::filesystem::path& file) const {
  SF_INFO format{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_READ, &format), sf_close);
  // A frame count of SF_COUNT_MAX means the length is unknown, so no buffer could be sized from
  // it.
  if (!sound || format.channels != 1 || format.frames == SF_COUNT_MAX) {
    LogError("The sound clip {} is missing, damaged or not mono", file.string());
    return {};
  }
  Clip clip{.seconds = static_cast<float>(format.frames) / static_cast<float>(format.samplerate)};
  if (card) {
    std::vector<std::int16_t> samples(format.frames);
    // Fewer samples may be read than the header promises; the rest is cut off.
    samples.resize(sf_read_short(sound.get(), samples.data(), format.frames));
    clip.buffer = std::make_shared<SoundBuffer>(card, samples, format.samplerate);
  }
  return clip;
}

}  // namespace orlimar
