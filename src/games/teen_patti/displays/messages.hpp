#pragma once

#include "games/teen_patti/table_part.hpp"

namespace orlimar::teen_patti {

// The dealer's line and the seats' bubbles. Every message sets a timer of its own, which may cut a later one short.
class TableMessages : public TablePart {
 public:
  using TablePart::TablePart;

  // After the seat's name, or alone for kNoSeat.
  void ShowDealerTitleOnUI(int seat, const std::string& text);
  // Announces the seat's pack or last stake.
  void ShowDealerTitleOnUI(int seat);
  void ShowAIPlayerMessage(int seat, const std::string& text);
  // Of a computer player.
  const std::string& NameOf(int seat) const;

 private:
  void ActiveDealerTitle(std::string text);
  std::string TitleName(int seat) const { return seat == kPerson ? "YOU" : NameOf(seat); }
  void Post(Notice notice, std::string text, float seconds);
};

}  // namespace orlimar::teen_patti
