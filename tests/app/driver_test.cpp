/*
 * Tests the text commands that steer the app, each answered with a JSON object whose ok field
 * tells whether it worked. The tests build small scenes, run commands on them and check the
 * answers, the list of tapped names or the nodes themselves. Time is the driver's own and moves as
 * commands and waits run, so limits can be checked closely.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "account/session.hpp"
#include "app/commands.hpp"
#include "engine/render/decode.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/ui/widgets.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public AppTest {
 protected:
  // Parsing throws on anything that is not JSON, so a malformed answer fails the test as well.
  Json Run(const std::string& line) { return Json::parse(RunCommand(*driver, line)); }
  bool Works(const std::string& line) { return Run(line).at("ok"); }

  // Gives the first node of that name in the answer to look, or null when there is none.
  Json Listed(const std::string& name) {
    const Json look = Run("look");
    for (const Json& node : look.at("nodes")) {
      if (node.at("name") == name) return node;
    }
    return nullptr;
  }

  // The handler keeps its own copy of the name, since it runs long after the argument is gone. The
  // button is returned so that callers can disable it or put a label on its face.
  Button& AddCounted(Node& parent, const std::string& name, const Placement& where, const std::string& text) {
    return AddButton(parent, name, where, theme::kPlain, text).OnClick(parent, [this, name] {
      tapped.emplace_back(name);
    });
  }

  // Names in the order of their clicks, which the tests compare as a sequence.
  std::vector<std::string> tapped;
};

TEST_F(DriverTest, LookListsWhatAPlayerSeesAndWhereATapWouldLand) {
  Node& root = StartScratch();
  AddCounted(root, "play", At(100, -50, 200, 60), "Play now");
  AddCounted(root, "off", At(-300, 0), "Off").SetInteractable(false);
  AddLabel(root, "score", At(0, 200), theme::kStrong, "12");
  AddLabel(root, "faded", At(0, 200), theme::kStrong, "a").SetOpacity(0);
  AddLabel(root, "outside", At(2000, 0), theme::kStrong, "b");
  Hidden(AddLabel(root, "hidden", At(0, 0), theme::kStrong, "c"));
  // Both cards are 110 wide and their middles are 20 apart, so the second covers the first from x
  // = 365. Only the strip from 345 to 365 is left to tap.
  for (const auto& [name, x] : {std::pair("card:AS", 400.f), {"card:10H", 420.f}}) {
    AddGroup(root, name, At(x, 100, 110, 154)).Events().clicked.Connect(root, [this, name](const Pointer&) {
      tapped.emplace_back(name);
    });
  }

  EXPECT_EQ(Run("look").at("scene"), kScratchScene);
  EXPECT_EQ(Listed("play"),
            Json::parse(R"({"name":"play","text":"Play now","x":100,"y":-50,"w":200,"h":60,"tap":[100,-50]})"));
  // A disabled button is still listed with its text, but without a place to tap.
  EXPECT_FALSE(Listed("off").contains("tap"));
  EXPECT_GT(Listed("score").at("w"), 10);
  // The transparent label, the one beyond the edge and the hidden one are left out.
  EXPECT_THAT(driver->Texts(), ElementsAre("Play now", "Off", "12"));

  const Json sliver = Listed("card:AS").at("tap");
  // Feeds the reported point back as a tap; had look given the card's middle, the card on top
  // would have taken it.
  EXPECT_TRUE(Works("tap " + sliver[0].dump() + " " + sliver[1].dump()));
  EXPECT_THAT(tapped, ElementsAre("card:AS"));
}

TEST_F(DriverTest, TapsReachOnlyWhatAFingerWould) {
  Node& root = StartScratch();
  AddCounted(root, "lower", At(-200, 0), "Yes");
  AddCounted(root, "upper", At(200, 0), "Yes");
  // The text sits on a label inside the button, and a tap on that text must still reach the
  // button.
  AddLabel(AddCounted(root, "door", At(0, 200), "").face, "title", Filling(), theme::kStrong, "Poker");
  // Two buttons say Yes; the text picks the one added last, while the name below picks the other.
  EXPECT_TRUE(Works("tap Yes"));
  EXPECT_TRUE(Works("tap lower"));
  EXPECT_TRUE(Works("tap Poker"));
  EXPECT_THAT(Run("tap No").at("error").get<std::string>(), HasSubstr("tappable: lower, upper, door"));

  Node& blocker = AddBlocker(root, "blocker");
  EXPECT_FALSE(Works("tap Yes"));
  // The blocker goes after one second, within the two that tapwhen is allowed to keep trying.
  root.After(1, [&] { blocker.Destroy(); });
  EXPECT_TRUE(Works("tapwhen 2 lower"));
  EXPECT_THAT(tapped, ElementsAre("upper", "lower", "door", "lower"));
}

TEST_F(DriverTest, UntilStopsAtTheFirstFrameOrFailsAtItsLimit) {
  Node& root = StartScratch();
  root.After(1, [&] { AddLabel(root, "note", At(0, 0), theme::kBody, "You have won 20 coins"); });
  const double start = driver->Time();
  // The label comes after one second, so this fails having used up its half second; the next call
  // stops soon after the label appears, long before nine.
  EXPECT_FALSE(Works("until 0.5 won 20"));
  EXPECT_NEAR(driver->Time() - start, 0.5, 0.001);
  EXPECT_TRUE(Works("until 9 won 20"));
  EXPECT_NEAR(driver->Time() - start, 1, 0.021);
}

TEST_F(DriverTest, DragsKeysAndTypingAreRealInput) {
  Node& root = StartScratch();
  auto& field = root.AddChild<TextInput>("name", At(0, 200, 300, 50));
  Node& card = AddGroup(root, "card:back", At(0, 0, 100, 100));
  card.Events().dragged.Connect(root, [&](const Pointer& pointer) { card.SetPosition(pointer.position); });
  GetStage().input.backPressed.Connect(root, [this] { GetStage().RequestQuit(); });

  // Both spaces in the typed text must survive the splitting of the line, and backspace then takes
  // away only the exclamation mark.
  for (const char* line : {"drag 0 0 -300 40.5", "tap name", "type রিয়া  K!", "key backspace"})
    EXPECT_TRUE(Works(line));
  EXPECT_EQ(card.Position(), Vec2(-300, 40.5));
  EXPECT_EQ(field.Text(), "রিয়া  K");

  // Escape arrives as backPressed, whose handler asks to quit; later commands are then refused.
  EXPECT_TRUE(Works("key escape"));
  EXPECT_EQ(Run("look").at("quit"), true);
  EXPECT_EQ(Run("tap 0 0").at("error"), "the app has quit");
}

TEST_F(DriverTest, BadCommandsAreRefusedAndChangeNothing) {
  StartScratch();
  const double start = driver->Time();
  // Holds unknown commands, missing or extra arguments, and numbers that are negative, not finite
  // or far too large. The lone byte is not valid UTF-8, yet its answer must still be JSON.
  for (const char* line : {"", "dance", "\xff", "wait", "wait -1", "wait nan", "wait 1e99", "wait 1 2", "until 1",
                           "tap", "drag 1 2 3", "key f1", "type", "open nowhere", "coins -5", "xp 1.5", "online maybe",
                           "look here", "shot /no/such/folder/a.png"}) {
    const Json answer = Run(line);
    EXPECT_EQ(answer.at("ok"), false) << line;
    EXPECT_NE(answer.at("error"), "") << line;
  }
  // Compared exactly, because a refused command may not run even one frame.
  EXPECT_EQ(driver->Time(), start);
}

TEST_F(DriverTest, FaultsAreCountedAndReported) {
  faultsAllowed = true;
  // The exception leaves a scene callback, yet the app runs on, counts one fault and writes it to
  // the crash file.
  StartScratch().After(0.1, [] { throw std::runtime_error("a slip"); });
  driver->Wait(1);
  EXPECT_EQ(Run("look").at("faults"), 1);
  EXPECT_THAT(ReadFile(Use<Folders>().state / "crashes.jsonl").value_or(""), HasSubstr("a slip"));
}

TEST_F(DriverTest, TheClockRunsInTheBackgroundAndOnAcrossRestarts) {
  StartScratch();
  const WallTime start = driver->clock.Now();
  const double played = GetStage().Time();
  EXPECT_TRUE(Works("pause 60"));
  // The pause moves the wall clock by 60 seconds but leaves the scene's time almost still.
  EXPECT_LT(GetStage().Time() - played, 0.1);

  Prefs().SetInt("kept", 7);
  Restart(40);
  EXPECT_EQ(Prefs().GetInt("kept"), 7);
  // 60 seconds of pause and 40 of restart make 100.
  EXPECT_NEAR(std::chrono::duration<double>(driver->clock.Now() - start).count(), 100, 0.1);
}

// Two devices on one server are two players: each fresh home draws its own guest name, unless a seed says otherwise.
TEST_F(DriverTest, ASeedRepeatsARunAndAServerOutsideMeetsDevicesOfTheirOwn) {
  const auto guestName = [this](const std::string& server, std::optional<std::uint64_t> seed) {
    // A new folder for each run, so no name stored earlier can be read back.
    const TempFolder fresh;
    options.home = fresh.Path();
    options.server = server;
    options.seed = seed;
    Restart();
    StartScratch();
    const std::string name = PlayfabConstants::Instance()->PlayerName();
    // The app has to end before its folder goes, which happens when this function returns.
    driver.reset();
    return name;
  };
  const std::string outside = "ws://127.0.0.1:1";
  EXPECT_EQ(guestName("", std::nullopt), guestName("", std::nullopt));
  EXPECT_EQ(guestName(outside, 5), guestName(outside, 5));
  EXPECT_EQ(guestName(outside, 5), guestName("", 5));
  // Two unseeded names may agree by chance, so three are drawn and only three equal ones fail.
  const std::set<std::string> met{guestName(outside, std::nullopt), guestName(outside, std::nullopt),
                                  guestName(outside, std::nullopt)};
  EXPECT_GT(met.size(), 1);
}

TEST_F(DriverTest, AShotHasTheWindowsSizeAndIsFilledToItsEdges) {
  options.width = 400;
  options.height = 100;
  Restart();
  AddPlate(StartScratch(), "ground", Filling(), theme::Flat(Rgb(0xff0000)));
  // The file name contains a space, so the command must take the rest of the line as one path.
  ASSERT_TRUE(Works("shot " + (home / "a shot.png").string()));
  const Bitmap shot = DecodeImage(ReadFile(home / "a shot.png").value(), 400 * 100);
  EXPECT_EQ(shot.width, 400);
  EXPECT_EQ(shot.pixels.front(), 255);
  // Four bytes from the end begins the last pixel; its red and that of the first show that the
  // plate reaches both corners.
  EXPECT_EQ(shot.pixels[shot.pixels.size() - 4], 255);
}

}  // namespace
}  // namespace orlimar
