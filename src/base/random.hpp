#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace orlimar {

// The source of chance in play; a seed gives the same draws on every machine. Not for secrets: see base/crypto.hpp.
// Tests may script it by overriding Range and Value.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}
  virtual ~Random() = default;

  // From `least` up to but not including `end`; `least` when that range is empty.
  virtual int Range(int least, int end);
  // From 0 up to but not including 1.
  virtual float Value();

  float Between(float least, float most) { return least + (most - least) * Value(); }
  bool Chance(float probability) { return Value() < probability; }
  std::uint64_t Bits();

  // One element of a list that is not empty.
  template <typename List>
  const auto& Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  // Every order is equally likely.
  template <typename List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t state;
};

}  // namespace orlimar
