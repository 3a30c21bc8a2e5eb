#include "monkey/monkey.hpp"

#include "engine/ui/widgets.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MonkeyIn : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(MonkeyIn, BreaksNothingAndFindsItsWayBack) {
  StartAt(scene::kLobby);
  Monkey monkey(*driver, 1);
  for (int visit = 0; visit < 3; ++visit) {
    monkey.ReturnToLobby();
    monkey.Enter(GetParam());
    monkey.Play(40);
  }
  monkey.ReturnToLobby();
  EXPECT_THAT(monkey.SecondsByScene(), testing::Contains(testing::Pair(GetParam(), testing::Gt(3))));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyIn, testing::ValuesIn(PlayableScenes()),
                         [](const auto& info) { return info.param; });

using MonkeyTest = AppTest;

TEST_F(MonkeyTest, ReportsADeadEndAndAContainedException) {
  faultsAllowed = true;
  Node& root = StartScratch();
  Monkey monkey(*driver, 1);
  EXPECT_THAT([&] { monkey.ReturnToLobby(); }, ThrowsMessage<DriveError>(HasSubstr("no way to the lobby")));

  AddButton(root, "trap", At(0, 0), theme::kPrimary).OnClick(root, [] { throw std::runtime_error("sprung"); });
  EXPECT_THAT([&] { monkey.Play(60); }, ThrowsMessage<DriveError>(HasSubstr("sprung")));
}

}  // namespace
}  // namespace orlimar
