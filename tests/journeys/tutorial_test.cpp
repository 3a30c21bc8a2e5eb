/*
 * Takes the first launch through its Hazari lesson: followed to the end, skipped early, and left
 * before or after it shows. The fixture starts the app and waits for the welcome; SortAndGroup
 * then plays the opening steps, each tap waiting for its prompt or button. Two tests measure
 * instead of play: they survey the shown nodes and require that certain bounds do not meet. The
 * last one, outside the fixture, restarts the app for each case and checks that later tables have
 * no lesson.
 */
#include "games/leads/hand/player_hand.hpp"
#include "services/profiles/game_profiles.hpp"
#include "services/scenes/scene_loader.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

// The node itself counts as well as its ancestors, and names match by their beginning: "combo_"
// covers every name that starts so, and an empty string matches any node.
bool Under(const Node& node, std::string_view above) {
  for (const Node* up = &node; up; up = up->Parent()) {
    if (up->Name().starts_with(above)) return true;
  }
  return false;
}

class Tutorial : public AppTest {
 protected:
  void SetUp() override {
    Start();
    driver->Until(10, "Welcome to Hazari");
  }

  // Read from the hand's editor and not from the screen, so it gives the order that the sorting
  // and grouping really left.
  Cards Row() { return driver->Get("player_hand").GetComponent<leads::PlayerHand>()->Editor().Row(); }

  void SortAndGroup() {
    driver->TapWhenReady(15, "sort");
    driver->Until(1, "Awesome");
    driver->Until(3, "Tap the king");
    // Read once before the taps, so both land on the same spot even if the first one moves the
    // card.
    const Vec2 king = driver->Get("card:KD").CanvasPosition();
    driver->Tap(king);
    driver->Tap(king);
    driver->TapWhenReady(1, "card:QD");
    driver->TapWhenReady(1, "card:JD");
    driver->TapWhenReady(1, "group");
    driver->Until(1, "Epic");
    driver->Until(4, "drag a card");
  }
};

TEST_F(Tutorial, LeadsFromAnEmptyHomeToTheLobby) {
  SortAndGroup();
  EXPECT_THAT(CardNames(Row()), testing::StartsWith("KD QD JD"));
  // Play stays closed until both drags below are done.
  EXPECT_FALSE(driver->CanTap("play"));
  driver->Drag({20, -280}, {330, -280});
  driver->Until(1, "Great Job");
  driver->Until(3, "Tap Play");
  // Starts where the first drag ended, at x 330, and goes on to 460 at the same height.
  driver->Drag({330, -280}, {460, -280});
  driver->Until(1, "Great Job");
  driver->TapWhenReady(2, "play");
  EXPECT_FALSE(driver->Shows("tutorialElements"));

  driver->Until(35, "Now try yourself");
  driver->TapWhenReady(5, "hint");
  driver->Tap("play");
  driver->Until(35, "A thousand points will win the game");
  // The number of deals is left open; the scoreboard ends the loop. In each deal the way back must
  // stay closed and no advert may come up.
  while (!driver->Shows("scoreboard")) {
    driver->TapWhenReady(5, "hint");
    EXPECT_FALSE(driver->CanTap("back"));
    driver->Tap("play");
    driver->Wait(27);
    ASSERT_FALSE(driver->Shows("advert_interstitial"));
  }
  EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"You Win", "You"}));
  EXPECT_FALSE(driver->Shows("play_again"));
  driver->Until(8, scene::kLobby);
  EXPECT_FALSE(SceneLoader::Instance()->IsFirstLaunch);
  EXPECT_TRUE(driver->CanTap("login_later"));
}

TEST_F(Tutorial, SkippedBeforeTheDealItStillDealsAndOffersPlayAfterTheDealIn) {
  driver->TapWhenReady(5, "skip");
  driver->Wait(3);
  // Checked twice on purpose: 3 after the skip the button must still be away, and 6 later the hand
  // must be in and ready.
  EXPECT_FALSE(driver->Shows("play"));
  driver->Wait(6);
  // The lesson's fixed hand of 13 cards, in the order dealt: skipping changes neither the cards
  // nor sorts them.
  EXPECT_EQ(Row(), ParseCards("AC 3S AH KS KD QD JD JS 10H 9D 3D 3H AD"));
  EXPECT_FALSE(driver->Shows("lesson_dimmer"));
  for (const char* button : {"sort", "undo", "play", "emoji"}) driver->Tap(button);
}

TEST_F(Tutorial, SortDoesNotReopenASpentStep) {
  SortAndGroup();
  // The step was done in SortAndGroup, so a second sort must leave the prompt at the drag and not
  // go back to the king.
  driver->Tap("sort");
  driver->Wait(4);
  EXPECT_TRUE(driver->Shows("drag a card"));
  driver->Tap("skip");
  driver->Tap("play");
}

// Once the three are taken the hand points at Group: neither it nor the lifted cards hide a card's corner or a label.
TEST_F(Tutorial, TheGroupStepHidesNoCornerAndNoLabel) {
  driver->TapWhenReady(15, "sort");
  driver->Until(3, "Tap the king");
  driver->Wait(1);
  // The lesson's copies of the three lie where the hand's cards do, and so under the labels: the survey runs back to
  // front, so a copy met after a label that it meets would hide it.
  std::vector<Rect> shownLabels;
  for (const ShownNode& shown : GetStage().TakeSurvey().Nodes()) {
    if (Under(*shown.node, "combo_")) shownLabels.push_back(shown.Bounds());
    if (dynamic_cast<const CardVisual*>(shown.node) && Under(*shown.node, "group_teaching")) {
      for (const Rect& label : shownLabels) EXPECT_TRUE(shown.Bounds().Intersection(label).IsEmpty());
    }
  }
  // With no labels found, the loop above would have compared nothing and passed.
  EXPECT_GE(shownLabels.size(), 4u);
  const Vec2 king = driver->Get("card:KD").CanvasPosition();
  driver->Tap(king);
  driver->Tap(king);
  driver->TapWhenReady(1, "card:QD");
  driver->TapWhenReady(1, "card:JD");
  driver->Wait(1);

  std::optional<Rect> finger;
  std::vector<Rect> corners;
  std::vector<Rect> labels;
  std::vector<Rect> taken;
  // Everything is collected before anything is compared, so here the drawing order does not
  // matter.
  for (const ShownNode& shown : GetStage().TakeSurvey().Nodes()) {
    const Rect bounds = shown.Bounds();
    if (shown.node->Name() == "finger") finger = bounds;
    if (Under(*shown.node, "combo_")) labels.push_back(bounds);
    if (dynamic_cast<const CardVisual*>(shown.node) && Under(*shown.node, "group_teaching")) {
      taken.push_back(bounds);
      // The top left corner, 40 wide and 60 high, with y growing upwards: a card from (100, -300)
      // to (220, -120) gives (100, -180) to (140, -120).
      corners.push_back({{bounds.min.x, bounds.max.y - 60}, {bounds.min.x + 40, bounds.max.y}});
    }
  }
  // Fatal, because the finger is dereferenced below.
  ASSERT_TRUE(finger);
  EXPECT_EQ(taken.size(), 3u);
  EXPECT_GE(labels.size(), 4u);
  for (const Rect& corner : corners) EXPECT_TRUE(finger->Intersection(corner).IsEmpty());
  for (const Rect& card : taken) {
    for (const Rect& label : labels) EXPECT_TRUE(card.Intersection(label).IsEmpty());
  }
}

// The later deals' pop-ups lie between the side seats' stacks, and the board that ends the match below the top seat.
TEST_F(Tutorial, ThePopUpsAndTheBoardLeaveTheSeatsInSight) {
  // Gives the bounds of shown nodes in the survey's order, back to front. As Under counts the node
  // itself, "pop_up" for both arguments also finds the panel, which is why two are expected below.
  const auto boundsOf = [this](std::string_view name, std::string_view under) {
    std::vector<Rect> found;
    for (const ShownNode& shown : GetStage().TakeSurvey().Nodes()) {
      if (shown.node->Name().starts_with(name) && Under(*shown.node, under)) found.push_back(shown.Bounds());
    }
    return found;
  };
  driver->TapWhenReady(5, "skip");
  driver->TapWhenReady(15, "play");
  driver->Until(35, "Now try yourself");
  driver->TapWhenReady(5, "play");
  driver->Until(35, "A thousand points will win the game");
  driver->Wait(0.85);
  const std::vector<Rect> popUp = boundsOf("pop_up", "pop_up");
  const std::vector<Rect> stacks = boundsOf("card", "hand_");
  ASSERT_EQ(popUp.size(), 2u);
  ASSERT_GE(stacks.size(), 30u);
  for (const Rect& card : stacks) EXPECT_TRUE(popUp[0].Intersection(card).IsEmpty());

  // Either sign ends the wait, so the loop can stop at the scoreboard. If neither comes within 40
  // the loop ends as well, and the count of trophies below fails.
  const auto playable = [this] { return driver->CanTap("play") || driver->Shows("scoreboard"); };
  while (driver->WaitUntil(40, playable) && !driver->Shows("scoreboard")) driver->Tap("play");
  driver->Wait(1.2);
  const std::vector<Rect> board = boundsOf("trophy", "scoreboard");
  // An empty name takes in every shown node of the top seat.
  const std::vector<Rect> topSeat = boundsOf("", "seat_2");
  ASSERT_EQ(board.size(), 1u);
  ASSERT_GE(topSeat.size(), 4u);
  for (const Rect& part : topSeat) EXPECT_TRUE(board[0].Intersection(part).IsEmpty());
}

// The first launch's table is left before it is shown, or after; no later Hazari table, plain or paid, has the lesson.
TEST_F(AppTest, TheLessonBelongsToTheFirstLaunchsTableAlone) {
  // Asked anew at each use, since every case restarts the app; it may be null while the app
  // starts, which the wait below allows for.
  const auto loader = [] { return SceneLoader::Instance(); };
  for (const bool isShown : {false, true}) {
    for (const TableType type : {TableType::OFFLINE, TableType::GOA}) {
      SCOPED_TRACE(testing::Message() << isShown << " " << static_cast<int>(type));
      Restart();
      // Leaving the table marks the first launch as spent, so the mark is removed to make each of
      // the four cases a first launch again.
      Prefs().DeleteKey(SceneLoader::kFirstLaunchKey);
      Start();
      ASSERT_TRUE(
          driver->WaitUntil(10, [&] { return loader() && loader()->GetCurrentSceneName() == scene::kHazariOffline; }));
      if (isShown) driver->Until(10, "Welcome to Hazari");
      // In the unshown case the table must be left while its scene is still being brought in.
      ASSERT_TRUE(isShown || loader()->IsReplacing());
      driver->Open(scene::kLobby);
      driver->Until(10, scene::kLobby);
      EXPECT_FALSE(loader()->IsFirstLaunch);

      GameProfileSystem::Instance()->SetCurrentProfile(GameType::HAZARI, type);
      driver->Open(scene::kHazariOffline);
      driver->Until(10, "seat_0");
      // Gives a lesson time to appear, so that its absence means something.
      driver->Wait(2);
      EXPECT_FALSE(driver->Shows("Welcome to Hazari"));
      EXPECT_FALSE(driver->Find("tutorialElements"));
    }
  }
}

}  // namespace
}  // namespace orlimar
