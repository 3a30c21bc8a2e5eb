/*
 * Orders a Hazari deck so that chosen cards land in the first thirteen places, seat 0's hand, or
 * so that each hand is likelier to hold a troy or a run. ShuffleCards asks for fresh facts at each
 * deal and picks one of four ways. Scripted and strong deals go through StartWith and then shuffle
 * only within stretches, so the chosen cards stay with their seat.
 */
#include "rules/leads/lead_decks.hpp"

#include <algorithm>
#include <array>

#include "base/log.hpp"

namespace orlimar {
namespace {

constexpr int kHandSize = 13;
constexpr int kMostReshuffles = 10;

constexpr std::string_view kFirstScriptedHand = "AC 3S AH KS KD QD JD JS 10H 9D 3D 3H AD";
// After these the player gets the front of the built deck: all the clubs.
constexpr std::array<std::string_view, 6> kScriptedHands = {
    kFirstScriptedHand,
    "AC KC QC AD 2D 6S 3D JD 9S 10H 8S 8H KS",
    "KC KD KH 10D JH 10S AD 7D JD QS AH 10H 5H",
    "AC AD AH 3S 5D 5H 4D 2S 5C KD QC JD AS",
    "AC QD 3C 10D 9D 6C 7D 8D 5C 4C JD 2C KD",
    kFirstScriptedHand,
};

// The thirteenth card is always the king of clubs, which the built order leaves in that place.
constexpr std::array<std::string_view, 9> kStrongSets = {
    "JD JH JS | AH 2H 3H | AS KS QS | 4S 6S 8S",    //
    "AD KD QD | AS QH KH | 5H 6D 7D | 3S 5S 7S",    //
    "4D 4H 4S | 9D 9H 9S | AH 2S 3D | KD KH 6D",    //
    "10D JD QD | 6D 7H 8S | AD 8D 9D | AS 10S JS",  //
    "AD KH QH | AH 2H 3S | 9D 10H JS | 5H 7H 10D",  //
    "AD AH AS | QD QH QS | 4D 4H 4S | 8D 9H JH",    //
    "KD QH JS | 10S 9H 8D | 7D 6H 5S | 4S 3H 2D",   //
    "AD AH AS | KD KH KS | 9D 9H 8S | 10H 3D 3H",   //
    "2H 3H 4H | 6S 7S 8S | KD QH JS | 10H 3D 3S",
};

// Looks for three neighbours in the sorted values that rise by 0 for a troy or by 1 for a run. 5 6
// 7 is found, but 5 6 6 7 is not, as the second 6 parts the run. The array has thirteen places, so
// a longer hand must not be passed.
bool HasTroyOrRun(std::span<const Card> hand) {
  std::array<int, kHandSize> values{};
  std::ranges::transform(hand, values.begin(), &Card::value);
  std::ranges::sort(values);
  const auto hasThreeRisingBy = [&](int step) {
    for (int i = 0; i + 2 < kHandSize; ++i) {
      if (values[i + 1] == values[i] + step && values[i + 2] == values[i] + 2 * step) return true;
    }
    return false;
  };
  const bool troy = hasThreeRisingBy(0);
  if (!troy && !hasThreeRisingBy(1)) return false;
  LogDebug("Found {}", troy ? "Troy" : "Run");
  return true;
}

void ShuffleStretch(std::span<Card> stretch, Random& random) { Randomize(stretch, random); }

}  // namespace

bool IsCardSetOkToPlay(std::span<const Card> deck) {
  if (deck.size() != kDeckSize) return false;
  for (int start = 0; start < kDeckSize; start += kHandSize) {
    if (!HasTroyOrRun(deck.subspan(start, kHandSize))) return false;
  }
  return true;
}

HazariDeck::HazariDeck(Random& random, std::function<DealFacts()> facts, std::function<void()> endFirstLaunch)
    : Deck(random), facts(std::move(facts)), endFirstLaunch(std::move(endFirstLaunch)) {}

HazariDeck::~HazariDeck() {
  if (endFirstLaunch) endFirstLaunch();
}

void HazariDeck::ShuffleCards() {
  const DealFacts now = facts();
  // A first launch outranks the other facts, and a paid table counts only during the first match.
  if (now.isFirstLaunch) {
    DealScriptedHand();
  } else if (!now.isFirstMatch) {
    DealPlayableHands();
  } else if (now.isPaidTable) {
    DealStrongHand();
  } else {
    Deck::ShuffleCards();
  }
}

void HazariDeck::DealScriptedHand() {
  StartWith(shuffleCount < std::ssize(kScriptedHands) ? kScriptedHands[shuffleCount] : "");
  ShuffleStretch(std::span(cards).subspan(kHandSize), random);
  ++shuffleCount;
}

void HazariDeck::DealStrongHand() {
  StartWith(kStrongSets[DrawUnusedSet()]);
  ShuffleStretch(std::span(cards).first(kHandSize), random);
  ShuffleStretch(std::span(cards).subspan(kHandSize), random);
  ++shuffleCount;
}

// The limit covers the deck's whole life, not one deal: if the first deal takes four reshuffles,
// six are left for the rest. Once it is reached, the last shuffle stands, playable or not.
void HazariDeck::DealPlayableHands() {
  Deck::ShuffleCards();
  for (; !IsCardSetOkToPlay(cards) && shuffleCount < kMostReshuffles; ++shuffleCount) Deck::ShuffleCards();
}

int HazariDeck::DrawUnusedSet() {
  // With all nine sets used, the loop below could never end.
  if (usedCardSet.size() == kStrongSets.size()) usedCardSet.clear();
  while (true) {
    const int set = random.Range(0, static_cast<int>(kStrongSets.size()));
    if (std::ranges::count(usedCardSet, set) == 0) return usedCardSet.emplace_back(set);
  }
}

// Each card is looked up after the earlier swaps, as they may have moved it. A name given twice
// would be pulled out of its first slot again.
void HazariDeck::StartWith(std::string_view names) {
  Init();
  for (int slot = 0; Card card : ParseCards(names)) {
    Swap(slot++, static_cast<int>(std::ranges::find(cards, card) - cards.begin()));
  }
}

}  // namespace orlimar
