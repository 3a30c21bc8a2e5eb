#pragma once

#include <memory>

#include "rules/deck.hpp"

namespace orlimar::leads {

// A HazariDeck that shapes its deals for this player and the current game profile.
std::unique_ptr<Deck> MakeHazariDeck(Random& random);

}  // namespace orlimar::leads
