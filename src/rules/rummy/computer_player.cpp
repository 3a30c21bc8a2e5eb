/*
 * Makes the computer player's choices by regrouping its hand with AiCardsCheck and looking at what
 * forms no meld. ChooseDraw tries the open card in the hand before the draw, and AI_SelectCard
 * picks the discard afterwards. The caller carries the seat's last score and the last card taken
 * for its score from one call to the next. The two-argument OpenDeckCheck here tests a card
 * against a hand, while the one-argument form tests whether a group is a meld.
 */
#include "rules/rummy/computer_player.hpp"

#include <algorithm>
#include <sstream>

#include "base/log.hpp"
#include "rules/rummy/hand.hpp"
#include "rules/rummy/meld.hpp"
#include "rules/rummy/meld_search.hpp"

namespace orlimar::rummy {
namespace {

constexpr std::size_t kFewestToChooseFrom = 2;
constexpr std::size_t kAnySize = kCardCount;

Group Plus(GroupView cards, IndianRummyCard added) {
  Group all(cards.begin(), cards.end());
  all.push_back(added);
  return all;
}

// The cards of the groups, of these sizes, that are no meld.
Group Unmelded(const Groups& groups, std::size_t least, std::size_t most) {
  Groups rejected = groups;
  std::erase_if(rejected, [=](const Group& group) {
    return group.size() < least || group.size() > most || OpenDeckCheck(group);
  });
  return Flatten(rejected);
}

Group Spare(GroupView cards, std::optional<IndianRummyCard> kept) {
  // Jokers are dropped, so they never count as spare.
  Group spare = NaturalCards(cards);
  if (kept) std::erase(spare, *kept);
  return spare;
}

}  // namespace

DrawChoice ChooseDraw(GroupView playerCards, int score, IndianRummyCard openCard) {
  // Scores all 14 cards, before any discard, against the score of the last check.
  const int tempScore = CheckCard(AiCardsCheck(Plus(playerCards, openCard))).score;
  if (tempScore < score) return DrawChoice::kOpenCardThatLowersScore;
  return OpenDeckCheck(playerCards, openCard) ? DrawChoice::kOpenCardThatFits : DrawChoice::kClosedCard;
}

bool OpenDeckCheck(GroupView playerCards, IndianRummyCard openCard) {
  if (openCard.jokerCard) return true;
  const auto isTwin = [openCard](IndianRummyCard card) { return HasSameFace(card, openCard); };
  // Only unmarked cards are compared, since a twin of one could not share a meld with it.
  if (std::ranges::any_of(NaturalCards(playerCards), isTwin)) return false;
  return std::ranges::any_of(AiCardsCheck(playerCards), [openCard](const Group& group) {
    return !OpenDeckCheck(group) && OpenDeckCheck(Plus(group, openCard));
  });
}

IndianRummyCard AI_SelectCard(Group& playerCards, std::optional<IndianRummyCard> lastAddCard, Random& random) {
  const Groups groups = AiCardsCheck(playerCards);
  const Group& leftover = groups.back();
  // Groups of three or more that are no meld are the first source of discards. Each later source
  // is tried only when the one before gave nothing, and the last two no longer filter out jokers
  // or lastAddCard.
  const Group failedMelds = Spare(Unmelded(groups, kSmallestMeld, kAnySize), lastAddCard);

  Group unmatchingCards = failedMelds;
  if (unmatchingCards.empty()) unmatchingCards = Spare(leftover, lastAddCard);
  if (unmatchingCards.empty()) unmatchingCards = Unmelded(groups, 1, 1);
  if (unmatchingCards.empty()) unmatchingCards = Unmelded(groups, 1, kAnySize);

  IndianRummyCard chosen;
  if (unmatchingCards.size() >= kFewestToChooseFrom) {
    // Goes by cardValue, not points: from an ace, a 9 and a king the king goes, and the ace counts
    // as 1 although it scores ten.
    chosen = InValueOrder(unmatchingCards).back();
  } else if (!leftover.empty()) {
    chosen = leftover.back();
  } else {
    playerCards = InValueOrder(playerCards);
    chosen = playerCards.back();
  }
  // An empty lastAddCard equals no card, so the choice then stands. Otherwise the card just taken
  // would go straight back.
  if (chosen != lastAddCard) return chosen;

  LogDebug("Score Same Card ### :  {}", (std::ostringstream() << chosen).str());
  const Group others = failedMelds.size() >= kFewestToChooseFrom ? failedMelds : Spare(playerCards, lastAddCard);
  return random.Pick(others);
}

Groups ComputerGroups(GroupView playerCards) {
  Groups groups = AiCardsCheck(playerCards);
  // The leftover group is empty when every card has found a place.
  std::erase(groups, Group{});
  return groups;
}

}  // namespace orlimar::rummy
