/*
 * Moves a room's game from arranging to replaying, and then to the next deal or the end. Each hand
 * is settled by its player or by ArrangeFor, and the fourth one ready sets off Judge. After that
 * the game waits for the persons at the table to finish their replay. Timers hang on phaseLife, so
 * a change of phase drops those still pending.
 */
#include "server/rooms/game_plugin.hpp"

#include <algorithm>

#include "rules/deck.hpp"
#include "rules/leads/arrangement.hpp"
#include "rules/leads/hand_sort.hpp"
#include "rules/leads/judging.hpp"

namespace orlimar {
namespace {

constexpr std::array kSeatNumbers{0, 1, 2, 3};
// This server moves no coins.
constexpr char kNoCoinData[] = "{}";

GameRecord RecordOf(std::vector<PlayedLead> leads) {
  GameRecord record;
  // Filled in seat order, so that a winner's seat number is also the index of the score below.
  for (const int seat : kSeatNumbers) record.ScoreOfAllPlayers.push_back({seat, 0});
  for (PlayedLead& lead : leads) {
    LeadRecord& written = record.AllRoundData.emplace_back();
    for (PlayedGroup& group : lead.groups) written.PlayedCards.push_back({group.seat, std::move(group.cards)});
    written.WinnerPlayerIndex = lead.result.winner;
    record.ScoreOfAllPlayers[lead.result.winner].score += lead.result.score;
  }
  return record;
}

}  // namespace

void GamePlugin::Start() {
  if (phase != Phase::kWaiting) return;
  table.Announce(events::StartGame());
  Deal();
}

void GamePlugin::TakeHand(const events::HandReady& hand) {
  Seat& seat = seats[hand.seat];
  // The hand must hold exactly the cards dealt to the seat; only their order is the player's
  // choice.
  if (phase != Phase::kArranging || seat.ready || !std::ranges::is_permutation(hand.cards, seat.hand)) return;
  seat.hand = hand.cards;
  MarkReady(hand.seat);
}

void GamePlugin::TakeReplayFinished(int seat) {
  // The phase is tested first, so a message that comes too early does not set the flag.
  if (phase != Phase::kReplaying || std::exchange(seats[seat].replayed, true)) return;
  table.Announce(events::ReplayFinished{seat});
  GoOnIfAllReplayed();
}

// In the replay the one who left may have been the last awaited. While arranging, a seat whose
// thinking time is over gets its hand now, since EndThinking has already passed it by; before
// that, EndThinking will find the seat empty.
void GamePlugin::SeatLeft(int seat) {
  if (phase == Phase::kReplaying) {
    GoOnIfAllReplayed();
  } else if (seats[seat].thinkingOver) {
    ArrangeFor(seat);
  }
}

void GamePlugin::Enter(Phase next) {
  phase = next;
  phaseLife.emplace();
}

void GamePlugin::Deal() {
  Enter(Phase::kArranging);
  Cards deck = StandardDeck();
  random.Shuffle(deck);
  for (const int seat : kSeatNumbers) {
    // A fresh Seat also clears the flags of the deal before.
    seats[seat] = {.hand = DealHand(rules, deck, seat)};
    table.Announce(events::CardsDealt{seat, seats[seat].hand});
    // Drawn for persons too, as they may leave. Between 2 and 6 seconds, a random value of 0.25
    // gives 3.
    const double thinking = std::lerp(settings.computerReadyEarliest, settings.computerReadyLatest, random.Value());
    timers.After(*phaseLife, thinking, [this, seat] { EndThinking(seat); });
  }
  const double arranging = rules.playsForPoints ? settings.hazariArranging : settings.nineCardArranging;
  timers.After(*phaseLife, arranging, [this] { EndArranging(); });
}

void GamePlugin::EndThinking(int seat) {
  seats[seat].thinkingOver = true;
  if (!table.IsPersonAt(seat)) ArrangeFor(seat);
}

void GamePlugin::EndArranging() {
  table.Announce(events::ArrangingOver());
  // The phase stays kArranging during the grace, so hands still on their way count.
  timers.After(*phaseLife, settings.arrangingGrace, [this] {
    for (const int seat : kSeatNumbers) ArrangeFor(seat);
  });
}

void GamePlugin::ArrangeFor(int seat) {
  if (phase != Phase::kArranging || seats[seat].ready) return;
  Cards& hand = seats[seat].hand;
  ArrangeBest(rules, hand);
  RearrangeCardFromUpperToLowerInCombo(rules, hand, IsLastFourCardHasAColor(hand));
  MarkReady(seat);
}

void GamePlugin::MarkReady(int seat) {
  seats[seat].ready = true;
  table.Announce(events::HandReady{seat, seats[seat].hand});
  if (std::ranges::all_of(seats, &Seat::ready)) Judge();
}

void GamePlugin::Judge() {
  // Entered before anything else, which ends the arranging timers.
  Enter(Phase::kReplaying);
  std::array<Cards, kRoomSeats> hands;
  std::ranges::transform(seats, hands.begin(), &Seat::hand);

  events::GameDecided decided{RecordOf(JudgeDeal(rules, hands, starter, TieRule::kLaterSeat))};
  // The winner of the last lead starts the next deal.
  starter = decided.record.AllRoundData.back().WinnerPlayerIndex;
  for (const auto& [seat, score] : decided.record.ScoreOfAllPlayers) totals[seat] += score;
  if (!rules.playsForPoints) decided.coinData = kNoCoinData;
  table.Announce(std::move(decided));

  // Dropping a person leads to SeatLeft, and that lets the game go on without them.
  timers.After(*phaseLife, settings.replay, [this] {
    for (const int seat : kSeatNumbers) {
      if (IsAwaited(seat)) table.Drop(seat);
    }
  });
}

bool GamePlugin::IsAwaited(int seat) const { return table.IsPersonAt(seat) && !seats[seat].replayed; }

void GamePlugin::GoOnIfAllReplayed() {
  if (std::ranges::any_of(kSeatNumbers, [this](int seat) { return IsAwaited(seat); })) return;
  // Games that are not for points deal again without end. Nothing leads out of kOver, as Start
  // works only from kWaiting.
  if (!rules.playsForPoints || !IsHazariMatchOver(totals)) return Deal();
  Enter(Phase::kOver);
  table.Announce(events::FinalScores{totals});
}

}  // namespace orlimar
