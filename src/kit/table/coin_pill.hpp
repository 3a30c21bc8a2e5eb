#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// A coin and an amount: a balance, a pot or a bet.
class CoinPill : public Plate {
 public:
  static constexpr Vec2 kSize{150, 38};

  CoinPill(Node& parent, std::string name, Vec2 size, Sprite picture);

  long long Amount() const { return amount; }
  void SetAmount(long long value);
  // Counts up or down to the value; Amount has it at once.
  void CountTo(long long value, float seconds = 0.5f);
  // A small jump, for a coin that has landed.
  void Bump();

  Image& coin;
  Label& text;

 private:
  long long amount = 0;
  Tween counting;
};

// Without a size in `where`, it has CoinPill::kSize.
CoinPill& AddCoinPill(Node& parent, std::string name, Placement where, Sprite picture = "coin");

}  // namespace orlimar
