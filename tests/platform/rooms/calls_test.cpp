/*
 * Checks whom a call or event sent in a room reaches, in what order, and which ones are refused.
 * Guests send, Settle carries the messages through the server without moving the clock, and the
 * lines each guest noted since its last Heard are compared. SitDown hands out the seats and starts
 * the tables, so tests about what happens before that leave it out.
 */
#include <gmock/gmock.h>

#include "platform/rooms/room_world.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoomCalls : public testing::Test, public RoomWorld {};

calls::LobbyProfileSync Profile(std::string id) { return {{.playerName = "Name", .playfabId = std::move(id)}}; }

TEST_F(RoomCalls, ReachTheirTargetOnceAndTheSenderAtOnce) {
  const auto [host, second, third] = Gather<3>();
  SitDown(*host);
  second->Send(calls::PlayerFrameSync{.seat = 1});
  // There is no Settle before this check: the sender hears its own call within Send. The empty
  // list after Settle then proves that the server does not echo it a second time.
  EXPECT_THAT(second->Heard(), ElementsAre("PlayerFrameSync from P2"));
  second->Send(calls::ShowEmojiSync{.seat = 1});
  second->Send(calls::PlayerReady());
  host->Send(calls::PlayerReady());
  Settle();

  // Three kinds of target show here: the frame call reaches everybody, the emoji everybody but its
  // sender, and the ready call the master alone, so P3 never hears of it.
  EXPECT_THAT(host->Heard(), ElementsAre("PlayerReady from P1", "PlayerFrameSync from P2", "ShowEmojiSync from P2",
                                         "PlayerReady from P2"));
  EXPECT_THAT(second->Heard(), IsEmpty());
  EXPECT_THAT(third->Heard(), ElementsAre("PlayerFrameSync from P2", "ShowEmojiSync from P2"));
}

TEST_F(RoomCalls, SeatsAreKnownAtTheLoadCallAndNeverChange) {
  const auto [first, second, third] = Gather<3>();
  second->RequestMaster();
  Settle();
  std::map<std::string, int> seatAtLoad;
  for (Guest& guest : guests) {
    guest.On<calls::LoadPrivateGameScene>(life, [&] { seatAtLoad[guest.id] = guest.LocalSeat().value(); });
  }
  second->Send(calls::LoadPrivateGameScene());
  Settle();
  // Seats run from the master on and wrap round: P2 leads and gets 0, P3 gets 1 and P1 gets 2. The
  // handlers read them inside the load call, so they must be fixed by then.
  EXPECT_EQ(seatAtLoad, (std::map<std::string, int>{{"P2", 0}, {"P3", 1}, {"P1", 2}}));

  second->LeaveRoom();
  Settle();
  // A second load call, now from the new master, must not deal the seats out afresh: P1 keeps 2,
  // and the seat P2 left still counts as seated but has no person at it.
  first->Send(calls::LoadPrivateGameScene());
  Settle();
  EXPECT_EQ(first->LocalSeat(), 2);
  EXPECT_EQ(third->CurrentRoom()->SeatedPeople(), 3);
  EXPECT_FALSE(third->CurrentRoom()->IsPersonAt(0));
}

TEST_F(RoomCalls, ASlowTableMissesNothing) {
  const auto [host, slow, leaver] = Gather<3>();
  host->Send(calls::LoadGameScene());
  host->Send(calls::PlayerInfoSync{.seat = 0, .matchCount = 12, .playfabId = "P1"});
  leaver->LeaveRoom();
  host->Raise(events::StartGame());
  Settle();
  // Before StartTable the load call and the departure come through, while table calls and events
  // are held back.
  EXPECT_THAT(slow->Heard(), ElementsAre("LoadGameScene from P1", "left P3"));

  int matchCount = 0;
  // Connecting after the call has arrived but before StartTable is early enough, since StartTable
  // delivers what was held, in its first order, before it returns.
  slow->On<calls::PlayerInfoSync>(life, [&](const calls::PlayerInfoSync& info) { matchCount = info.matchCount; });
  slow->StartTable();
  EXPECT_EQ(matchCount, 12);
  EXPECT_THAT(slow->Heard(), ElementsAre("PlayerInfoSync from P1", "seat 2 left", "event 1", "event 10", "event 11",
                                         "event 12", "event 13"));
}

TEST_F(RoomCalls, AMemberCannotActForTheMasterTheServerOrAnotherSeat) {
  const auto [host] = Gather<1>();
  RoomLink& intruder = Intruder("P7");
  SitDown(*host);
  // P7 sits at seat 1 and the host at 0, while 2 and 3 belong to the computer. The entries claim
  // another id, a master's call, a foreign seat, a negative amount, a seat outside 0 to 3 or an
  // overlong name.
  const std::vector<RoomCall> forged{Profile("P1"),
                                     Profile("1234"),
                                     calls::LoadGameScene(),
                                     calls::SyncGameInfo{.gameType = "Hazari"},
                                     calls::SetGameStarted(),
                                     calls::PlayerProfileSync{.seat = 0},
                                     calls::PlayerProfileSync{.seat = 3},
                                     calls::PlayerInfoSync{.seat = 1, .playfabId = "P1"},
                                     calls::PlayerInfoSync{.seat = 1, .playerCoin = -1, .playfabId = "P7"},
                                     calls::GiftFromRPC{.receiverSeat = 1, .seat = 0},
                                     calls::GiftFromRPC{.receiverSeat = 4, .seat = 1},
                                     calls::ShowEmojiSync{.seat = -1},
                                     calls::SyncVxName{.seat = 1, .name = std::string(1'000, 'x')}};
  for (const RoomCall& call : forged) intruder.Send(rooms::SendCall{call});
  intruder.Send(rooms::ChangeRoom{.properties = {{"RoomId", 1}}, .visible = true});
  intruder.Send(rooms::CloseConnection{host->LocalActor()});
  intruder.Send(rooms::RaiseEvent{ToRoomEvent(events::StartGame())});
  intruder.Send(rooms::RaiseEvent{ToRoomEvent(events::FinalScores{{0, 2000, 0, 0}})});
  intruder.Send(rooms::RaiseEvent{{.code = 98, .content = std::string(100'000, 'x')}});
  // Two permitted messages end the series. Their arrival shows that the link still worked, so the
  // silence before them means refusal and not a lost connection.
  intruder.Send(rooms::SendCall{Profile("P7")});
  intruder.Send(rooms::RaiseEvent{{.code = 99}});
  Settle();

  EXPECT_THAT(host->Heard(), ElementsAre("LobbyProfileSync from P7", "event 99"));
  EXPECT_FALSE(host->CurrentRoom()->visible || host->CurrentRoom()->properties.contains("RoomId"));
}

TEST_F(RoomCalls, TheMasterSpeaksForComputerAndLeftSeatsButForNoAccount) {
  const auto [host, guest, leaver] = Gather<3>();
  SitDown(*host);
  host->Send(Profile("P3"));
  host->Send(calls::PlayerProfileSync{.seat = 2});
  host->Send(calls::PlayerInfoSync{.seat = 3, .playfabId = "P2"});
  host->Send(calls::SyncGameInfo{.gameType = "Hazari", .gameCost = -500});
  // The turning point: the four calls above are refused while P3 still holds seat 2. Once it has
  // left, the master may speak for that seat and for an id nobody in the room has, even with a
  // picture of 100,000 characters.
  leaver->LeaveRoom();
  host->Send(Profile("1234"));
  host->Send(calls::PlayerProfileSync{.seat = 2, .profilePic = std::string(100'000, 'x')});
  host->Send(calls::PlayerInfoSync{.seat = 3});
  Settle();
  EXPECT_THAT(guest->Heard(), ElementsAre("left P3", "seat 2 left", "LobbyProfileSync from P1",
                                          "PlayerProfileSync from P1", "PlayerInfoSync from P1"));
}

}  // namespace
}  // namespace orlimar
