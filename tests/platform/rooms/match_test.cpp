/*
 * Plays whole matches through the room server on a virtual clock and checks its deals, hands,
 * winners, totals and timing. In a ScriptedMatch every step of Wait raises a frame, which runs the
 * due timers; these make the scripted players raise events, and the answers feed each player's own
 * tally, which is compared with the server's records. The GameTimes tests use plain guests instead
 * and look at which event codes arrive in which span of time.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "platform/rooms/room_world.hpp"
#include "rules/leads/judging.hpp"

namespace orlimar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Plays at a table with pauses of its own, checks every record against what it saw, and tries to cheat throughout.
class ScriptedPlayer : public Tracked {
 public:
  // The guest must already be seated, as its seat is read here once and kept; SitDown has to come
  // first.
  ScriptedPlayer(Guest& guest, const LeadGame& rules, Timers& timers, Random& random)
      : guest(guest), rules(rules), timers(timers), random(random), seat(*guest.LocalSeat()) {
    guest.On<events::CardsDealt>(*this, [this](const events::CardsDealt& deal) { TakeCards(deal); });
    guest.On<events::HandReady>(*this, [this](const events::HandReady& hand) { NoteHand(hand); });
    guest.On<events::GameDecided>(*this, [this](const events::GameDecided& game) { Replay(game.record); });
    guest.On<events::FinalScores>(*this, [this](const events::FinalScores& end) { results.push_back(end.totals); });
    TryToStart();
  }

  Guest& guest;
  int deals = 0;
  std::array<int, kRoomSeats> totals{};
  // Every final score heard is kept, so a repeated or forged one shows as an extra entry.
  std::vector<std::array<int, kRoomSeats>> results;

 private:
  // Everybody keeps asking: only the master's first request may count.
  void TryToStart() {
    guest.Raise(events::StartGame());
    timers.After(*this, 10, [this] { TryToStart(); });
  }

  void TakeCards(const events::CardsDealt& deal) {
    // No deal may come before this player has reported its replay finished, nor after its own
    // totals say that a Hazari match is over.
    EXPECT_FALSE(replaying || (rules.playsForPoints && IsHazariMatchOver(totals)));
    dealt[deal.seat] = deal.cards;
    arranged[deal.seat].clear();
    // Cards come seat by seat, so the deal is complete with the last seat. Acting earlier would
    // make Cheat use another seat's cards from the previous deal.
    if (deal.seat != kRoomSeats - 1) return;
    Cheat();
    sent = dealt[seat];
    // The shuffled order marks the hand as this player's own. A forged hand in dealt order is a
    // valid permutation too, but would most likely fail the comparison with sent in NoteHand.
    random.Shuffle(sent);
    sending = timers.After(random.Between(0, 70), [this] { guest.Raise(events::HandReady{seat, sent}); });
    // The server plays for an idle seat 63 or 42 seconds after the deal, so this gives up one
    // second earlier. A draw of 65 in Hazari is never sent, and clearing sent stops NoteHand from
    // expecting it.
    deadline = timers.After(rules.playsForPoints ? 62 : 41, [this] { sending.Reset(), sent.clear(); });
  }

  void NoteHand(const events::HandReady& hand) {
    EXPECT_THAT(arranged[hand.seat], IsEmpty()) << "a seat was ready twice";
    EXPECT_TRUE(std::ranges::is_permutation(hand.cards, dealt[hand.seat]));
    if (hand.seat == seat && !sent.empty()) {
      EXPECT_EQ(hand.cards, sent);
    }
    arranged[hand.seat] = hand.cards;
  }

  void Replay(const GameRecord& record) {
    ++deals;
    sending.Reset();
    for (int other = 0; other < kRoomSeats; ++other) EXPECT_EQ(record.HandOf(other), arranged[other]);
    for (const LeadRecord& lead : record.AllRoundData) Score(lead);
    replaying = true;
    Cheat();
    // At most 30 seconds, well within the 45 the server waits before it deals again, so replaying
    // has ended by the next deal.
    timers.After(*this, random.Between(20, 30), [this] {
      replaying = false;
      guest.Raise(events::ReplayFinished{seat});
    });
  }

  void Score(const LeadRecord& lead) {
    std::vector<PlayedGroup> groups;
    for (const auto& [player, cards] : lead.PlayedCards) {
      // Play goes round from the last winner: with starter 2 the order is 2, 3, 0, 1. The starter
      // is kept between games, so the first lead of a new deal belongs to the winner of the last
      // one.
      EXPECT_EQ(player, (starter + std::ssize(groups)) % kRoomSeats);
      groups.push_back({player, cards});
      for (const Card card : cards) totals[lead.WinnerPlayerIndex] += card.value < 10 ? 5 : 10;
    }
    EXPECT_EQ(lead.WinnerPlayerIndex, JudgeLead(rules, groups, TieRule::kLaterSeat).winner);
    starter = lead.WinnerPlayerIndex;
  }

  void Cheat() {
    // The offset runs from 1 to 3, so the result is never this player's own seat: seat 3 with
    // offset 2 gives 5 % 4 = 1.
    const int other = (seat + random.Range(1, kRoomSeats)) % kRoomSeats;
    guest.Raise(events::FinalScores{{1000, 1000, 1000, 1000}});
    guest.Raise(events::ArrangingOver());
    guest.Raise(events::CardsDealt{other, dealt[seat]});
    guest.Raise(events::HandReady{seat, dealt[other]});
    guest.Raise(events::HandReady{other, dealt[other]});
    guest.Raise(events::ReplayFinished{other});
  }

  const LeadGame& rules;
  Timers& timers;
  Random& random;
  int seat;
  std::array<Cards, kRoomSeats> dealt;
  std::array<Cards, kRoomSeats> arranged;
  Cards sent;
  Subscription sending;
  Subscription deadline;
  bool replaying = false;
  int starter = 0;
};

// Up to four people sit down; all but one of them may leave, each at any moment, the master too.
class ScriptedMatch : public RoomWorld {
 public:
  ScriptedMatch(const RoomGame& game, int seed) : RoomWorld(seed), random(seed) {
    const auto party = Gather<kRoomSeats>(game);
    // Seeds 0 to 3 give 1 to 4 people, and so on round. The others leave before SitDown, so the
    // computer takes their seats.
    const int people = 1 + seed % kRoomSeats;
    for (int i = people; i < kRoomSeats; ++i) party[i]->LeaveRoom();
    SitDown(*party[0]);
    frame.Connect(life, [this] { timers.RunDue(); });

    const int staying = random.Range(0, people);
    for (int i = 0; i < people; ++i) {
      Guest& guest = *party[i];
      if (i != staying && random.Chance(0.2f)) {
        guest.LeaveRoom();
        continue;
      }
      ScriptedPlayer& player = players.emplace_back(guest, game.rules, timers, random);
      if (i == staying) stayer = &player;
      // The guest lives in the world's std::list, so the reference is still good when the timer
      // runs, long after this loop.
      if (i != staying && random.Chance(0.8f)) timers.After(life, random.Between(0, 250), [&] { guest.Disconnect(); });
    }
  }

  Random random;
  Timers timers{clock};
  // A list keeps addresses stable: handlers and timers capture each player's this, and stayer
  // points to one. Declared after random and timers, the players are also destroyed before what
  // they refer to.
  std::list<ScriptedPlayer> players;
  ScriptedPlayer* stayer = nullptr;
};

TEST(ScriptedMatches, EveryHazariMatchEndsOnceWithTheClientsOwnTotals) {
  for (int seed = 0; seed < 16; ++seed) {
    SCOPED_TRACE(seed);
    ScriptedMatch match(kHazariRoom, seed);
    match.Wait(1300, 0.5);
    const ScriptedPlayer& player = *match.stayer;
    EXPECT_THAT(player.results, ElementsAre(player.totals));
    EXPECT_GE(std::ranges::max(player.totals), 1000);
    // A full deck is worth 360: 32 cards from 2 to 9 at 5 points make 160, and the 20 higher ones
    // at 10 make 200.
    EXPECT_EQ(std::accumulate(player.totals.begin(), player.totals.end(), 0), 360 * player.deals);
  }
}

TEST(ScriptedMatches, NineCardDealsOnForEver) {
  for (int seed = 0; seed < 8; ++seed) {
    SCOPED_TRACE(seed);
    ScriptedMatch match(kNineCardRoom, seed);
    match.stayer->guest.On<events::GameDecided>(match.life, [](const events::GameDecided& game) {
      EXPECT_EQ(game.coinData, "{}");
      for (const auto& [seat, leadsWon] : game.record.ScoreOfAllPlayers) {
        EXPECT_EQ(leadsWon, std::ranges::count(game.record.AllRoundData, seat, &LeadRecord::WinnerPlayerIndex));
      }
    });
    match.Wait(500, 0.5);
    // Up to 42 seconds of arranging and 30 of replay make about 72 a deal, so 500 seconds have
    // room for six.
    EXPECT_GE(match.stayer->deals, 6);
    EXPECT_THAT(match.stayer->results, IsEmpty());
  }
}

TEST(GameTimes, IdlePlayersAreWarnedThenPlayedForThenDropped) {
  for (const auto& [game, arranging] : {std::pair(&kHazariRoom, 60), std::pair(&kNineCardRoom, 39)}) {
    RoomWorld world;
    const auto [host, idle] = world.Gather<2>(*game);
    // Each call returns what was heard since the one before, so the spans below add up. In Hazari
    // the checks fall at 5.75, 20, 59.75, 60, 62.75 and 63 seconds, which pins the last steps to a
    // quarter of a second.
    const auto heardWithin = [&, host = host](double seconds) { return world.Wait(seconds, 0.25), host->Heard(); };
    world.SitDown(*host);
    host->Raise(events::StartGame());

    EXPECT_THAT(heardWithin(5.75), ElementsAre("event 1", "event 10", "event 11", "event 12", "event 13"));
    EXPECT_THAT(heardWithin(14.25), testing::UnorderedElementsAre("event 22", "event 23"));
    EXPECT_THAT(heardWithin(arranging - 20.25), IsEmpty());
    EXPECT_THAT(heardWithin(0.25), ElementsAre("event 3"));
    EXPECT_THAT(heardWithin(2.75), IsEmpty());
    EXPECT_THAT(heardWithin(0.25), ElementsAre("event 20", "event 21", "event 4"));
    host->Raise(events::ReplayFinished{0});
    EXPECT_THAT(heardWithin(44.75), ElementsAre("event 50"));
    EXPECT_THAT(heardWithin(0.25), Contains("event 10"));
    EXPECT_FALSE(idle->IsConnected());
  }
}

TEST(GameTimes, ALeaversSentHandStandsAndTheRoomGoesWithItsLastPlayer) {
  RoomWorld world;
  const auto [host, sender, quitter] = world.Gather<3>();
  world.SitDown(*host);
  std::array<Cards, kRoomSeats> hands;
  GameRecord record;
  host->On<events::CardsDealt>(world.life, [&](const events::CardsDealt& deal) { hands[deal.seat] = deal.cards; });
  host->On<events::GameDecided>(world.life, [&](const events::GameDecided& game) { record = game.record; });
  host->Raise(events::StartGame());
  world.Settle();

  host->Raise(events::HandReady{0, hands[0]});
  sender->Raise(events::HandReady{1, hands[1]});
  sender->LeaveRoom();
  quitter->LeaveRoom();
  world.Wait(5);
  // The seat of the player who left without sending a hand is not played for at once; its hand
  // comes later, within the next 15 seconds.
  EXPECT_THAT(host->Heard(), Not(Contains("event 22")));
  world.Wait(15);
  EXPECT_EQ(record.HandOf(1), hands[1]);

  host->LeaveRoom();
  world.Wait(60, 1);
  EXPECT_EQ(world.server.services.rooms.RoomCount(), 0);
}

}  // namespace
}  // namespace orlimar
