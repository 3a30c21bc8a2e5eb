/*
 * Checks how clients connect, make, find, join and leave rooms, who becomes master, and when a
 * silent client is dropped. Guests send requests, and the lines they note show the server's
 * answers and their order. Settle delivers messages without moving the virtual clock, so rules
 * that depend on time, such as a search, a held place or the limit on silence, need Wait.
 */
#include <gmock/gmock.h>

#include <cctype>

#include "platform/rooms/room_world.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Membership : public testing::Test, public RoomWorld {};

TEST_F(Membership, NeedsASessionAndOnesOwnIdInTheNickname) {
  EXPECT_THAT(Arrive("stranger").Heard(), ElementsAre("dropped"));

  Guest& guest = Arrive();
  ASSERT_TRUE(guest.IsConnected());
  guest.Disconnect();
  // This guest is P2, since the stranger was counted first, so the nickname claims an id its
  // session does not have. "hung up" comes from its own Disconnect, "dropped" from the refusal.
  guest.SetNickname("Name P9");
  guest.Connect();
  Settle();
  EXPECT_THAT(guest.Heard(), ElementsAre("hung up", "dropped"));
}

TEST_F(Membership, ANicknameMayChangeButNotItsId) {
  const auto [host, guest] = Gather<2>();
  guest->SetNickname(" P2");
  guest->SetNickname("Thief P1");
  Settle();
  // The first change stands even with an empty name before the id; the second, which claims P1's
  // id, is ignored and does not undo it.
  EXPECT_EQ(host->CurrentRoom()->Find(2)->nickname, " P2");
}

TEST_F(Membership, AJoinerLearnsTheRoomAndTheOthersLearnOfIt) {
  Guest& host = Arrive();
  Guest& guest = Arrive();
  host.JoinLobby();
  host.CreateRoom(RoomOptions::Public(kNineCardRoom));
  Settle();
  const RoomProperties changes{{"RoomId", std::string("7")}, {"count", 7}, {"flag", true}};
  host.SetProperties(changes);
  // Read before any Settle: the host's own copy changes at once. The guest gets the properties on
  // joining, as they were set before it came.
  EXPECT_EQ(host.CurrentRoom()->TextProperty("RoomId"), "7");
  guest.JoinRandomRoom(kNineCardRoom.id, kRoomSeats);
  Settle();

  EXPECT_THAT(host.Heard(), ElementsAre("lobby", "created", "joined", "entered P2"));
  EXPECT_THAT(guest.Heard(), ElementsAre("joined"));
  EXPECT_EQ(guest.CurrentRoom()->properties, host.CurrentRoom()->properties);
  EXPECT_EQ(guest.CurrentRoom()->players, host.CurrentRoom()->players);
  EXPECT_TRUE(host.IsMaster() && !guest.IsMaster());
}

TEST_F(Membership, ASearchPassesOverOtherGamesAndHiddenClosedOrStartedRooms) {
  const auto hostOf = [this](RoomOptions options) -> Guest& {
    Guest& host = Arrive();
    host.CreateRoom(std::move(options));
    Settle();
    return host;
  };
  hostOf(RoomOptions::Public(kNineCardRoom));
  hostOf(RoomOptions::Hidden(kHazariRoom, "CODE"));
  hostOf(RoomOptions::Public(kHazariRoom)).SetOpen(false);
  hostOf(RoomOptions::Public(kHazariRoom)).Send(calls::LoadGameScene());

  // The closing and the load call above were sent after hostOf had settled; the Settle inside
  // Arrive delivers them before the search begins.
  Guest& seeker = Arrive();
  seeker.JoinRandomRoom(kHazariRoom.id, kRoomSeats);
  // A search without a match goes on for about 0.2 seconds: still silent at 0.18, refused by 0.22.
  // The second search below shows the use of this, as it finds a room made halfway through.
  Wait(0.18);
  EXPECT_THAT(seeker.Heard(), IsEmpty());
  Wait(0.04);
  EXPECT_THAT(seeker.Heard(), ElementsAre("no room matches"));

  seeker.JoinRandomRoom(kHazariRoom.id, kRoomSeats);
  Wait(0.1);
  const Guest& late = hostOf(RoomOptions::Public(kHazariRoom));
  Wait(0.12);
  EXPECT_EQ(late.PlayerCount(), 2);
}

// The searches of several devices may run out at once. In one instant each sends "s", one more search and then a room
// of its own if that is refused, "m", a room of its own, or "h", a friends' or private table; capitals seek Nine Card.
// Whoever ends in a room that was there already has joined it, not made it.
TEST_F(Membership, SearchesThatEndTogetherEndInOneRoomWhateverTheirOrder) {
  struct Case {
    std::string sent;
    std::vector<int> roomSizes;
  };
  // In "mmmmm" the fifth player does not fit into a room of four and gets one alone. "mMm" splits
  // by game, and in "mhs" the searcher joins the open room and leaves the hidden one alone.
  const std::vector<Case> cases{{"mm", {2}},       {"ss", {2}},     {"sm", {2}},      {"ms", {2}},      {"msm", {3}},
                                {"sms", {3}},      {"mmmm", {4}},   {"smms", {4}},    {"mssm", {4}},    {"ssss", {4}},
                                {"mmmmm", {4, 1}}, {"mMm", {2, 1}}, {"MmMm", {2, 2}}, {"sSsS", {2, 2}}, {"mh", {1, 1}},
                                {"hm", {1, 1}},    {"mhs", {2, 1}}};
  const auto gameOf = [](char sent) -> const RoomGame& { return std::isupper(sent) ? kNineCardRoom : kHazariRoom; };
  for (const Case& round : cases) {
    std::vector<Guest*> party;
    for (const char sent : round.sent) {
      Guest& guest = Arrive();
      const RoomGame& game = gameOf(sent);
      guest.joinRandomFailed.Connect(guest, [&guest, &game](auto&) { guest.CreateRoom(RoomOptions::Public(game)); });
      party.push_back(&guest);
    }
    // A second loop, because Arrive settles. All requests must go out with no Settle between them
    // to reach the server in the same instant.
    for (std::size_t i = 0; i < party.size(); ++i) {
      const RoomGame& game = gameOf(round.sent[i]);
      const char kind = static_cast<char>(std::tolower(round.sent[i]));
      if (kind == 's') party[i]->JoinRandomRoom(game.id, kRoomSeats);
      if (kind == 'm') party[i]->CreateRoom(RoomOptions::Public(game));
      if (kind == 'h') party[i]->CreateRoom(RoomOptions::Hidden(game, fmt::format("CODE{}", i)));
    }
    // Longer than a search lasts, so that refused searchers have also made or joined their rooms.
    Wait(0.3);

    std::map<std::string, int> sizeOf;
    for (std::size_t i = 0; i < party.size(); ++i) {
      ASSERT_TRUE(party[i]->InRoom()) << round.sent;
      ++sizeOf[party[i]->CurrentRoom()->name];
      EXPECT_EQ(party[i]->CurrentRoom()->properties.at(kGameIdProperty), RoomValue(gameOf(round.sent[i]).id))
          << round.sent;
    }
    std::vector<int> sizes;
    for (const auto& [name, size] : sizeOf) sizes.push_back(size);
    EXPECT_THAT(sizes, testing::UnorderedElementsAreArray(round.roomSizes)) << round.sent;
    // Each client's own head count must agree with the number of guests found in that room.
    for (Guest* guest : party) EXPECT_EQ(guest->PlayerCount(), sizeOf[guest->CurrentRoom()->name]) << round.sent;
    // A guest who asked for a room but was put into one already there must not hear "created", so
    // there is one maker for each room.
    const auto made =
        std::ranges::count_if(party, [](Guest* guest) { return std::ranges::count(guest->Heard(), "created") > 0; });
    EXPECT_EQ(made, std::ssize(sizes)) << round.sent;
    // Rooms with free places would otherwise take in the searchers of the next case.
    for (Guest* guest : party) guest->LeaveRoom();
    Settle();
  }
}

TEST_F(Membership, SaysWhyARoomCannotBeMadeOrJoined) {
  const auto party = Gather<4>();
  Guest& late = Arrive();
  late.CreateRoom(RoomOptions::Hidden(kHazariRoom, "ROOM"));
  late.CreateRoom({.plugin = "Chess"});
  late.JoinRoom("NOWHERE");
  late.JoinRoom("ROOM");
  party[0]->SetOpen(false);
  late.JoinRoom("ROOM");
  Settle();
  // Answers come in the order of the requests. By the last join the room is both full and closed,
  // and closed is the reason given.
  EXPECT_THAT(late.Heard(), ElementsAre("a room of that name exists", "there is no such plug-in",
                                        "there is no such room", "the room is full", "the room is closed"));
}

TEST_F(Membership, ALeaversPlaceIsHeldForThatAccountUntilItsTimeIsUp) {
  const auto party = Gather<4>();
  party[1]->LeaveRoom();
  Wait(9);
  Guest& late = Arrive();
  late.JoinRoom("ROOM");
  party[1]->JoinRoom("ROOM");
  Settle();
  // The returning account gets its old actor number back, while the newcomer was refused although
  // only three people were present.
  EXPECT_EQ(party[1]->LocalActor(), 2);
  EXPECT_THAT(party[0]->Heard(), ElementsAre("left P2, I lead", "entered P2"));

  party[1]->LeaveRoom();
  Wait(10.1);
  late.JoinRoom("ROOM");
  Settle();
  EXPECT_THAT(late.Heard(), ElementsAre("the room is full", "joined"));
  // Actor numbers are not handed out again: four were used, so the newcomer gets 5 even though it
  // takes P2's place.
  EXPECT_EQ(late.LocalActor(), 5);
}

TEST_F(Membership, LeavingCallsOffAJoinAndRequestsNeedNoWaiting) {
  const auto [host] = Gather<1>();
  Guest& guest = Arrive();
  guest.JoinRoom("ROOM");
  guest.LeaveRoom();
  guest.JoinRandomRoom(kHazariRoom.id, kRoomSeats);
  guest.LeaveRoom();
  // Long enough for the search to have run out, so a join or refusal that had not been called off
  // would show.
  Wait(1);
  EXPECT_THAT(guest.Heard(), IsEmpty());
  EXPECT_EQ(host->PlayerCount(), 1);

  host->Heard();
  host->LeaveRoom();
  host->LeaveLobby();
  host->JoinLobby();
  // The name can be used again without waiting, as the old room goes when its last player leaves.
  // If it were still there, this would be refused with "a room of that name exists".
  host->CreateRoom(RoomOptions::Hidden(kNineCardRoom, "ROOM"));
  Settle();
  EXPECT_THAT(host->Heard(), ElementsAre("lobby", "created", "joined"));
  EXPECT_EQ(server.services.rooms.RoomCount(), 1);
}

TEST_F(Membership, TheLowestActorIsMasterBeforeAnyoneHearsThatTheOldOneLeft) {
  const auto [host, second, third] = Gather<3>();
  host->Disconnect();
  Settle();
  EXPECT_THAT(second->Heard(), ElementsAre("left P1 as master, I lead", "master P2"));
  EXPECT_THAT(third->Heard(), ElementsAre("left P1 as master", "master P2"));
}

TEST_F(Membership, OfTwoWhoAskOneBecomesMasterAndMayRemoveTheOld) {
  const auto [host, second, third] = Gather<3>();
  third->RequestMaster();
  second->RequestMaster();
  Settle();
  third->CloseConnection(host->LocalActor());
  Settle();
  // P3's request was sent first and wins; P2's changes nothing, or a second "master" line would
  // follow. P3 then has the right to close the old master's connection.
  EXPECT_THAT(host->Heard(), ElementsAre("master P3", "dropped"));
  EXPECT_THAT(second->Heard(), ElementsAre("master P3", "left P1"));
}

TEST_F(Membership, SilenceDropsAClientButTheBackgroundIsExcused) {
  const auto [host, unlimited, limited] = Gather<3>();
  // Wait updates the guests but not this bare link, so it sends nothing more after joining.
  const RoomLink& silent = Intruder("P7");
  limited->KeepAliveInBackground(6);
  limited->SetInBackground(true);
  unlimited->SetInBackground(true);

  Wait(34, 0.5);
  EXPECT_TRUE(silent.Exists());
  Wait(6, 0.5);
  // The silent link is gone by 40 seconds. The limited guest keeps itself alive for 6 seconds
  // first, so it lasts past 40 and is gone by 42, while the one without a limit stays for the
  // whole 642.
  EXPECT_TRUE(!silent.Exists() && limited->InRoom());
  Wait(2, 0.5);
  EXPECT_FALSE(limited->IsConnected());
  Wait(600, 0.5);
  EXPECT_TRUE(host->InRoom() && unlimited->InRoom());
}

}  // namespace
}  // namespace orlimar
