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

std::string MakeAvatarCode(int oldNumber, int number, std::string_view domain);
// What stands before the at sign, split at every bar. No pieces for an empty text.
std::vector<std::string> SplitAvatarCode(std::string_view text);

// The current number. Nothing for a profile without a code; kFirstAvatar for a code that cannot be read.
std::optional<int> AvatarNumberOf(const backend::Profile& profile);
// These two give kFirstAvatar for both.
int OldAvatarNumberOf(const backend::Profile& profile);
int FriendAvatarNumberOf(const backend::Profile& profile);

// 0, which has the neutral flag, for a profile without a location.
inline int CountryOf(const backend::Profile& profile) { return profile.locations.empty() ? 0 : profile.locations[0]; }

}  // namespace orlimar
