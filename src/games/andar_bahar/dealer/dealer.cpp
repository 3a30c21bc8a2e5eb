/*
 * Builds the deck in sorted order and rejects the two requests that the dealer's seat cannot
 * answer. The exceptions make a wrong call fail at once rather than leave a caller waiting for a
 * callback.
 */
#include "games/andar_bahar/dealer/dealer.hpp"

#include <algorithm>
#include <stdexcept>

#include "base/log.hpp"

namespace orlimar::andar_bahar {

std::vector<AndarBaharCard> AndarBaharDeck::Build() {
  LogDebug("Building Deck");
  std::vector<AndarBaharCard> built = StandardDeck();
  std::ranges::sort(built);
  return built;
}

void AndarBaharDealer::BidCall(Callback) { throw std::logic_error("the dealer does not bid"); }

void AndarBaharDealer::GetPlayingCards(const std::vector<RoundData>&, const RoundData&, CardsCallback) {
  throw std::logic_error("the dealer does not play a hand");
}

}  // namespace orlimar::andar_bahar
