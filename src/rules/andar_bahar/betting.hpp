#pragma once

// Betting at Andar Bahar. In each of a round's two bettings a seat may put one amount on one side: 500, doubled as
// often as the betting's limit and the wallet allow. A stake on the winning side comes back twice over.

#include "rules/andar_bahar/deal.hpp"

namespace orlimar::andar_bahar {

enum class Betting { kFirst, kFinal };

inline constexpr int kLeastBet = 500;
inline constexpr int firstBidMaxLimit = 32000;
inline constexpr int secondBidMaxLimit = 64000;
inline constexpr int kXpPerRound = 1;

// One of something for each side.
template <typename T>
struct BySide {
  T andar;
  T bahar;

  constexpr T& operator[](Side side) { return side == Side::kAndar ? andar : bahar; }
  constexpr const T& operator[](Side side) const { return side == Side::kAndar ? andar : bahar; }
};

inline constexpr Side kSides[] = {Side::kAndar, Side::kBahar};

// What a seat has put down in a round.
using Stakes = BySide<int>;

constexpr int Payout(Stakes stakes, Side winner) { return 2 * stakes[winner]; }
constexpr bool CanBet(int balance, int amount) { return balance >= amount; }

enum class RaiseResult { kRaised, kAtLimit, kTooFewCoins };

// The two amounts between which the person chooses in one betting. A raised amount is set aside from the wallet, so
// that the two together never promise more than it holds; the least bet sets nothing aside.
class BetSlip {
 public:
  explicit BetSlip(Betting betting = Betting::kFirst) : betting(betting) {}

  Betting Phase() const { return betting; }
  int Amount(Side side) const { return amounts[side]; }
  int FreeCoins(int balance) const;

  // Doubles the side's amount, or says why not.
  RaiseResult Raise(Side side, int balance);
  // Halves it, down to the least bet.
  void Lower(Side side);

 private:
  Betting betting;
  BySide<int> amounts{kLeastBet, kLeastBet};
};

}  // namespace orlimar::andar_bahar
