/*
 * Splits a hand into groups by three searches that share one engine. Each search fills a Search
 * with its sort order, neighbour test, clean-up and joker position, and FindGroups runs it. The
 * cards are sorted, FindRuns cuts them where two adjacent ones are no neighbours, and jokers left
 * outside the groups then fill up groups of two. AiCardsCheck calls the searches in turn on what
 * is left, so an earlier search has first claim on a card.
 */
#include "rules/rummy/meld_search.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "rules/rummy/meld.hpp"

namespace orlimar::rummy {
namespace {

constexpr std::size_t kShortestRun = 2;

struct Search {
  Group (*sort)(GroupView);
  bool (*areNeighbours)(IndianRummyCard, IndianRummyCard);
  Group (*cleanUp)(const Group& run);
  // Where a spare joker goes in a run of two.
  int jokerPosition;
};

// In a pair such as 5 and 7 of one suit, a joker at position 1 lands between the two and fills the
// gap of the 6.
bool TwoApart(IndianRummyCard a, IndianRummyCard b) {
  return a.cardType == b.cardType && std::abs(a.cardValue - b.cardValue) == 2;
}

Group Unchanged(const Group& run) { return run; }

// A run of three keeps its jokers, since it would fall below the smallest meld without them. A run
// of four with one joker leaves three natural cards, and the joker becomes a spare.
Group WithoutJokersIfLong(const Group& run) { return run.size() > kSmallestMeld ? NaturalCards(run) : run; }

Group WithoutTwins(const Group& run) {
  Group kept;
  for (IndianRummyCard card : run) {
    const bool wild = card.jokerCard && !card.IsPrintedJoker();
    // The count takes in the card itself, so 1 means that the run holds no twin of it.
    const auto copies = std::ranges::count_if(run, [card](IndianRummyCard other) { return HasSameFace(card, other); });
    if (wild || copies == 1) kept.push_back(card);
  }
  return kept;
}

Groups FindRuns(const Group& sorted, const Search& search) {
  Groups groups;
  Group run;
  for (IndianRummyCard card : sorted) {
    if (!run.empty() && !search.areNeighbours(run.back(), card)) {
      Group finished = search.cleanUp(run);
      // The size is tested after the clean-up, which can shrink a run below two cards.
      if (finished.size() >= kShortestRun) groups.push_back(std::move(finished));
      run.clear();
    }
    run.push_back(card);
  }
  if (groups.empty() && run.size() >= kShortestRun) groups.push_back(std::move(run));
  return groups;
}

Groups FindGroups(GroupView cards, const Search& search) {
  const Group sorted = search.sort(cards);
  Groups groups = FindRuns(sorted, search);
  // This list is built once, before any joker is placed, and includes the jokers that the clean-up
  // took out.
  for (IndianRummyCard spare : Without(sorted, Flatten(groups))) {
    if (!spare.jokerCard) continue;
    // A filled pair has three cards and no longer matches, so the next joker goes to the next
    // pair.
    const auto pair = std::ranges::find(groups, kShortestRun, std::ranges::size);
    if (pair == groups.end()) break;
    pair->insert(pair->begin() + search.jokerPosition, spare);
  }
  return groups;
}

}  // namespace

Groups AiCardsCheck(GroupView playerCards) {
  Groups groups;
  Group rest(playerCards.begin(), playerCards.end());
  for (const auto search : {AutoSequenceCards, AutoSetCards, AutoSequenceTwoCards}) {
    for (Group& group : search(rest)) {
      // This must come before the move, which leaves nothing dependable in the group.
      rest = Without(rest, group);
      groups.push_back(std::move(group));
    }
  }
  groups.push_back(std::move(rest));
  return groups;
}

Groups AutoSequenceCards(GroupView cards) {
  return FindGroups(
      cards, {.sort = InSuitOrder, .areNeighbours = SequenceCard, .cleanUp = WithoutJokersIfLong, .jokerPosition = 2});
}

Groups AutoSetCards(GroupView cards) {
  return FindGroups(cards,
                    {.sort = InValueOrder, .areNeighbours = SetCard, .cleanUp = WithoutTwins, .jokerPosition = 2});
}

Groups AutoSequenceTwoCards(GroupView cards) {
  return FindGroups(cards, {.sort = InSuitOrder, .areNeighbours = TwoApart, .cleanUp = Unchanged, .jokerPosition = 1});
}

bool SequenceCard(IndianRummyCard card1, IndianRummyCard card2) {
  const auto [low, high] = std::minmax(card1.cardValue, card2.cardValue);
  return card1.cardType == card2.cardType && (high == low + 1 || (low == kLowAce && high >= kQueen));
}

bool SetCard(IndianRummyCard card1, IndianRummyCard card2) {
  return card1.cardValue == card2.cardValue || (card1.jokerCard && card2.jokerCard);
}

}  // namespace orlimar::rummy
