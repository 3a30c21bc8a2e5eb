#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace orlimar::poker {

struct SidePot {
  // Seat numbers. A seat that folds later stays listed.
  std::vector<int> PlayersInthisPot;
  int SidePotAmount = 0;

  friend bool operator==(const SidePot&, const SidePot&) = default;
};

// What each of several winners gets; the remainder goes to nobody. Nothing when there is no winner.
constexpr int ShareOfPot(int amount, int winnerCount) { return winnerCount > 0 ? amount / winnerCount : 0; }

// The chips of one hand. They make a single pot until a seat is all-in; from then on every street's chips are divided
// into side pots, so that no seat can win more from another than it has put in itself.
class Pots {
 public:
  // Throws std::invalid_argument for a negative amount.
  void AddAmountToPot(int seat, int amount);
  void MarkAllIn() { anyAllIn = true; }
  void MarkFolded(int seat);

  // Closes a street. `players` are the seats still in the hand, in acting order.
  void CheckForSidePot(std::span<const int> players);

  int GetTotalPotAmount() const { return total; }
  // A seat's chips that no side pot holds yet.
  int Committed(int seat) const;
  bool HasSidePot() const { return !pots.empty(); }
  // In the order in which they are paid. After a street is closed, any that exist add up to the total.
  const std::vector<SidePot>& GetPotList() const { return pots; }

  // The seat that gets a pot without a showdown: its only seat or, when all its seats have folded, the last to fold.
  std::optional<int> UncontestedSeat(const SidePot& pot) const;
  // The seats whose hands are compared for any other pot.
  std::vector<int> Contenders(const SidePot& pot) const;

 private:
  void BuildPotsFor(std::vector<int> seats);

  std::map<int, int> committed;
  std::vector<int> foldOrder;
  std::vector<SidePot> pots;
  int total = 0;
  bool anyAllIn = false;
};

}  // namespace orlimar::poker
