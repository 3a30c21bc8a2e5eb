/*
 * Joins a seat's cards, turns and chat to the table. The player decides nothing about a turn
 * itself: it hands its seat number and the completion callback to the UI manager, which must see
 * that the callback is run or the lap stands still.
 */
#include "games/teen_patti/match/player.hpp"

#include "games/teen_patti/ui_manager.hpp"
#include "kit/chat/emotion.hpp"
#include "rules/teen_patti/deal.hpp"

namespace orlimar::teen_patti {

void TeenPattiePlayer::OnCardsSet() {
  // The pool receives the cards already sorted, so the index given to Reveal counts in sorted
  // order.
  SortCards();
  place.cards.AddTeenPattiCardsInPool(distributedCards);
}

void TeenPattiePlayer::SortCards() { distributedCards = TeenPattieUtility::QuickSort(distributedCards); }

Routine TeenPattiePlayer::Reveal(int index) {
  place.cards.RevealSingleCardFromQueue(index);
  // The hand is laid out only once the reveal has had its full time.
  co_await Seconds(place.cards.revealDuration);
  place.cards.LayOutHand();
}

void TeenPattiePlayer::GetPlayingCards(const std::vector<RoundData>&, const RoundData&, CardsCallback) {
  NotImplemented("GetPlayingCards");
}

void TeenPattiePlayer::BidCall(Callback onCallComplete) {
  uiManager.ExposeBid(indexInPlayerPool, std::move(onCallComplete));
}

void TeenPattiePlayer::PlayerPacked(const Callback& onCallComplete) {
  uiManager.seats.HideAvatarLoad(indexInPlayerPool);
  uiManager.PassTheCall(indexInPlayerPool, onCallComplete);
}

std::string TeenPattiePlayer::GetReaction(const std::string& message) {
  // A draw of 0 or 1 picks the first reply and 2 the second. Messages outside the four known ones
  // get an empty string.
  const bool usual = GetRandom().Range(0, 3) < 2;
  if (message == kCry || message == kAngry) return usual ? kLaugh : kWink;
  if (message == kLaugh || message == kWink) return usual ? kCry : kAngry;
  return {};
}

void TeenPattiePlayer::ShowChatMessageInUI(const std::string& message, Callback done) {
  place.chat.PlayMessageAnimation(message, std::move(done));
}

void TeenPattiePlayerPool::InitAllPlayers() {
  for (const Place& place : uiManager.view.places) {
    // The pool is empty only for the first place, so that seat is the person's and the later ones
    // are computer players.
    AddPlayer<TeenPattiePlayer>(players.empty() ? PlayerType::CLIENT : PlayerType::AI, &place.cards, uiManager, place);
  }
}

void NotImplemented(std::string_view step) {
  throw std::logic_error(std::string(step) + " is not implemented for Teen Patti");
}

}  // namespace orlimar::teen_patti
