#pragma once

#include <optional>
#include <string_view>

#include "games/leads/hand/table_layout.hpp"

namespace orlimar::leads {

// What a table writes to the crash log at each step. An empty one is not written.
struct ClassicCrumbs {
  std::string_view revealStart, revealEnd;
  std::string_view dealStart, pauseStart, riseStart, riseEnd, singleStart, singleEnd, spreadStart, spreadEnd;
  std::string_view flipStart, flipEnd, dealEnd;
  std::string_view sort, saveStart, saveEnd, sortUndoStart, sortUndoEnd, dragUndoStart, dragUndoEnd;
  std::string_view play, playCards, playerFlight, aiFlight, takeAway;
};

void LeaveCrumb(const StageObject& user, std::string_view crumb, std::optional<int> seat = {});

// All that tells the cards of the classic Hazari table from those of the Nine Card table.
struct ClassicStyle {
  const LeadGame& game;
  int seatCount;

  // The hand has units of its own, which are this much larger than the canvas's.
  float handZoom;
  float defaultCardScale;
  Vec2 poolUp, poolDown;  // the hand while it is arranged, and while it is played
  float stackX;           // where the dealt stack rises
  bool shakesDealtCards;
  float hintSpreads;  // the card spreads that the name of a group of three spans

  bool hasGroupButton;
  float sortX, playX, undoX;  // on the canvas
  Vec2 panelUp, undoShown, undoHidden;

  float aiPlayedScale;
  bool closesUpDuringFlight;
  // Whether the cards of finished leads stay, hidden, until the deal ends.
  bool keepsPlayedCards;

  const char* sortEvent;
  const char* undoEvent;
  bool reportsAutoDeal;
  ClassicCrumbs crumbs;

  // A table of three leaves the top place empty.
  const HandPlaces& PlacesOf(int seat) const {
    return seat == seatCount - 1 ? kHandPlaces.back() : kHandPlaces.at(seat);
  }
};

const ClassicStyle& ClassicStyleOf(const LeadGame& game);

}  // namespace orlimar::leads
