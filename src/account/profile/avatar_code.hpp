#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/backend/records.hpp"

// A player's choice of avatar travels in the contact address of their profile, as "old|current|@domain". The old number
// is the last one chosen up to kLastOldAvatar; 0 stands for the picture at the profile's address.
namespace orlimar {

inline constexpr int kFirstAvatar = 1;
inline constexpr int kLastOldAvatar = 25;
// A fresh install's avatar, and the face of whoever has neither a stock avatar nor a picture of their own, so that a
// player who chooses none looks the same before and after the server's profile is read, and to everyone else.
inline constexpr int kStartingAvatar = 6;

std::string MakeAvatarCode(int oldNumber, int number, std::string_view domain);
// What stands before the at sign, split at every bar. No pieces for an empty text.
std::vector<std::string> SplitAvatarCode(std::string_view text);

// The current number: the second piece where it counts, else the first. Nothing for a profile without a code;
// kStartingAvatar for a code that cannot be read.
std::optional<int> AvatarNumberOf(const backend::Profile& profile);

// How every screen shows a person, and what every peer is told of them: the decimal number of their stock avatar, or
// the address of their own picture when the number is 0 and there is one. Any other number, and 0 without an address,
// gives the starting avatar's number, so that no two screens or clients make up different faces for them.
std::string PictureTextOf(int number, std::string_view address);
// The same of a profile that the server gave.
std::string PictureTextOf(const backend::Profile& profile);

// 0, which has the neutral flag, for a profile without a location.
inline int CountryOf(const backend::Profile& profile) { return profile.locations.empty() ? 0 : profile.locations[0]; }

}  // namespace orlimar
