#pragma once

#include "engine/ui/widgets.hpp"
#include "services/language/caption.hpp"

// What a Nine Card table shows between its matches. Both are built hidden.
namespace orlimar::leads {

class MatchCountdown : public Plate {
 public:
  MatchCountdown(Node& parent, std::string name);

  // Shows the prefix with 3, 2, 1 and 0, a second each, and holds while the table does (IsNextMatchHeld). After a draw
  // it keeps clear of the banner.
  Routine Count(Caption prefix, bool afterDraw);

 private:
  Label& nextMatchStartTimertext;
};

// The words before the countdown to the next match, at the offline and the online tables.
inline Caption NextMatchPrefix() { return {"Next Match Start In ", "পরের ম্যাচ শুরু হতে বাকি "}; }

class MatchDrawPanel : public Plate {
 public:
  MatchDrawPanel(Node& parent, std::string name);

  // Fades in, stays, and fades out.
  Routine MatchDrawAnim();
};

MatchCountdown& AddMatchCountdown(Node& root);
MatchDrawPanel& AddMatchDrawPanel(Node& root);

}  // namespace orlimar::leads
