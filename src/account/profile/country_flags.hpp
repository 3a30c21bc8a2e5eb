#pragma once

#include <string>
#include <vector>

#include "account/profile/avatar_code.hpp"
#include "engine/ui/graphic.hpp"

namespace orlimar {

// Which of the packed flags a backend country number has; 0 for a country without one of its own.
int FlagSlotOf(int countryCode);

// Turns the numbers that are stored for a player into pictures. A number without a picture gives the starting avatar.
class HazariPlayersCountryFlag : public Singleton<HazariPlayersCountryFlag> {
 public:
  static constexpr int kStartingAvatar = orlimar::kStartingAvatar;

  explicit HazariPlayersCountryFlag(Node& node);

  // The number of the avatar that GetAvatarSprite shows for `index`: itself if there is one.
  static int ShownAvatarNumber(int index);
  // Avatars count from 1, frames from 0.
  void GetAvatarSprite(int index, Image& target) const;
  void GetFrames(int index, Image& target) const;
  const std::string& GetAvatarUrl(int index) const;
  const std::string& GetFrameUrl(int index) const;
  Sprite GetCountryFlag(int code) const { return CountryFlags[FlagSlotOf(code)]; }

  const std::vector<Sprite> CountryFlags;
  const std::vector<std::string> AvatarUrls;
  const std::vector<std::string> FramesUrl;
};

// The same pictures as sprites, with the avatars counted from 0.
class PlayersSpritesInfo : public Singleton<PlayersSpritesInfo> {
 public:
  explicit PlayersSpritesInfo(Node& node);

  Sprite GetAvatarSprite(int index) const;
  Sprite GetCountryFlag(int code) const { return CountryFlags[FlagSlotOf(code)]; }

  const std::vector<Sprite> CountryFlags;
  const std::vector<Sprite> LocalAvatars;
};

}  // namespace orlimar
