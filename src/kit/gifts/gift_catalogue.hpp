#pragma once

#include <array>

namespace orlimar {

struct GiftKind {
  const char* name;
  const char* art;
  int price;
  // How long it stays on the receiver, while its sound plays.
  float holdSeconds;
  // On the panel's first page as well as its second.
  bool popular;
};

// A gift's number, which is what travels to the room, is its place here.
inline constexpr std::array<GiftKind, 6> kGifts{{{"rose", "gifts/rose", 10, 2, true},
                                                 {"tea", "gifts/tea", 20, 4, true},
                                                 {"cake", "gifts/cake", 50, 0.87f, false},
                                                 {"tomato", "gifts/tomato", 100, 0.76f, true},
                                                 {"trophy", "gifts/trophy", 200, 2, false},
                                                 {"diamond", "gifts/diamond", 500, 0.7f, false}}};
inline constexpr int kGiftCount = kGifts.size();
// It ends up on the receiver's head rather than in their hands.
inline constexpr int kTomatoGift = 3;
inline constexpr int kGiftSeats = 4;

}  // namespace orlimar
