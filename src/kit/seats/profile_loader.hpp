#pragma once

#include <vector>

#include "kit/seats/avatar_ui.hpp"

namespace orlimar {

struct UIAvatarSlot {
  Sprite avatar;
  bool isMale = true;
};

struct UINameSlot {
  std::string name;
  bool isMale = true;
};

struct UIFlagSlot {
  std::string counryName;
  Sprite countryFlagSprite;
};

struct UIProfileSlot {
  // The seat is made at its centre.
  Node& slotPosition;
  ProfileViewOptions profileViewOption = ProfileViewOptions::TOP_DOWN;
  bool ShowName = true;
  bool ShowScore = true;
  bool ShowProfilePic = true;
};

// One seat's draw, as indexes into the pools.
struct ProfileUI {
  int avatarIndex = -1;
  int nameIndex = -1;
};

// There has to be a picture, and a name of each gender that the pictures have.
struct ProfilePools {
  std::vector<UIAvatarSlot> AllAvatars;
  std::vector<UINameSlot> AllNames;
  std::vector<UIFlagSlot> AllFlags;
};

// The computer players' stock pictures and names.
ProfilePools StockProfilePools();

// Makes a table's seats at once, each with a picture and a name of one gender. Indexes are seat numbers.
class ProfileLoader : public Singleton<ProfileLoader> {
 public:
  ProfileLoader(Node& node, std::vector<UIProfileSlot> slots, ProfilePools pools = StockProfilePools(),
                const Template<AvatarUI&>& AvatarPrefab = AddAvatarUI);

  AvatarUI& GetAvatarUI(int seat) const { return *allAvatarUIs.at(seat); }
  const Sprite& GetProfilePicByIndex(int seat) const;
  const std::string& GetNameByIndex(int seat) const;
  int GetPictureIndexInAllAvatars(int seat) const { return allProfiles.at(seat).avatarIndex; }
  const Sprite& GetSpriteInAllAvatarsByIndex(int picture) const { return pools.AllAvatars.at(picture).avatar; }
  std::vector<int> GetAllNamesByGender(bool isMale) const;

  // The dashes that a score starts as count as 0.
  void AddToScore(int seat, int scoreToAdd);
  void UpdateScore(int seat, int score);
  void AnimateScore(int seat);

  void ShowProfilePicByIndex(int seat) { GetAvatarUI(seat).ShowProfilePic(); }
  void HideProfilePicByIndex(int seat) { GetAvatarUI(seat).HideProfilePic(); }
  Node& GetHolderByIndex(int seat) const { return ProfileSlots.at(seat).slotPosition; }
  Vec2 GetProfilePicPosByIndex(int seat) const { return GetAvatarUI(seat).AvatarImage.Position(); }
  Vec2 GetProfilePicWorldPosByIndex(int seat) const { return GetAvatarUI(seat).AvatarImage.WorldPosition(); }

 private:
  void MakeProfiles(int count);
  void LoadAllProfiles(const Template<AvatarUI&>& AvatarPrefab);

  std::vector<UIProfileSlot> ProfileSlots;
  ProfilePools pools;
  std::vector<ProfileUI> allProfiles;
  std::vector<Handle<AvatarUI>> allAvatarUIs;
};

}  // namespace orlimar
