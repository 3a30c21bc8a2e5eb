/*
 * Draws a picture and a matching name for each seat, then builds the seats from those draws.
 * MakeProfiles stores indexes into the pools, and LoadAllProfiles turns them into sprites and
 * texts. Draws, slots and finished seats share one numbering, which the getters rely on. Later the
 * score lives only in the seat's label, which AddToScore reads back.
 */
#include "kit/seats/profile_loader.hpp"

#include <numeric>

#include "base/log.hpp"
#include "base/text.hpp"
#include "kit/bots/bot_name_table.hpp"
#include "rules/deck.hpp"

namespace orlimar {
namespace {

// AddToScore compares with this text too, so a score that nobody has set yet can be told from a
// broken one.
constexpr const char* kNoScoreYet = "----";
constexpr float kScorePulseSeconds = 0.4f;

// Names of one gender, handed out round a shuffled list from a random place in it.
struct NameCycle {
  std::vector<int> names;
  int start = 0;

  // With 5 names and a start of 3, seats 0 to 3 get entries 3, 4, 0 and 1. Both genders count by
  // seat number, so each skips the seats of the other, and a name can come back only when seats
  // are at least as far apart as the list is long.
  int For(int seat) const {
    if (names.empty()) throw std::invalid_argument("the profile pools have a picture with no name of its gender");
    return names[(start + seat) % names.size()];
  }
};

}  // namespace

// Picture number 7 becomes the sprite "avatars/7". The flags stay empty.
ProfilePools StockProfilePools() {
  ProfilePools pools;
  const auto add = [&pools](const auto& pictures, const auto& names, bool isMale) {
    for (int number : pictures) pools.AllAvatars.push_back({"avatars/" + std::to_string(number), isMale});
    for (std::string_view name : names) pools.AllNames.push_back({std::string(name), isMale});
  };
  add(BotNameTable::maleStockPicIndexes, BotNameTable::RandomNamesBoy, true);
  add(BotNameTable::femaleStockPicIndexes, BotNameTable::RandomNamesGirl, false);
  return pools;
}

ProfileLoader::ProfileLoader(Node& node, std::vector<UIProfileSlot> slots, ProfilePools pools,
                             const Template<AvatarUI&>& AvatarPrefab)
    : Singleton(node), ProfileSlots(std::move(slots)), pools(std::move(pools)) {
  // The draws have to exist before the seats are built from them.
  MakeProfiles(static_cast<int>(ProfileSlots.size()));
  LoadAllProfiles(AvatarPrefab);
}

const Sprite& ProfileLoader::GetProfilePicByIndex(int seat) const {
  return GetSpriteInAllAvatarsByIndex(GetPictureIndexInAllAvatars(seat));
}

const std::string& ProfileLoader::GetNameByIndex(int seat) const {
  return pools.AllNames.at(allProfiles.at(seat).nameIndex).name;
}

// Gives indexes into AllNames, not the names, in the order of the pool.
std::vector<int> ProfileLoader::GetAllNamesByGender(bool isMale) const {
  std::vector<int> found;
  for (int i = 0; i < std::ssize(pools.AllNames); ++i) {
    if (pools.AllNames[i].isMale == isMale) found.push_back(i);
  }
  return found;
}

// A text that isn't a number, or a number outside -32768 to 32767, is logged and left as it is,
// without a pulse.
void ProfileLoader::AddToScore(int seat, int scoreToAdd) {
  const std::string& shown = GetAvatarUI(seat).ScoreText.Text();
  const std::optional<int> score = shown == kNoScoreYet ? 0 : ParseInt(shown);
  if (!score || !std::in_range<std::int16_t>(*score)) return LogError("Cannot convert score from ui.");
  UpdateScore(seat, *score + scoreToAdd);
  AnimateScore(seat);
}

void ProfileLoader::UpdateScore(int seat, int score) { GetAvatarUI(seat).ScoreText.SetText(std::to_string(score)); }

void ProfileLoader::AnimateScore(int seat) {
  Label& score = GetAvatarUI(seat).ScoreText;
  // Finishes a running pulse, so that the next one doesn't start from a half-swollen label.
  Tween::CompleteAll(score);
  PunchScale(score, {0.4f, 0.4f}, kScorePulseSeconds, 4);
}

// Throws when there are no pictures, and through NameCycle when a drawn picture has no name of its
// gender.
void ProfileLoader::MakeProfiles(int count) {
  if (pools.AllAvatars.empty()) throw std::invalid_argument("the profile pools have no picture");
  Random& random = GetRandom();
  std::vector<int> pictures(pools.AllAvatars.size());
  std::iota(pictures.begin(), pictures.end(), 0);
  Randomize(pictures, random);

  NameCycle males{GetAllNamesByGender(true)};
  NameCycle females{GetAllNamesByGender(false)};
  for (NameCycle* cycle : {&males, &females}) Randomize(cycle->names, random);
  for (NameCycle* cycle : {&males, &females}) cycle->start = random.Range(0, static_cast<int>(cycle->names.size()));

  for (int seat = 0; seat < count; ++seat) {
    // Pictures repeat only when there are more seats than pictures: with 3 of them, seat 3 gets
    // the picture of seat 0.
    const int picture = pictures[seat % pictures.size()];
    allProfiles.push_back({picture, (pools.AllAvatars[picture].isMale ? males : females).For(seat)});
  }
}

void ProfileLoader::LoadAllProfiles(const Template<AvatarUI&>& AvatarPrefab) {
  for (int seat = 0; seat < std::ssize(ProfileSlots); ++seat) {
    const UIProfileSlot& slot = ProfileSlots[seat];
    AvatarUI& avatar = AvatarPrefab(slot.slotPosition);
    // Also when it is hidden, for a table that shows it later.
    avatar.AvatarImage.SetSprite(GetProfilePicByIndex(seat));
    if (!slot.ShowProfilePic) avatar.HideProfilePic();
    // An empty name also hides the name plate.
    avatar.SetName(slot.ShowName ? GetNameByIndex(seat) : "");
    if (slot.ShowScore) {
      avatar.SetScoreboxView(slot.profileViewOption);
      avatar.ScoreText.SetText(kNoScoreYet);
    } else {
      avatar.HideScorePanel();
    }
    // Added in slot order, which makes the position in this list the seat number.
    allAvatarUIs.emplace_back(avatar);
  }
}

}  // namespace orlimar
