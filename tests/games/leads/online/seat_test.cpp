/*
 * Checks what each seat of an online table shows and what it sends: name, picture, frame, flag,
 * timer, hand and info panel. Most tests gather a room, open the table, send room calls or
 * properties through a mate's client, and then read the seat views. Listeners that must see the
 * first message are added before the table opens. The waits after a send give the message time to
 * arrive before the screen is read. The last test needs no table and checks the ranges of a
 * made-up profile.
 */
#include "account/profile/faces.hpp"
#include "games/leads/online/seat/seat_profile.hpp"
#include "kit/online/lobby_player.hpp"
#include "matchmaking/seat_card.hpp"
#include "support/online_table_fixture.hpp"

namespace orlimar::leads {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::Ge;
using testing::Le;

// Positions on the screen count from the player, who is at 0, while room calls carry the seat in
// the room. With the player in room seat 1, room seats 2, 3 and 0 appear at positions 1, 2 and 3.
class OnlineSeat : public OnlineTableTest {
 protected:
  // The cast is unchecked, so it holds only while the nodes named seat_0 to seat_3 are SeatViews.
  SeatView& Seat(int position) { return static_cast<SeatView&>(driver->Get("seat_" + std::to_string(position))); }
  std::string NameAt(int position) { return Seat(position).nameText.Text(); }
  bool TimerShows(int position) { return AtSeat(position, "timer").IsActive(); }
  // Returns the cards in the order in which Look reports them. The tests compare whole hands, so
  // that order matters as well as the cards themselves.
  Cards CardsOnScreen() {
    Cards cards;
    for (const Sight& sight : driver->Look()) {
      if (!sight.name.starts_with("card:")) continue;
      // The prefix "card:" is five characters long. What follows may not be a card's name, as in
      // "card:back", and then nothing is added.
      if (const auto card = ParseCard(sight.name.substr(5))) cards.push_back(*card);
    }
    return cards;
  }
  void NameBots(RoomClient& master) {
    master.SetProperties({{"Bot0Name", "Nusrat Jahan"}, {"Bot0Pic", "7"}, {"Bot1Name", "Tanvir"}, {"Bot1Pic", "900"}});
    driver->Wait(0.2);
  }
};

TEST_F(OnlineSeat, TheTimerRunsOutAndTheHandGoesOnceAsItStands) {
  Gather(GameType::NINE_CARD, 2);
  Tracked listener;
  std::vector<Cards> sent;
  // Every hand that seat 0 sends is kept, not just the last, so that a second sending would show.
  Rooms().On<events::HandReady>(listener, [&](const auto& hand) {
    if (hand.seat == 0) sent.push_back(hand.cards);
  });
  OpenTable();
  mates.front().StartTable();

  Await(10, [&] { return TimerShows(0); });
  EXPECT_EQ(NumberAt(0, "seconds"), 35);
  EXPECT_FALSE(TimerShows(1)) << "that seat was ready before its timer was due";
  EXPECT_EQ(Seat(1).badge.label.Text(), "Ready");
  EXPECT_EQ(Seat(0).badge.label.Text(), "Sorting");
  driver->Wait(1.1);
  EXPECT_EQ(NumberAt(0, "seconds"), 34);
  driver->TapWhenReady(3, "Value Sort");
  driver->Wait(0.5);
  // The expected hand is read after the sort and put through the same arranging step, because the
  // cards are sent in that arrangement and not as they lie on the screen.
  Cards expected = CardsOnScreen();
  ArrangeForReady(kNineCard, expected);

  // Nobody presses ready here. About 34 seconds are left on the timer, so 40 are enough for it to
  // run out.
  Await(40, [&] { return !records.empty(); });
  // A single expected element checks both the cards and that they were sent just once.
  EXPECT_THAT(sent, testing::ElementsAre(expected));
  EXPECT_FALSE(TimerShows(0));
  EXPECT_FALSE(driver->CanTap("sort"));

  Await(40, [&] { return driver->CanTap("play"); });
  EXPECT_EQ(driver->TextOf("sort"), "Color Sort") << "the kind of sort is carried from deal to deal";
}

TEST_F(OnlineSeat, AHandThatTheServerPlayedOtherwiseIsRedrawnWithAToast) {
  SitDown(GameType::HAZARI, 2, 1);
  Await(10, [&] { return driver->CanTap("play"); });
  // The server keeps the first hand that it gets from a seat.
  Cards played = CardsOnScreen();
  ArrangeForReady(kHazari, played);
  // Swapping two cards makes this hand differ from the one that PressReady sends, while the cards
  // stay the same.
  std::swap(played[0], played[1]);
  // The player sits in room seat 1, so this reaches the server as the player's own hand, ahead of
  // the real one.
  Rooms().Raise(events::HandReady{1, played});
  PressReady();

  driver->Until(1, "Cards can't sync properly");
  EXPECT_EQ(CardsOnScreen(), played);
}

TEST_F(OnlineSeat, ComputerSeatsKeepTheirNamesAndALeaverBecomesARobot) {
  Gather(GameType::HAZARI, 2, 1);
  // The names must be in the room's properties before the master leaves, since the player's table
  // reads them only after that.
  NameBots(mates.front().rooms);
  // The master goes before either table has loaded.
  mates.front().rooms.LeaveRoom();
  OpenTable();
  Await(15, [&] { return driver->CanTap("play"); });

  // Just the first word of "Nusrat Jahan" is shown.
  EXPECT_EQ(NameAt(1), "Nusrat");
  EXPECT_EQ(NameAt(2), "Tanvir");
  EXPECT_EQ(Seat(2).picture.GetSprite().art, "avatars/28");
  // The master had room seat 0, which the player in seat 1 sees at position 3.
  EXPECT_THAT(NameAt(3), EndsWith("Bot"));
  driver->Tap(AtSeat(3, "profile_button"));
  EXPECT_FALSE(driver->Shows("player_info_panel"));
}

TEST_F(OnlineSeat, AComputerSeatKeepsItsFlagFromDealToDeal) {
  Gather(GameType::HAZARI);
  Tracked listener;
  // A set keeps each flag once, so a size of 1 after three deals means the flag never changed. A
  // seat that announced nothing would have size 0 and fail too.
  std::map<int, std::set<int>> flags;
  Rooms().On<calls::PlayerProfileSync>(
      listener, [&](const calls::PlayerProfileSync& call) { flags[call.seat].insert(call.playerFlag); });
  // The first as the search showed it, the second without a flag, as an older client leaves it.
  Rooms().SetProperties(
      {{"Bot0Name", "Fahad"}, {"Bot0Pic", "3"}, {"Bot0Flag", "102"}, {"Bot1Name", "Ashik"}, {"Bot1Pic", "5"}});
  driver->Wait(0.2);
  OpenTable();
  for (int deal = 0; deal < 3; ++deal) {
    Await(60, [&] { return driver->CanTap("play"); });
    // The third deal needs only to begin, so its hand is not played.
    if (deal < 2) PressReady();
  }

  EXPECT_THAT(flags[1], testing::ElementsAre(102));
  EXPECT_EQ(flags[2].size(), 1U);
  EXPECT_EQ(flags[3].size(), 1U);
}

TEST_F(OnlineSeat, ANewMasterSpeaksForTheSeatsThatTheLastOneLeftEmpty) {
  Gather(GameType::NINE_CARD, 3, 2);
  OpenTable();
  mates.back().rooms.LeaveRoom();
  driver->Wait(0.3);
  EXPECT_FALSE(driver->Shows("left the room")) << "only the master is told";
  mates.front().rooms.LeaveRoom();
  driver->Until(1, "Mate0 left the room");

  std::vector<std::string> names;
  // Each name is stored as it is checked, so that the names after the deal can be compared with
  // those given when the people left.
  for (int position : {1, 2, 3}) EXPECT_THAT(names.emplace_back(NameAt(position)), EndsWith("Bot"));
  Await(20, [&] { return driver->CanTap("play"); });
  EXPECT_EQ((std::vector{NameAt(1), NameAt(2), NameAt(3)}), names);
}

// A picture text that names no picture that can be had shows, at the table and on the search's card alike, the face
// that a player who has chosen none sees of themselves in the lobby: never a blank, nor a face drawn at random.
TEST_F(OnlineSeat, APeersProfileIsShownAsFarAsItIsUsable) {
  SitDown(GameType::HAZARI, 2);
  const auto receive = [&](RoomCall call) {
    mates.front().rooms.Send(std::move(call));
    driver->Wait(0.2);
  };
  Node& scene = *GetStage().scenes.Find(scene::kHazariOnline);
  Image& lobby = AddImage(scene, "lobby", At(0, 0, 90, 90));
  ShowOwnAvatar(lobby);
  auto& card = scene.AddChild<SeatCard>("card", At(0, 0, 120, 170), 1, Vec2{120, 170});
  for (const char* picture : {"", "0", "-1", "53", "not a picture", "file:///etc/passwd", "art:../../secret"}) {
    // A usable profile goes first in each round. Otherwise a seat that ignored the bad picture
    // would still show the right face from the round before.
    receive(calls::PlayerProfileSync{.seat = 1, .playerName = "Someone", .profilePic = "4"});
    receive(calls::PlayerProfileSync{.seat = 1, .playerName = "  Mitu\tAkter", .profilePic = picture});
    card.ShowPlayer({.name = "Mitu", .profilePic = picture});
    driver->Wait(0.2);
    EXPECT_EQ(NameAt(1), "Mitu");
    EXPECT_EQ(Seat(1).picture.GetSprite().art, lobby.GetSprite().art) << picture;
    EXPECT_EQ(card.picture.GetSprite().art, lobby.GetSprite().art) << picture;
  }
  // An empty name leaves the last one standing, while the picture in the same call is still taken.
  receive(calls::PlayerProfileSync{.seat = 1, .playerName = "", .profilePic = "12"});
  EXPECT_EQ(NameAt(1), "Mitu");
  EXPECT_EQ(Seat(1).picture.GetSprite().art, "avatars/12");

  // Frame 999 cannot be used and does not count as the seat's choice. Frame 3 is then taken, and
  // the later 5 does not replace it.
  for (int frame : {999, 3, 5}) receive(calls::PlayerFrameSync{.seat = 1, .frameIndex = frame});
  EXPECT_EQ(Seat(1).frame.GetSprite().art, "frames/3");
}

// A player who never chose an avatar has neither a number nor an address. The search's card, this seat and every peer
// must still show one face: the one that the lobby shows.
TEST_F(OnlineSeat, APersonWithoutAnAvatarSitsWithTheFaceThatTheSearchShowed) {
  Gather(GameType::HAZARI, 2);
  PlayfabConstants::Instance()->SetPlayerAvatarIndex(0);
  ASSERT_EQ(PlayfabConstants::Instance()->PlayerAvatarURL(), "");
  Tracked listener;
  std::optional<std::string> sent;
  // The listener is on the mate's client, so it records what a peer really receives.
  mates.front().rooms.On<calls::PlayerProfileSync>(listener, [&](const calls::PlayerProfileSync& call) {
    if (call.seat == 0) sent = call.profilePic;
  });
  OpenTable();
  mates.front().StartTable();
  Await(10, [&] { return sent.has_value(); });
  driver->Wait(0.2);

  const std::string announced = LocalLobbyPlayer().profilePic;
  EXPECT_EQ(*sent, announced) << "the peers are told what the search told them";
  Node& scratch = *GetStage().scenes.Find(scene::kHazariOnline);
  Image& card = AddImage(scratch, "card", At(0, 0, 90, 90));
  Image& lobby = AddImage(scratch, "lobby", At(0, 0, 90, 90));
  ShowAvatar(card, announced);
  ShowOwnAvatar(lobby);
  driver->Wait(0.2);
  // This comes first because the comparisons below would also hold if all three pictures had
  // stayed at the default.
  EXPECT_NE(Seat(0).picture.GetSprite().art, kDefaultAvatar);
  EXPECT_EQ(Seat(0).picture.GetSprite().art, card.GetSprite().art);
  EXPECT_EQ(Seat(0).picture.GetSprite().art, lobby.GetSprite().art);
}

TEST_F(OnlineSeat, TheInfoPanelOffersALikeAndAFriendRequestOnlyWhereTheyAreStillDue) {
  SitDown(GameType::HAZARI, 3);
  std::vector<std::string> ids;
  // The mates take seats 1 and 2 in order, so ids[1], made a friend below, belongs to seat 2.
  for (int seat = 1; TableMate & mate : mates) {
    ids.push_back(mate.account.PlayerId());
    mate.rooms.Send(calls::PlayerInfoSync{
        .seat = seat++, .playerLikeCount = 7, .playerHandPlayedCount = 40, .playfabId = ids.back()});
  }
  PlayfabConstants::Instance()->MyFriendList.push_back(ids[1]);
  driver->Wait(0.2);
  const auto show = [&](int position) {
    driver->Tap(AtSeat(position, "profile_button"));
    driver->Wait(0.6);
  };
  const auto close = [&] {
    driver->Tap("close");
    driver->Wait(0.5);
  };

  show(0);
  EXPECT_FALSE(driver->CanTap("like") || driver->CanTap("add_friend"));
  EXPECT_THAT(driver->TextOf("info_hands"), testing::StartsWith("Hand Played : "));
  close();

  show(1);
  EXPECT_EQ(driver->TextOf("info_hands"), "Hand Played : 40");
  driver->Tap("like");
  // The mate announced 7 likes, and the panel adds the new one at once.
  EXPECT_EQ(driver->TextOf("info_likes"), "Likes : 8");
  close();
  // The panel is opened afresh to show that the like stays spent after closing.
  show(1);
  EXPECT_FALSE(driver->CanTap("like"));
  EXPECT_TRUE(driver->CanTap("add_friend"));
  close();

  show(2);
  EXPECT_TRUE(driver->CanTap("like"));
  EXPECT_FALSE(driver->CanTap("add_friend")) << "already a friend on the backend";
}

TEST(MadeUpBotInfo, StaysWithinWhatARegularCouldHave) {
  Random random(1);
  for (int draw = 0; draw < 500; ++draw) {
    const calls::PlayerInfoSync info = MadeUpBotInfo(kHazariSeat, random);
    ASSERT_THAT(info.matchCount, AllOf(Ge(25), Le(249)));
    // With 25 matches the wins must lie between 8, as the division rounds down, and 24, so at
    // least one match is lost. The hands played are then 75.
    ASSERT_THAT(info.matchWinCount, AllOf(Ge(info.matchCount / 3), Le(info.matchCount - 1)));
    ASSERT_THAT(info.playerLikeCount, AllOf(Ge(10), Le(99)));
    ASSERT_EQ(info.playerHandPlayedCount, 3 * info.matchCount);
  }
}

}  // namespace
}  // namespace orlimar::leads
