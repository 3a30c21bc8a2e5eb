#include "rules/poker/pots.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orlimar::poker {
namespace {

bool Contains(const std::vector<int>& seats, int seat) { return std::ranges::find(seats, seat) != seats.end(); }

}  // namespace

void Pots::AddAmountToPot(int seat, int amount) {
  if (amount < 0) throw std::invalid_argument("a bet cannot be negative");
  committed[seat] += amount;
  total += amount;
}

void Pots::MarkFolded(int seat) {
  if (!Contains(foldOrder, seat)) foldOrder.push_back(seat);
}

void Pots::CheckForSidePot(std::span<const int> players) {
  if (!anyAllIn) return;
  BuildPotsFor({players.begin(), players.end()});
  // What is left was bet by seats that have folded, and matched by none that is still in.
  BuildPotsFor(foldOrder);
}

int Pots::Committed(int seat) const {
  const auto found = committed.find(seat);
  return found == committed.end() ? 0 : found->second;
}

std::optional<int> Pots::UncontestedSeat(const SidePot& pot) const {
  const std::vector<int>& seats = pot.PlayersInthisPot;
  if (seats.size() == 1) return seats.front();
  if (seats.empty() || !Contenders(pot).empty()) return std::nullopt;
  return *std::find_first_of(foldOrder.rbegin(), foldOrder.rend(), seats.begin(), seats.end());
}

std::vector<int> Pots::Contenders(const SidePot& pot) const {
  std::vector<int> seats = pot.PlayersInthisPot;
  std::erase_if(seats, [this](int seat) { return Contains(foldOrder, seat); });
  return seats;
}

// One pot for each level that one of `seats` has reached, filled up to that level from everybody's chips.
void Pots::BuildPotsFor(std::vector<int> seats) {
  std::ranges::stable_sort(seats, {}, [this](int seat) { return Committed(seat); });
  for (auto lowest = seats.begin(); lowest != seats.end(); ++lowest) {
    const int level = Committed(*lowest);
    if (level == 0) continue;
    SidePot pot{.PlayersInthisPot = {lowest, seats.end()}};
    for (auto& [seat, chips] : committed) {
      const int taken = std::min(chips, level);
      chips -= taken;
      pot.SidePotAmount += taken;
    }
    pots.push_back(std::move(pot));
  }
}

}  // namespace orlimar::poker
