/*
 * Makes up lobby profiles for computer players, either with a person's name or as one of the open
 * robots. Both kinds are drawn at random and drawn again while the result is still remembered as
 * used. The memory is a set of name numbers for each sex and a queue of recent robots, all kept in
 * the one generator, so rooms served by it share them.
 */
#include "kit/online/random_bot_profile_generator.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "base/random.hpp"
#include "kit/bots/bot_name_table.hpp"
#include "platform/device/app_settings.hpp"

namespace orlimar {
namespace {

constexpr std::size_t fakeBoyBotCount = 82;
constexpr std::size_t fakeGirlBotCount = 52;
constexpr int kLastBoyName = 83;
constexpr int kLastGirlName = 52;
// One of ten draws makes a woman, and one of three a photograph.
constexpr int kFemaleDraw = 7;
constexpr int kPhotoDraw = 2;
constexpr int kFirstRobotAvatar = 26;
// Bangladesh and India.
constexpr std::array flagCountryCode{18, 102};
// The two picture lists share no number and together cover 1 to 25, so the robots' avatars, from
// 26 on, stay distinct from them.
constexpr std::array maleStockPicIndexes{1, 2, 3, 4, 5, 6, 13, 15, 17, 19, 21, 23, 25};
constexpr std::array femaleStockPicIndexes{7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24};

int DrawLevel(Random& random) { return random.Range(3, 15); }
std::string DrawId(Random& random) { return std::to_string(random.Range(1, 10'000)); }

}  // namespace

LobbyPlayer RandomBotProfileGenerator::GetRandomProfile() {
  Random& random = GetRandom();
  const bool boy = random.Range(0, 10) != kFemaleDraw;
  int botId = 0;
  do {
    // The upper bound of Range is exclusive, hence the + 1: boys draw 1 to 83, girls 1 to 52, and
    // entry 0 is not drawn.
    botId = random.Range(1, (boy ? kLastBoyName : kLastGirlName) + 1);
  } while (CheckIfBotIsAlreadyInUse(botId, boy));
  (boy ? usedBotBoy : usedBotGirl).insert(botId);

  return {.name = std::string(boy ? BotNameTable::RandomNamesBoy[botId] : BotNameTable::RandomNamesGirl[botId]),
          .profilePic = DrawPicture(botId, boy),
          .xpLevel = DrawLevel(random),
          .playerFlag = random.Pick(flagCountryCode),
          .playfabId = DrawId(random)};
}

LobbyPlayer RandomBotProfileGenerator::GetBotProfile() {
  Random& random = GetRandom();
  int robot = 0;
  do {
    robot = random.Range(0, std::ssize(BotNames));
  } while (std::ranges::find(recentRobots, robot) != recentRobots.end());
  recentRobots.push_back(robot);
  // With ten robots the queue keeps five, so a robot sits out the next five draws and at least
  // five others stay free for the loop above.
  if (recentRobots.size() > BotNames.size() / 2) recentRobots.pop_front();
  return {.name = BotNames[robot],
          .profilePic = std::to_string(kFirstRobotAvatar + robot),
          .xpLevel = DrawLevel(random),
          .playerFlag = flagCountryCode.front(),
          .playfabId = DrawId(random)};
}

// Releasing a list that is half used keeps a free name within a few draws.
bool RandomBotProfileGenerator::CheckIfBotIsAlreadyInUse(int botId, bool boy) {
  std::set<int>& used = boy ? usedBotBoy : usedBotGirl;
  // The check itself empties the list. For boys the limit is 82 / 2 = 41, so once 42 names are
  // used the next check clears them.
  if (used.size() > (boy ? fakeBoyBotCount : fakeGirlBotCount) / 2) used.clear();
  return used.contains(botId);
}

std::string RandomBotProfileGenerator::DrawPicture(int botId, bool boy) {
  Random& random = GetRandom();
  if (random.Range(0, 3) == kPhotoDraw) {
    // The address and the folder are joined without a separator: boy 7 adds
    // "male/male_image_7.jpg".
    return fmt::format("{0}{1}/{1}_image_{2}.jpg", Use<AppSettings>().photoStoreAddress, boy ? "male" : "female",
                       botId);
  }
  return std::to_string(boy ? random.Pick(maleStockPicIndexes) : random.Pick(femaleStockPicIndexes));
}

}  // namespace orlimar
