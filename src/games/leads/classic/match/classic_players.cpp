/*
 * Keeps a seat's hand and plays it from the front, group by group. OnCardsSet copies the deal into
 * `myCards`; for a lead, GetPlayingCards cuts off the next group and hands it to the callback, and
 * OnCardsPlayed passes the played cards to the table for showing. Computer seats answer at once,
 * while the player's seat goes through AskNextSet.
 */
#include "games/leads/classic/match/classic_players.hpp"

#include "base/log.hpp"
#include "protocol/rooms/game_record.hpp"
#include "rules/leads/classic_rules.hpp"

namespace orlimar::leads {
namespace {

// Only the Nine Card table heeds these.
constexpr float kFirstChaalDelay = 0.55f;
constexpr float kLaterChaalDelay = 0.01f;
constexpr float kCloseUpDelay = 0.35f;

}  // namespace

void ClassicPlayer::OnCardsSet() {
  myCards = distributedCards;
  const std::string line = "OnCardsSet , Cards " + CardsToJson(myCards);
  LeaveCrumb(*this, line);
  LogDebug("{}", line);
  // Now or never: the cards on screen are built in this order. Nine Card's computer players keep the dealt one.
  if (playerType == PlayerType::AI && table.description.IsHazari()) DoSortForBot(myCards, BotMode::Hard, GetRandom());
}

void ClassicPlayer::GetPlayingCards(const std::vector<RoundData>& previousRoundsData, const RoundData&,
                                    CardsCallback cardsPlayed) {
  // The count of finished leads is the index of this one, so the first lead is 0.
  const int lead = static_cast<int>(previousRoundsData.size());
  // The group is cut off only when this runs, so a change to `myCards` during the wait still
  // counts.
  const auto play = [this, lead, cardsPlayed = std::move(cardsPlayed)] { cardsPlayed(TakeGroup(lead)); };
  if (playerType == PlayerType::AI) return play();
  if (table.description.IsHazari()) return table.cards.AskNextSet(Guard(play));
  const bool isFirstChaal = lead == 0;
  table.cards.AskNextSet(Guard(play), isFirstChaal ? kFirstChaalDelay : kLaterChaalDelay);
}

Cards ClassicPlayer::TakeGroup(int lead) {
  // Clamped to what is left: with a group size of 3 and 2 cards in hand, `end` is begin + 2. An
  // empty hand gives an empty group.
  const auto end =
      myCards.begin() + std::min<std::ptrdiff_t>(table.description.rules.GroupSize(lead), std::ssize(myCards));
  Cards group(myCards.begin(), end);
  // Must follow the copy, since erasing invalidates both iterators.
  myCards.erase(myCards.begin(), end);
  return group;
}

void ClassicPlayer::OnCardsPlayed(const Cards& playedCards, Callback finishCallback) {
  table.cards.PlayCards(indexInPlayerPool, playedCards, std::move(finishCallback),
                        table.description.IsHazari() ? 0 : kCloseUpDelay);
}

void ClassicPlayerPool::InitAllPlayers() {
  for (int seat = 0; seat < table.description.SeatCount(); ++seat) {
    AddPlayer<ClassicPlayer>(seat == kOwnSeat ? PlayerType::CLIENT : PlayerType::AI, {}, table);
  }
}

}  // namespace orlimar::leads
