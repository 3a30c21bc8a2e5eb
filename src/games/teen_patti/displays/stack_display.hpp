#pragma once

#include "games/teen_patti/table_part.hpp"

namespace orlimar::teen_patti {

// The person's chips on screen. A stack below 0 shows as 0.
class StackDisplay : public TablePart {
 public:
  using TablePart::TablePart;

  // Gives every seat that many chips.
  void InitializedPlayerChipsAmount(int amount);
  // With `hasAmount` it counts down to the stack, and in the state "chaal" by tenths of a large stake.
  void UpdateClientPlayerAmountInUI(std::string_view state, bool hasAmount);
  void ShowStackOrDashes();
  void UpdatePlayerAmountOnGift(int amount);

 private:
  Routine AmountDeductOnUI(int newAmount, int step);
  CoinPill& Pill() const { return view.places[kPerson].bidHolder; }

  RoutineHandle counting;
};

}  // namespace orlimar::teen_patti
