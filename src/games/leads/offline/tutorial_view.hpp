#pragma once

#include "engine/ui/particles.hpp"
#include "games/leads/offline/offline_table.hpp"

namespace orlimar::leads {

// The king, queen and jack that the lesson has the player group, and their places in the hand once it is sorted.
struct DemonstrationCard {
  Card card;
  int place;
};
inline constexpr std::array<DemonstrationCard, kGroupSize> kDemonstration{
    {{{CardType::DIAMOND, kKing}, 3}, {{CardType::DIAMOND, kQueen}, 5}, {{CardType::DIAMOND, kJack}, 7}}};

struct TutorialView {
  // Holds all down to the skip button, which are hidden at first.
  Node& tutorialElements;
  Plate& background;
  Plate& instruction;
  Label& instructionText;
  // Bright copies of the table's buttons, over the dimmer.
  Button& fakeValueSortButton;
  Button& fakeGroupBtn;
  Button& fakePlayBtn;
  Node& groupTeaching;
  Node& dragTeaching;
  Node& dragAnimCard;
  // Its position is the fingertip's, less a little.
  Node& hand;
  Plate& transparentBackground;
  Button& skipButton;

  Dialog& welcome;
  Plate& popUp;
  Label& popUpText;
  Particles& cardParticle;

  // In `groupTeaching`: the cards to tap, and untouchable copies of those whose turn has not come.
  std::array<Handle<CardVisual>, kGroupSize> firstGroupCards{}, cloneCards{};
};

// Off the top of the screen.
inline constexpr float kTutorialHiddenY = 1000;

TutorialView BuildTutorialView(const OfflineTable& table);

}  // namespace orlimar::leads
