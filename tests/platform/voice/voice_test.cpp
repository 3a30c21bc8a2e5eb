/*
 * Runs voice clients in a simulated room and judges them by the sound they play and the notices
 * they raise. Each Talker ties one client to its own audio and, on every world frame, updates the
 * client before collecting what can be heard. The tests set tones and join a channel, let the
 * world's time pass, then measure a tone or compare the drained notices. Playout leaves the
 * clients aside and drives a JitterBuffer tick by tick.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/audio/audio.hpp"
#include "platform/rooms/room_world.hpp"
#include "platform/voice/voice_client.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kLowTone = 440;
constexpr double kHighTone = 1000;

// The amplitude of one frequency in the sound, from 0 to 1.
double LevelOf(double hertz, const std::vector<std::int16_t>& sound) {
  double sine = 0;
  double cosine = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double angle = 2 * std::numbers::pi * hertz * i / Audio::kLoopbackRate;
    sine += sound[i] * std::sin(angle), cosine += sound[i] * std::cos(angle);
  }
  // Using both sine and cosine makes the result independent of phase. A tone of amplitude 0.3
  // averages to about 0.15 here, and the factor 2 restores 0.3. An empty sound gives 0/0, a NaN
  // that fails both EXPECT_LT and EXPECT_GT.
  return 2 * std::hypot(sine, cosine) / sound.size() / 32768;
}

// The constructor logs in and settles, so login notices are already waiting when it returns. The
// handlers hold `this`, so a Talker must stay where it was built, and `voice` follows `audio`
// because it is constructed from it.
struct Talker : Tracked {
  Talker(RoomWorld& world, Guest& guest, AudioOutput output = AudioOutput::kLoopback)
      : account("account-" + guest.id), audio(world.clock, output), voice(world.connector, world.clock, guest, audio) {
    world.frame.Connect(*this, [this] {
      voice.Update();
      std::ranges::copy(audio.Listen(RoomWorld::kFrame), std::back_inserter(sound));
    });
    voice.loginStateChanged.Connect(*this, [this](auto state) { Note("state {}", static_cast<int>(state)); });
    voice.audioStateChanged.Connect(*this, [this](bool on) { Note("audio {}", on); });
    voice.participantAdded.Connect(*this, [this](auto& who) { Note("added {} {}", who.displayName, who.isSelf); });
    voice.participantRemoved.Connect(*this, [this](auto& who) { Note("removed {}", who.displayName); });
    voice.speechDetectedChanged.Connect(*this,
                                        [this](auto& who) { Note("{} {}", who.displayName, who.SpeechDetected()); });
    voice.Login(account, guest.id, NoteFailure());
    world.Settle();
  }

  void Join(const std::string& channel = "ROOM") { voice.JoinChannel({channel}, NoteFailure()); }
  void Hum(double hertz) {
    audio.microphoneSignal = [hertz](double time) { return 0.3 * std::sin(2 * std::numbers::pi * hertz * time); };
  }
  std::vector<std::string> Notices() { return std::exchange(notices, {}); }

  void Note(std::string_view format, const auto&... args) {
    notices.push_back(fmt::format(fmt::runtime(format), args...));
  }
  VoiceClient::Done NoteFailure() {
    return [this](const std::optional<std::string>& error) {
      if (error) notices.push_back(*error);
    };
  }

  std::string account;
  Audio audio;
  VoiceClient voice;
  std::vector<std::int16_t> sound;
  std::vector<std::string> notices;
};

class Voice : public testing::Test, public RoomWorld {
 protected:
  // What the talker hears once any change has got through.
  const std::vector<std::int16_t>& SoundAt(Talker& talker) {
    // The first wait lets a change reach the listener, and its sound is thrown away; the second
    // records the settled state. The returned reference is to the live buffer, which grows with
    // later frames.
    Wait(0.3);
    talker.sound.clear();
    Wait(0.2);
    return talker.sound;
  }

  // The order matters: Gather runs on the finished RoomWorld base, and both talkers dereference
  // entries of `party`.
  std::array<Guest*, 3> party = Gather<3>();
  Talker ann{*this, *party[0]};
  Talker bob{*this, *party[1]};
};

TEST_F(Voice, TonesAreHeardByTheOthersMixedAndNotByTheSpeaker) {
  Talker cat(*this, *party[2]);
  ann.Hum(kLowTone);
  bob.Hum(kHighTone);
  for (Talker* talker : {&ann, &bob, &cat}) talker->Join();

  EXPECT_GT(LevelOf(kLowTone, SoundAt(cat)), 0.1);
  EXPECT_GT(LevelOf(kHighTone, SoundAt(cat)), 0.1);
  EXPECT_LT(LevelOf(kLowTone, SoundAt(ann)), 0.01);
}

TEST_F(Voice, EachKindOfMuteSilencesTheToneUntilItIsLifted) {
  ann.Hum(kLowTone);
  ann.Join();
  bob.Join();
  Wait(0.2);
  // The first two act at the speaker and the last two at the listener, yet all are measured at
  // bob. They share one session, so each has to be lifted before the next is tried.
  const std::vector<std::function<void(bool)>> mutes{
      [&](bool on) { ann.voice.SetMicrophoneMuted(on); }, [&](bool on) { ann.voice.SetInBackground(on); },
      [&](bool on) { bob.voice.SetSpeakerMuted(on); }, [&](bool on) { bob.voice.SetLocalMute(ann.account, on); }};
  for (const auto& mute : mutes) {
    mute(true);
    EXPECT_LT(LevelOf(kLowTone, SoundAt(bob)), 0.001);
    mute(false);
    EXPECT_GT(LevelOf(kLowTone, SoundAt(bob)), 0.1);
  }
}

TEST_F(Voice, EverybodyIsToldWhoIsThereAndWhoSpeaks) {
  ann.Hum(kLowTone);
  ann.Join();
  Wait(0.3);
  bob.Join();
  Wait(0.3);
  // The wait before bob joins lets ann's own speech be noticed first, so her "P1 true" precedes
  // his arrival.
  EXPECT_THAT(ann.Notices(),
              ElementsAre("state 2", "state 1", "audio true", "added P1 true", "P1 true", "added P2 false"));
  EXPECT_THAT(bob.Notices(),
              ElementsAre("state 2", "state 1", "audio true", "added P2 true", "added P1 false", "P1 true"));

  ann.voice.SetMicrophoneMuted(true);
  Wait(0.1);
  EXPECT_THAT(ann.Notices(), ElementsAre("P1 false"));
  ann.voice.SetMicrophoneMuted(false);
  Wait(0.3);
  ann.voice.Logout();
  Settle();
  EXPECT_THAT(bob.Notices(), ElementsAre("P1 false", "P1 true", "P1 false", "removed P1"));

  connector.SetEnabled(false);
  Settle();
  EXPECT_THAT(bob.Notices(), ElementsAre("audio false", "removed P2", "state 0"));
}

TEST_F(Voice, OnlyMembersOfTheRoomGetInAndNobodyTakesAnothersAccount) {
  Talker outsider(*this, Arrive(), AudioOutput::kSilent);
  EXPECT_THAT(outsider.Notices(), ElementsAre("state 2", "state 0", "no access token was given"));

  Talker neighbour(*this, *Gather<1>(kHazariRoom, "NEXT DOOR")[0], AudioOutput::kSilent);
  neighbour.Notices();
  neighbour.Join("ROOM");
  Settle();
  EXPECT_THAT(neighbour.Notices(), ElementsAre("no access token was given"));

  bob.voice.Login(ann.account, "P1");
  Settle();
  EXPECT_EQ(bob.voice.LoginState(), VoiceLoginState::kLoggedOut);
  EXPECT_EQ(ann.voice.LoginState(), VoiceLoginState::kLoggedIn);
}

TEST_F(Voice, JoiningAgainStartsAfresh) {
  ann.Join();
  bob.Join();
  Settle();
  // The second join starts before the first has settled, and neither may leave a duplicate: both
  // sides still count two.
  bob.Join();
  bob.Join();
  Settle();
  EXPECT_EQ(ann.voice.Participants().size(), 2);
  EXPECT_EQ(bob.voice.Participants().size(), 2);
  bob.voice.LeaveChannel();
  EXPECT_THAT(bob.voice.Participants(), IsEmpty());
}

// Plays a frame for every 20 ms, each arriving `lateness(frame)` frames late but in order.
struct Playout {
  explicit Playout(const std::function<int(int)>& lateness) {
    JitterBuffer buffer;
    int next = 0;
    int queued = 0;
    for (int tick = 0; tick < 500; ++tick) {
      const double now = tick * voice::kFrameSeconds;
      // Arrival stops at the first frame not yet due, so one late frame holds back those behind
      // it. With frame 100 late by 100 ticks, frames 100 to 200 all arrive at tick 200.
      for (; next + lateness(next) <= tick; ++next) buffer.Push({static_cast<std::int16_t>(next)}, now);
      for (const VoiceFrame& frame : buffer.Release(queued * voice::kFrameSeconds, now)) {
        // A frame carries its own number and plays once those queued ahead are done: frame 0
        // released at tick 2 into an empty queue is 2 behind.
        framesBehind = tick + queued++ - frame[0];
      }
      queued > 0 ? --queued : lastGap = tick;
    }
  }
  int framesBehind = 0;
  int lastGap = 0;
};

TEST(JitterBuffer, SmoothsUnevenArrivalAndCatchesUpAfterAStall) {
  const Playout even([](int) { return 0; });
  EXPECT_EQ(even.framesBehind, 2);
  EXPECT_LT(even.lastGap, 3);

  const Playout uneven([](int frame) { return frame % 10 == 9 ? 4 : 0; });
  EXPECT_LT(uneven.lastGap, 50);

  // Since one frame plays per tick, the backlog after the stall can be made up just by skipping
  // frames.
  const Playout stalled([](int frame) { return frame == 100 ? 100 : 0; });
  EXPECT_LE(stalled.framesBehind, 3);
}

}  // namespace
}  // namespace orlimar
