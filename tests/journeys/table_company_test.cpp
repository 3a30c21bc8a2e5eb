/*
 * Journeys at an online table where the app sits with a second client, Mitu, whose room messages,
 * account and voice the test drives directly. Meet seats both and returns once the app may play;
 * the tests then act on one side and check what the other hears, what the screen shows and what
 * the server holds. Seats are numbered by the room and places by the screen, so a message about
 * seat 0 is checked at place 3. The last tests arrange the table without Meet, or set the device
 * first, to see when the voice login must not happen or not last.
 */
#include <cmath>

#include "account/profile/player_profile.hpp"
#include "engine/audio/audio.hpp"
#include "kit/table/table_backdrop.hpp"
#include "platform/device/device.hpp"
#include "platform/voice/voice_client.hpp"
#include "support/online_table_fixture.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;

// Two people at a table. Mitu has seat 0, which the app, in seat 1, shows on its left.
class TableCompany : public OnlineTableTest {
 protected:
  // Places count from the app's own seat: seat 1 is at place 0 and seat 0 at place 3. Room
  // messages take seats, while AtSeat takes places.
  static constexpr int kMitusPlace = 3;

  void TearDown() override {
    // Her voice runs on the driver's clock and her room client, so it goes before the base
    // fixture's teardown instead of living on until the destructor.
    mitusVoice.reset();
    OnlineTableTest::TearDown();
  }

  // The numbers sent here are read back later: 4 likes become 5 after a like, and 9 wins show in
  // her panel. Both messages go out before the table starts.
  void Meet(GameType game = GameType::HAZARI) {
    Gather(game, 2, 1);
    OpenTable();
    Mitu().rooms.Send(calls::PlayerProfileSync{.seat = 0, .playerName = "Mitu Akter", .profilePic = "7"});
    Mitu().rooms.Send(calls::PlayerInfoSync{.playerLikeCount = 4, .matchWinCount = 9, .playfabId = MitusId()});
    Mitu().StartTable();
    Await(10, [&] { return driver->CanTap("play"); });
  }
  // Needs Gather to have run first, since the front of an empty container is undefined.
  TableMate& Mitu() { return mates.front(); }
  std::string MitusId() { return Mitu().account.PlayerId(); }

  // The message type follows from the vector's element type. The handler keeps a reference, so the
  // vector must live as long as messages can still come in.
  template <typename Call>
  void Record(std::vector<Call>& heard) {
    Mitu().rooms.On<Call>(Mitu(), [&heard](const Call& call) { heard.push_back(call); });
  }
  void OpenInfo(int place) {
    driver->Tap(AtSeat(place, "profile_button"));
    driver->Wait(0.6);
  }
  void CloseInfo() {
    driver->PressKey(Key::kEscape);
    driver->Wait(0.5);
  }
  // No face gives an empty string, so joining the texts of two places and comparing with "" checks
  // both at once.
  std::string EmoteAt(int place) {
    Node* face = driver->Get("emotes_" + std::to_string(place)).Find("face");
    return face ? *face->ShownText() : "";
  }

  // Her own audio keeps her microphone apart from the app's. It is declared before the client
  // because the client is built with it, and members are built in order and destroyed in reverse.
  struct Voice : Tracked {
    Voice(Driver& driver, RoomClient& rooms)
        : audio(driver.clock, AudioOutput::kSilent), client(*driver.app.online.connector, driver.clock, rooms, audio) {
      audio.microphoneSignal = [](double time) { return 0.4f * static_cast<float>(std::sin(2000 * time)); };
      // She is outside the app, so her client is updated here, once at the end of each of the
      // app's frames.
      driver.app.stage.frameEnded.Connect(*this, [this] { client.Update(); });
    }
    Audio audio;
    VoiceClient client;
  };

  // She talks without a pause from then on.
  VoiceClient& MituJoinsTheChannel() {
    VoiceClient& voice = mitusVoice.emplace(*driver, Mitu().rooms).client;
    // The channel is joined from the login's answer, not right after the request. The wait below
    // is on the app's client, so on return the app already sees her as a participant.
    voice.Login("mitu", Mitu().rooms.Nickname() + "12345", [&voice](const auto&) { voice.JoinChannel({"room"}); });
    Await(5, [&] { return OwnVoice().FindParticipant("mitu") != nullptr; });
    return voice;
  }
  VoiceClient& OwnVoice() { return Use<VoiceClient>(); }
  bool Pulses(int place) { return AtSeat(place, "voice_ring").IsActive(); }

  std::optional<Voice> mitusVoice;
};

TEST_F(TableCompany, EmotesGoBothWaysAndShowOverTheSendersSeat) {
  Meet();
  std::vector<calls::ShowEmojiSync> heard;
  Record(heard);
  std::vector<std::string> sounds;
  const Subscription listening =
      Use<Audio>().played.Subscribe([&](const auto& sound) { sounds.push_back(sound.clip); });

  driver->Tap("emoji");
  driver->Wait(0.2);
  driver->Tap("emote_19");
  driver->Wait(0.3);
  // The app's own emote shows at place 0, though the message that Mitu hears names seat 1.
  EXPECT_EQ(EmoteAt(0), "🤬");
  EXPECT_FALSE(driver->Shows("emoji_panel"));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(std::pair(heard[0].seat, heard[0].emojiIndex), std::pair(1, 19));

  // Both go out with no frame between them. Neither may add to the sounds, which hold just the
  // "angry" of the app's own emote.
  for (int emote : {5, 20}) Mitu().rooms.Send(calls::ShowEmojiSync{.seat = 0, .emojiIndex = emote});
  driver->Wait(2);
  EXPECT_EQ(EmoteAt(kMitusPlace), "😎");
  EXPECT_THAT(sounds, ElementsAre("angry"));
  Mitu().rooms.Send(calls::ShowEmojiSync{.seat = 0, .emojiIndex = 5});
  // The face was still up 2 after it came, so a timer restarted by the repeat would still show it
  // after 1.3. An empty place shows that the first timer ran on.
  driver->Wait(1.3);
  EXPECT_EQ(EmoteAt(0) + EmoteAt(kMitusPlace), "") << "a repeated emote goes with the first one's timer";

  driver->Tap("emoji");
  driver->Wait(0.2);
  driver->Tap(Vec2(0, 0));
  driver->Wait(0.2);
  EXPECT_FALSE(driver->Shows("emoji_panel"));
}

TEST_F(TableCompany, AGiftReachesTheOtherScreenAndOnlyItsSenderPays) {
  Meet(GameType::NINE_CARD);
  std::vector<calls::GiftFromRPC> heard;
  Record(heard);
  const int before = driver->Coins();

  driver->Tap(AtSeat(kMitusPlace, "gift_button"));
  driver->Wait(0.6);
  driver->Tap("all_gifts");
  driver->Tap("gift_diamond");
  // The price of 500 comes off the shown balance at once, before the wait for the gift to reach
  // her.
  EXPECT_THAT(driver->Texts(), testing::Contains(std::to_string(before - 500)));
  driver->Wait(6);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(std::pair(heard[0].seat, heard[0].receiverSeat), std::pair(1, 0));

  // The same gift comes back with the seats swapped. It must fly to the app's own place, seat_0 on
  // the screen, and leave the balance at 500 less, both here and on the server.
  Mitu().rooms.Send(calls::GiftFromRPC{.receiverSeat = 1, .gift = heard[0].gift, .seat = 0});
  driver->Wait(1.1);
  EXPECT_LT(Distance(driver->Get("flying_gift").CanvasPosition(), driver->Get("seat_0").CanvasPosition()), 1);
  EXPECT_EQ(driver->Coins(), before - 500);
  EXPECT_EQ(OnServer(backend::kCoins), before - 500);
}

TEST_F(TableCompany, ALikeAndAFriendRequestReachTheServerOnce) {
  Meet();
  OpenInfo(0);
  // One's own panel offers neither button.
  EXPECT_FALSE(driver->CanTap("like") || driver->CanTap("add_friend"));
  CloseInfo();

  OpenInfo(kMitusPlace);
  EXPECT_EQ(driver->TextOf("info_wins"), "Match Win : 9");
  driver->Tap("like");
  EXPECT_EQ(driver->TextOf("info_likes"), "Likes : 5");
  driver->Tap("add_friend");
  driver->Until(2, "Mitu added as friend");
  Await(3, [&] { return PlayfabPlayerProfile::Instance()->IsFriend(MitusId()); });
  EXPECT_EQ(Prefs().GetInt("AddedFriendAsAGuest"), 1);

  std::optional<int> likes;
  // The like belongs to her account, so her client asks for it. The server counts 1 and not 5,
  // because the 4 was only told in a room message.
  Mitu().account.Call(backend::GetInventory{}, [&](const auto& own) { likes = own->currencies.at(backend::kLikes); });
  Await(3, [&] { return likes.has_value(); });
  EXPECT_EQ(likes, 1);
  EXPECT_EQ(OnServer(backend::kLikes), 0);

  CloseInfo();
  OpenInfo(kMitusPlace);
  EXPECT_FALSE(driver->CanTap("like") || driver->CanTap("add_friend"));
  CloseInfo();
  // The like spent on Mitu does not use up the one for another seat.
  OpenInfo(1);
  EXPECT_TRUE(driver->CanTap("like"));
}

TEST_F(TableCompany, AFriendRequestThatFailsClaimsNoSuccess) {
  Meet();
  OpenInfo(kMitusPlace);
  driver->SetOnline(false);
  driver->Tap("add_friend");
  // The wait has to run out: the text must not appear at any moment of it, not just at its end.
  EXPECT_FALSE(driver->WaitUntil(1.5, [&] { return driver->Shows("added as friend"); }));
}

TEST_F(TableCompany, ASpeakersSeatPulsesUntilItIsMuted) {
  Meet();
  driver->Until(6, "voice_controls");
  VoiceClient& hers = MituJoinsTheChannel();
  Await(2, [&] { return Pulses(kMitusPlace); });
  EXPECT_FALSE(Pulses(0));

  // Her account's name has not come yet.
  driver->Tap(AtSeat(kMitusPlace, "mute_button"));
  // The mute goes by place and must hold the ring still before the app can tell which participant
  // sits there. The name sent next ties seat 0 to "mitu", and the mute then reaches that
  // participant.
  EXPECT_FALSE(driver->WaitUntil(2, [&] { return Pulses(kMitusPlace); }));
  Mitu().rooms.Send(calls::SyncVxName{.seat = 0, .name = "mitu"});
  Await(1, [&] { return OwnVoice().FindParticipant("mitu")->localMute; });

  driver->Tap(AtSeat(kMitusPlace, "mute_button"));
  EXPECT_FALSE(OwnVoice().FindParticipant("mitu")->localMute);
  hers.SetMicrophoneMuted(true);
  driver->Wait(0.5);
  hers.SetMicrophoneMuted(false);
  Await(2, [&] { return Pulses(kMitusPlace); });
  hers.Logout();
  Await(2, [&] { return !Pulses(kMitusPlace); });
}

TEST_F(TableCompany, LeavingDuringTheVoiceLoginEndsIt) {
  Gather(GameType::HAZARI, 2);
  driver->Open(scene::kHazariOnline);
  // Meet would wait until play is possible, so the table is opened directly to catch the login
  // under way. The wait after leaving gives a late answer time to arrive, and it must not log the
  // app in.
  Await(6, [&] { return OwnVoice().LoginState() == VoiceLoginState::kLoggingIn; });
  driver->Open(scene::kLobby);
  driver->Wait(4);
  EXPECT_EQ(OwnVoice().LoginState(), VoiceLoginState::kLoggedOut);
}

TEST_F(TableCompany, WithoutTheMicrophoneTheTableGoesOnInSilence) {
  // Set before the table opens, so the answer is in place whenever the app asks. Meet itself then
  // shows that play goes on.
  Use<Device>().microphoneAnswer = PermissionAnswer::kDenied;
  Meet();
  driver->Wait(5);
  EXPECT_EQ(OwnVoice().LoginState(), VoiceLoginState::kLoggedOut);
}

TEST_F(TableCompany, NobodyIsAskedForTheMicrophoneAmongComputerPlayers) {
  SitDown(GameType::NINE_CARD);
  Await(10, [&] { return driver->CanTap("play"); });
  EXPECT_FALSE(Use<Device>().HasMicrophonePermission());
}

}  // namespace
}  // namespace orlimar
