/*
 * Builds the table themes from a list of costs and keeps a copy of the one in use. The constructor
 * fills the profiles, sprites and addresses in one loop, so the same index means the same theme in
 * all of them, and BgId and TableId are that index. Start requests the pictures early;
 * SetBackgroundImg and SetTableImg later put one into an image.
 */
#include "services/profiles/environment_profiles.hpp"

#include <array>

#include "base/log.hpp"
#include "engine/ui/widgets.hpp"
#include "platform/pictures/pictures.hpp"

namespace orlimar {
namespace {

struct Costs {
  int hazari;
  int nineCard;
};

// In the order of EnvironmentType and of the folders in assets/art/themes.
constexpr std::array<Costs, 6> kThemeCosts{{{250, 10}, {500, 25}, {1000, 50}, {2500, 100}, {5000, 250}, {10000, 500}}};

std::string ThemeArt(int index, std::string_view picture) { return fmt::format("themes/{}/{}", index, picture); }

Node& AddDecoration(Node& parent, int index) {
  // 1 / 0.675 is about 1.48: over a parent 1000 wide the group is about 1481 wide, which the
  // decoration scale brings back to 1000.
  Node& decoration = AddGroup(parent, "environment", {.stretch = Vec2(1 / EnvironmentProfile::kDecorationScale)});
  AddImage(decoration, "BG", Filling()).SetFit(Fit::kCover);
  AddImage(decoration, "decoration", Filling(), ThemeArt(index, "decoration")).SetFit(Fit::kCover);
  return decoration;
}

}  // namespace

EnvironmentProfileSystem::EnvironmentProfileSystem(Node& node) : Singleton(node) {
  const std::string packed(Pictures::kPackedPrefix);
  for (int index = 0; index < std::ssize(kThemeCosts); ++index) {
    // The builder runs after the loop has moved on, so it captures the index by value.
    AllEnvironmentProfiles.push_back({static_cast<EnvironmentType>(index), index, index, kThemeCosts[index].hazari,
                                      kThemeCosts[index].nineCard,
                                      [index](Node& parent) -> Node& { return AddDecoration(parent, index); }});
    backgroundsUrl.push_back(packed + Backgrounds.emplace_back(ThemeArt(index, "background")).art);
    tablesUrl.push_back(packed + Tables.emplace_back(ThemeArt(index, "table")).art);
  }
}

// Pictures keeps what it has fetched, so a table finds its own at once.
void EnvironmentProfileSystem::Start() {
  for (const auto* addresses : {&backgroundsUrl, &tablesUrl}) {
    for (const std::string& address : *addresses) Use<Pictures>().Load(address, [](const Sprite&) {});
  }
}

void EnvironmentProfileSystem::SetCurrentGameEnvironment(bool ForHazari, int gameCost) {
  // Picks the member to compare. The match must be exact: 1000 for Hazari and 50 for Nine Card
  // both find the third theme, while 300 finds none.
  const auto cost = ForHazari ? &EnvironmentProfile::HazariGameCost : &EnvironmentProfile::NineCardGameCost;
  const auto found = std::ranges::find(AllEnvironmentProfiles, gameCost, cost);
  current = found == AllEnvironmentProfiles.end() ? std::nullopt : std::optional(*found);
  if (!current) LogError("No Environment profile found with {} this game cost", gameCost);
}

void EnvironmentProfileSystem::SetEnvironmentProfileRandomly() { current = GetRandom().Pick(AllEnvironmentProfiles); }

void EnvironmentProfileSystem::SetBackgroundImg(int index, Image& targetImg) {
  if (!SetImg(backgroundsUrl, index, targetImg)) LogError("BACKGROUNG IMAGE URL INDEX OUT OF RANGE.....");
}

void EnvironmentProfileSystem::SetTableImg(int index, Image& targetImg) {
  if (!SetImg(tablesUrl, index, targetImg)) LogError("TABLE IMAGE URL INDEX OUT OF RANGE.....");
}

// True means that the index was in range, not that a picture has loaded.
bool EnvironmentProfileSystem::SetImg(const std::vector<std::string>& addresses, int index, Image& targetImg) {
  if (index < 0 || index >= std::ssize(addresses)) return false;
  Use<Pictures>().Load(addresses[index], targetImg.Guard([&targetImg](const Sprite& picture) {
    // An empty picture leaves the image as it was.
    if (picture) targetImg.SetSprite(picture);
  }));
  return true;
}

}  // namespace orlimar
