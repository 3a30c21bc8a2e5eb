/*
 * Maps country codes to flag slots and avatar or frame numbers to pictures. The lists are filled
 * once, in the constructors, with names made from a prefix and a running number. Numbers out of
 * range fall back to a fixed entry, so a lookup does not fail on what a profile contains.
 */
#include "account/profile/country_flags.hpp"

#include <algorithm>
#include <array>

#include "platform/pictures/show_picture.hpp"

namespace orlimar {
namespace {

// Avatars are numbered from 1 to 52, frames from 0 to 7 and flags from 0 to 24. A count must grow
// together with its pictures.
constexpr int kAvatarCount = 52;
constexpr int kFrameCount = 8;
constexpr int kFlagCount = 25;

struct Flag {
  int countryCode;
  int slot;
};

// Slots stay below kFlagCount. Slot 0 belongs to no country here, as FlagSlotOf returns it for an
// unlisted code: 18 gives 1, 500 gives 0.
constexpr Flag kFlags[] = {
    {18, 1},    // BD
    {102, 2},   // IN
    {134, 3},   // MY
    {155, 4},   // NP
    {235, 5},   // US
    {234, 6},   // GB
    {198, 7},   // SL
    {135, 8},   // MV
    {167, 9},   // PK
    {103, 11},  // ID
    {199, 12},  // SG
    {85, 13},   // GR
    {109, 14},  // IT
    {238, 15},  // UZ
    {65, 16},   // EG
    {17, 17},   // BH
    {119, 18},  // KW
    {104, 19},  // IR
    {194, 20},  // SA
    {152, 21},  // MM
    {141, 22},  // MU
    {227, 23},  // TR
    {233, 24},  // AE
};

template <typename Picture>
std::vector<Picture> Numbered(const std::string& prefix, int first, int count) {
  std::vector<Picture> pictures;
  // Entry i holds number first + i, so with first 1 the entry at 0 ends in "1".
  for (int i = 0; i < count; ++i) pictures.emplace_back(prefix + std::to_string(first + i));
  return pictures;
}

template <typename Picture>
const Picture& EntryOrFirst(const std::vector<Picture>& pictures, int index) {
  // The list must not be empty, since the fallback reads entry 0. The signed size keeps a negative
  // index from comparing as a huge one.
  return pictures[index >= 0 && index < std::ssize(pictures) ? index : 0];
}

}  // namespace

int FlagSlotOf(int countryCode) {
  const auto* const flag = std::ranges::find(kFlags, countryCode, &Flag::countryCode);
  return flag == std::end(kFlags) ? 0 : flag->slot;
}

HazariPlayersCountryFlag::HazariPlayersCountryFlag(Node& node)
    : Singleton(node),
      CountryFlags(Numbered<Sprite>("flags/", 0, kFlagCount)),
      AvatarUrls(Numbered<std::string>("art:avatars/", 1, kAvatarCount)),
      FramesUrl(Numbered<std::string>("art:frames/", 0, kFrameCount)) {}

void HazariPlayersCountryFlag::GetAvatarSprite(int index, Image& target) const {
  ShowPicture(target, GetAvatarUrl(index));
}

void HazariPlayersCountryFlag::GetFrames(int index, Image& target) const { ShowPicture(target, GetFrameUrl(index)); }

int HazariPlayersCountryFlag::ShownAvatarNumber(int index) {
  // 1 and 52 stay as they are, while 0, -1 and 53 become kStartingAvatar.
  return index >= 1 && index <= kAvatarCount ? index : kStartingAvatar;
}

const std::string& HazariPlayersCountryFlag::GetAvatarUrl(int index) const {
  // The list starts with avatar 1, hence the shift by one. The number is brought into range first,
  // so the index runs from 0 to 51.
  return AvatarUrls[ShownAvatarNumber(index) - 1];
}

// Frames count from 0 and need no shift; 8 falls back to frame 0.
const std::string& HazariPlayersCountryFlag::GetFrameUrl(int index) const { return EntryOrFirst(FramesUrl, index); }

// Keeps the avatars as sprites, where the class above keeps addresses for ShowPicture.
PlayersSpritesInfo::PlayersSpritesInfo(Node& node)
    : Singleton(node),
      CountryFlags(Numbered<Sprite>("flags/", 0, kFlagCount)),
      LocalAvatars(Numbered<Sprite>("avatars/", 1, kAvatarCount)) {}

Sprite PlayersSpritesInfo::GetAvatarSprite(int index) const { return EntryOrFirst(LocalAvatars, index); }

}  // namespace orlimar
