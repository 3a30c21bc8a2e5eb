/*
 * Checks playback, streaming and microphone input against a clock moved by hand. In loopback
 * output the mix can be fetched with Listen, and the fixture's Hear advances the clock and fetches
 * the same span, so what is heard can be compared with what a source reports. With silent output
 * the tests go by the clock and the played signal.
 */
#include "engine/audio/audio.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>

#include "engine/audio/microphone.hpp"

namespace orlimar {
namespace {

using Samples = std::vector<std::int16_t>;
using testing::ElementsAre;

constexpr const char* kClip = "client_turn";

// Gives the loudest sample as a share of full scale, and 0 for no samples. Working in int keeps
// the absolute value of -32768 in range.
double Peak(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak / 32768.0;
}

Samples Tone(double seconds) {
  Samples samples(std::lround(seconds * kVoiceSampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // 8192 of 32768 makes the peak 0.25, which the stream test expects to hear.
    samples[i] = static_cast<std::int16_t>(8192 * std::sin(2 * std::numbers::pi * 400 * i / kVoiceSampleRate));
  }
  return samples;
}

class AudioTest : public testing::Test {
 protected:
  // Lets time pass, and gives the loudest level heard in it. A channel takes a moment to fade, which is left out.
  double Hear(double seconds) {
    clock.Advance(seconds);
    // The result must hold at least kLoopbackRate / 100 samples, or the cut that follows starts
    // past its end.
    const Samples heard = audio.Listen(seconds);
    return Peak(std::span(heard).subspan(Audio::kLoopbackRate / 100));
  }

  static constexpr double kSilence = 0.001;
  ManualClock clock;
  Audio audio{clock, AudioOutput::kLoopback};
  AudioSource source{audio};
  double length = audio.ClipLength(kClip);
};

TEST_F(AudioTest, OneShotsOverlapAtTheirVolumes) {
  audio.PlayOneShot(kClip);
  const double alone = Hear(1);
  EXPECT_GT(alone, 0.1);
  audio.PlayOneShot(kClip, 0.25f);
  audio.PlayOneShot(kClip, 0.5f);
  // Both shots start together and add up: 0.25 + 0.5 = 0.75.
  EXPECT_NEAR(Hear(1), 0.75 * alone, 0.01);
  EXPECT_LT(Hear(1), kSilence);
}

TEST_F(AudioTest, WhatIsHeardAgreesWithWhatASourceSays) {
  source.SetPitch(0.5f);
  source.Play(kClip);
  Hear(length);
  EXPECT_TRUE(source.IsPlaying());
  // At half pitch the clip lasts twice its length, so its second half sounds here and ends within
  // the extra 0.01 s.
  EXPECT_GT(Hear(length + 0.01), kSilence);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  Hear(5 * length);
  EXPECT_GT(Hear(2 * length), 0.1);
  source.SetVolume(0);
  Hear(0.05);
  EXPECT_LT(Hear(2 * length), kSilence);
  EXPECT_TRUE(source.IsPlaying());

  source.SetVolume(1);
  source.PlayOneShot(kClip);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Hear(2 * length), kSilence);
}

TEST_F(AudioTest, WithoutASoundCardSourcesKeepTimeAllTheSame) {
  Audio silent(clock, AudioOutput::kSilent);
  std::vector<PlayedSound> played;
  const Subscription listening = silent.played.Subscribe([&](const PlayedSound& sound) { played.push_back(sound); });
  AudioSource player(silent);
  player.Play("no_such_clip");
  EXPECT_FALSE(player.IsPlaying());

  player.SetVolume(0.5f);
  player.Play(kClip);
  EXPECT_EQ(player.Length(), length);
  clock.Advance(0.5 * length);
  player.SetPitch(2);
  // Half the clip is left, which at pitch 2 takes 0.25 of its length: still playing after 0.24,
  // over after 0.26.
  clock.Advance(0.24 * length);
  EXPECT_TRUE(player.IsPlaying());
  clock.Advance(0.02 * length);
  EXPECT_FALSE(player.IsPlaying());

  player.SetLoop(true);
  EXPECT_FALSE(player.IsPlaying());
  player.PlayOneShot(kClip, 0.5f);
  player.SetClip("wink");
  EXPECT_TRUE(player.IsPlaying());
  clock.Advance(length);
  EXPECT_FALSE(player.IsPlaying());
  // The one-shot's volume is multiplied by the source's, 0.5 * 0.5 = 0.25, and the clip that does
  // not exist is not reported.
  EXPECT_THAT(played, ElementsAre(PlayedSound{kClip, 0.5f}, PlayedSound{kClip, 0.25f, 2}));
}

TEST_F(AudioTest, AStreamPlaysWhatItIsGivenOnceAndResumesAfterRunningDry) {
  AudioStream stream(audio);
  for (int round = 0; round < 2; ++round) {
    stream.Push(Tone(0.1));
    stream.Push(Tone(0.1));
    EXPECT_NEAR(Hear(0.15), 0.25, 0.02);
    // Of the 0.2 s pushed in this round, 0.15 s have been heard.
    EXPECT_NEAR(stream.QueuedSamples(), 0.05 * kVoiceSampleRate, 5);
    Hear(0.06);
    EXPECT_LT(Hear(0.2), kSilence);
  }
  for (int i = 0; i < 30; ++i) stream.Push(Tone(0.1));
  EXPECT_EQ(stream.QueuedSamples(), AudioStream::kMaxQueuedSamples);
}

TEST_F(AudioTest, AMicrophoneGivesWholeFramesAsTimePasses) {
  Samples frame(kVoiceSampleRate / 50);
  Microphone microphone(audio);
  clock.Advance(0.05);
  EXPECT_FALSE(microphone.IsAvailable() || microphone.Read(frame));

  audio.microphoneSignal = [](double seconds) { return seconds < 0.02 ? 0.5f : 0.f; };
  // 0.05 s have passed, enough for two frames of 0.02 s but not for a third.
  ASSERT_TRUE(microphone.Read(frame));
  EXPECT_NEAR(Peak(frame), 0.5, 0.001);
  ASSERT_TRUE(microphone.Read(frame));
  EXPECT_EQ(Peak(frame), 0);
  EXPECT_FALSE(microphone.Read(frame));
}

TEST_F(AudioTest, EveryClipIsItsOwnAudibleUnclippedAndEndsQuietly) {
  std::set<std::string> contents;
  for (const auto& file : std::filesystem::directory_iterator(AssetFolder() / "sound")) {
    if (file.path().extension() != ".ogg") continue;
    SCOPED_TRACE(file.path());
    // The insertion reports false if another file has the same bytes.
    EXPECT_TRUE(contents.insert(ReadFile(file).value()).second);
    source.Play(file.path().stem().string());
    const Samples heard = audio.Listen(source.Length());
    ASSERT_GT(Peak(heard), 0.1);
    EXPECT_LT(Peak(heard), 0.8);
    EXPECT_LT(Peak(std::span(heard).last(Audio::kLoopbackRate / 200)), 0.01);
  }
  EXPECT_FALSE(contents.empty());
}

}  // namespace
}  // namespace orlimar
