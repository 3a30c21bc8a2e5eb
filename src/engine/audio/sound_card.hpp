#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

// The thin layer over OpenAL that the rest of this folder stands on. Everything in it is mono, 16 bits a sample.
namespace orlimar {

class SoundCard {
 public:
  struct Handles;

  // Null if the machine has none.
  static std::shared_ptr<SoundCard> OpenDefault();
  // Plays to nobody: Render gives what would have been heard.
  static std::shared_ptr<SoundCard> OpenLoopback(int sampleRate);

  explicit SoundCard(std::unique_ptr<Handles> handles);
  ~SoundCard();

  std::vector<std::int16_t> Render(std::size_t count);
  // A paused card mixes nothing.
  void SetPaused(bool paused);
  // OpenAL's calls go to the card that was selected last.
  void Select() const;

 private:
  std::unique_ptr<Handles> handles;
};

// Samples that a card holds.
class SoundBuffer {
 public:
  SoundBuffer(std::shared_ptr<SoundCard> card, std::span<const std::int16_t> samples, int sampleRate);
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer();

 private:
  friend class SoundChannel;

  std::shared_ptr<SoundCard> card;
  std::size_t sampleCount;
  unsigned name = 0;
};

// Plays buffers one after another, until it is destroyed. Silent if the card has no channel left.
class SoundChannel {
 public:
  explicit SoundChannel(std::shared_ptr<SoundCard> card);
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;
  ~SoundChannel();

  void Set(float gain, float pitch, bool loop);
  // Plays the buffer after those that wait, or at once.
  void Queue(std::shared_ptr<const SoundBuffer> buffer);
  std::size_t SamplesLeft();

 private:
  void DropPlayed();

  std::shared_ptr<SoundCard> card;
  std::deque<std::shared_ptr<const SoundBuffer>> queued;
  unsigned name = 0;
};

}  // namespace orlimar
