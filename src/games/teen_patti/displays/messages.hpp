#pragma once

#include "games/teen_patti/table_part.hpp"
#include "services/language/caption.hpp"

namespace orlimar::teen_patti {

// The dealer's line and the seats' bubbles. Every message sets a timer of its own, which may cut a later one short.
class TableMessages : public TablePart {
 public:
  using TablePart::TablePart;

  // After the seat's name, or alone for kNoSeat.
  void ShowDealerTitleOnUI(int seat, const Caption& text);
  // Announces the seat's pack or last stake.
  void ShowDealerTitleOnUI(int seat);
  void ShowAIPlayerMessage(int seat, const Caption& text);
  // Of a computer player.
  const std::string& NameOf(int seat) const;

 private:
  void ActiveDealerTitle(Caption text);
  Caption TitleName(int seat) const { return seat == kPerson ? Caption{"YOU", "আপনি"} : Caption(NameOf(seat)); }
  void Post(Notice notice, Caption text, float seconds);
};

}  // namespace orlimar::teen_patti
