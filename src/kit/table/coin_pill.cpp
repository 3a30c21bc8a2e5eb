/*
 * Shows a coin beside an amount that can be set outright or counted to. The stored amount changes
 * at once either way, and in a count a tween only moves the label's text towards it.
 */
#include "kit/table/coin_pill.hpp"

namespace orlimar {
namespace {

constexpr float kCoinInset = 5;
constexpr float kTextShare = 0.56f;
constexpr float kBumpSeconds = 0.2f;

}  // namespace

CoinPill::CoinPill(Node& parent, std::string name, Vec2 size, Sprite picture)
    : Plate(parent, std::move(name), theme::kPill),
      coin(AddImage(*this, "coin", At({size.y / 2 + 1, 0}, Vec2(size.y - 2 * kCoinInset)).From(anchor::kLeft),
                    std::move(picture))),
      text(AddLabel(*this, Name() + "_amount", At(size.y * 0.3f, 0, size.x - size.y * 1.4f, size.y),
                    theme::kAmount.Sized(std::max(size.y * kTextShare, theme::kAmount.leastSize)), "0")) {}

void CoinPill::SetAmount(long long value) {
  counting.Kill();
  amount = value;
  text.SetText(std::to_string(value));
}

void CoinPill::CountTo(long long value, float seconds) {
  const long long from = std::exchange(amount, value);
  // A count to the amount already held does nothing, so one that is under way to it is left to
  // finish.
  if (from == value) return;
  counting.Kill();
  counting = TweenValue(*this, 0, 1, seconds, [this, from, value](float share) {
    // From 100 to 40, a share of 0.5 gives 100 + llround(-30), so the label reads 70.
    text.SetText(std::to_string(from + std::llround(static_cast<double>(value - from) * share)));
  });
  Bump();
}

void CoinPill::Bump() {
  Tween::CompleteAll(coin);
  PunchScale(coin, {0.3f, 0.3f}, kBumpSeconds, 5);
}

CoinPill& AddCoinPill(Node& parent, std::string name, Placement where, Sprite picture) {
  if (where.size == Vec2(0, 0)) where.size = CoinPill::kSize;
  return parent.AddChild<CoinPill>(std::move(name), where, where.size, std::move(picture));
}

}  // namespace orlimar
