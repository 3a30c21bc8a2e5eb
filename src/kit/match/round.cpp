/*
 * Plays one lead by asking the seats for cards in turn. Each answer is recorded, and the count
 * then decides whether to ask the next seat or close the lead. Closing it notes the winner and
 * leaves the table to the derived round, which ends by calling ReportRound. Init must come before
 * each StartRound, since it clears the last lead and sets the starter.
 */
#include "kit/match/round.hpp"

#include <fmt/core.h>

namespace orlimar {

void Round::Init(std::vector<RoundData> finishedRounds, Players seats, int roundStarterIndex,
                 RoundCallback onComplete) {
  ResetRound();
  previousRoundsData = std::move(finishedRounds);
  players = std::move(seats);
  roundCompleteCallback = std::move(onComplete);
  currentPlayerIndex = roundStarterIndex;
  OnRoundInitialized();
}

void Round::ResetRound() {
  currentRoundData = {};
  previousRoundsData.clear();
  roundCompleteCallback = {};
  handCount = 0;
}

void Round::StartRound() { AskCurrentSeat(); }

void Round::AskCurrentSeat() {
  NextHand(currentPlayerIndex, [this] { OnHandComplete(); });
}

void Round::NextHand(int playerIndex, Callback onHandComplete) {
  const auto record = [this, playerIndex, onHandComplete](Cards cards) {
    // The emplace keeps a seat's first cards and reports failure if it already has some.
    if (!currentRoundData.playedCards.emplace(playerIndex, std::move(cards)).second) {
      throw std::logic_error(fmt::format("seat {} has already played in this lead", playerIndex));
    }
    currentRoundData.playOrder.push_back(playerIndex);
    onHandComplete();
  };
  players.at(playerIndex)->PlayCards(previousRoundsData, currentRoundData, Guard(record));
}

void Round::OnHandComplete() {
  const int seatCount = static_cast<int>(players.size());
  if (++handCount >= seatCount) return onAllHandCompleted();
  // With four seats and starter 2, the order is 2, 3, 0, 1, and the fourth hand closes the lead.
  currentPlayerIndex = (currentPlayerIndex + 1) % seatCount;
  AskCurrentSeat();
}

void Round::onAllHandCompleted() {
  // Set before the cards are taken away, so that step and the report can both rely on it.
  currentRoundData.winnerPlayerIndex = GetWinnerPlayerIndex();
  TakeAwayPlayedCards();
}

// The callback receives a copy of the lead, so the reset for the next one cannot change what the
// game was given.
void Round::ReportRound() {
  // Taken out first: the game gives the round a new callback while this one runs.
  if (const RoundCallback report = std::exchange(roundCompleteCallback, {})) report(currentRoundData);
}

}  // namespace orlimar
