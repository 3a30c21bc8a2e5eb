/*
 * Checks the look and layout of a table built without players or a call system. The fixture's
 * constructor builds the scene, and the tests then drive card pools, bid controls, stakes and turn
 * rings through View(). Overlaps and margins are measured on rectangles in canvas coordinates,
 * because the nodes sit under parents with offsets and tilts of their own. Effects run on the
 * driver's clock, so a wait comes between starting a movement and measuring where it ends. The
 * emote panel is the exception to the bare table and is measured in the running game scene.
 */
#include <gmock/gmock.h>

#include "games/teen_patti/ui_manager.hpp"
#include "services/language/language.hpp"
#include "support/app_fixture.hpp"

namespace orlimar::teen_patti {
namespace {

// The table's picture with nobody playing at it.
class TeenPattiView : public AppTest {
 protected:
  TeenPattiView() {
    StartScratch([](Node& scene) {
      TableView view = BuildTableView(scene);
      AddGroup(scene, "UIManager").AddComponent<TeenPattieUIManager>(std::move(view));
    });
    driver->Wait(0.1);
  }

  static const TableView& View() { return TeenPattieUIManager::Instance()->view; }
};

TEST_F(TeenPattiView, ACardPoolTakesTheTiltOfItsTableAndThePosesOfItsSeat) {
  TeenPattieCardPool& pool = View().places[2].cards;
  pool.AddTeenPattiCardsInPool(ParseCards("2C 5D 9H"));
  // Each card turns against its pool, so the two rotations cancel to within 2 and a trace of
  // rounding. The cards look nearly straight although the pool of seat 2 is tilted by -132.
  for (const auto& card : pool.CardsInQueue) EXPECT_LE(std::abs(card->Rotation() + pool.node.Rotation()), 2.01f);
  pool.RevealSingleCardFromQueue(0);
  // Three cards have the indexes 0 to 2, so 3 names none and must leave the count of revealed
  // cards at one.
  pool.RevealSingleCardFromQueue(3);
  EXPECT_EQ(pool.RevealedCards.size(), 1);

  int shown = 0;
  pool.ShowdownCards(2, [&] { ++shown; });
  EXPECT_EQ(pool.node.Position(), Vec2(-424, 0));
  EXPECT_EQ(pool.node.Rotation(), 0);
  pool.ResetCardPoolObject(2);
  EXPECT_EQ(pool.node.Position(), Vec2(0, 0));
  EXPECT_EQ(pool.node.Rotation(), -132);
  TeenPattieCardPool& person = View().places[kPerson].cards;
  const Vec2 before = person.node.Position();
  person.ShowdownCards(kPerson, [&] { ++shown; });
  EXPECT_EQ(person.node.Position(), before);
  // No time has passed since the two showdown calls, so both callbacks ran inside them, also for
  // the person's pool, which does not move.
  EXPECT_EQ(shown, 2);

  bool emptyAtTheEnd = false;
  pool.ResetCardPool([&] {
    // Read inside the callback, so the pool has to empty its lists before it reports that it is
    // done.
    emptyAtTheEnd = pool.RevealedCards.empty() && pool.CardsInQueue.empty() && pool.instantiatedCards.empty();
  });
  driver->Wait(0.4);
  EXPECT_TRUE(emptyAtTheEnd);
  EXPECT_EQ(pool.node.ChildCount(), 0);
}

TEST_F(TeenPattiView, ASideShowsCardsCoverNeitherTheDealersLineNorAnySeat) {
  const auto bounds = [](const Node& node) { return node.ToCanvas().Bounds(node.Size()); };
  std::vector<Rect> kept{bounds(View().DealerTitle.plate)};
  for (const Place& place : View().places) kept.push_back(bounds(place.loader.seat.portrait));
  const std::array hands{"2C 5D 9H", "3S 7H JD", "4H 8C QS", "6D 10S KC"};
  for (int seat = 1; seat < kSeatCount; ++seat) {
    TeenPattieCardPool& pool = View().places[seat].cards;
    // The array holds hands for seats 1 to 4, hence the shift by one; the person gets no cards
    // here.
    pool.AddTeenPattiCardsInPool(ParseCards(hands[seat - 1]));
    for (int card = 0; card < 3; ++card) pool.RevealSingleCardFromQueue(card);
  }
  driver->Wait(0.5);
  for (int seat = 1; seat < kSeatCount; ++seat) TeenPattieUIManager::Instance()->seats.ResizeCard(seat, false);
  driver->Wait(0.5);
  for (int seat = 1; seat < kSeatCount; ++seat) {
    for (const auto& card : View().places[seat].cards.RevealedCards) {
      EXPECT_NEAR(card->Scale().x, TeenPattieCardPool::kShownScale, 0.01f);
      for (const Rect& other : kept) EXPECT_TRUE(bounds(*card).Intersection(other).IsEmpty()) << seat;
    }
  }
}

TEST_F(TeenPattiView, TheChaalButtonReadsNilOrTheCurrentChaalAndGivesWayToTheSideShow) {
  TeenPattieBidSystem& controls = View().bidPanel;
  Bettor seen;
  seen.isBlind = false;
  controls.SetBidUI(0, seen);
  EXPECT_EQ(controls.confirmBtn.label.Text(), "CHAAL\nNil");
  controls.SetCurrentChaal(400);
  // An amount of 0 falls back to the current chaal, now 400; the 0 above had no chaal behind it
  // and read Nil.
  controls.SetBidEditText("CHAAL\n", 0);
  EXPECT_EQ(controls.confirmBtn.label.Text(), "CHAAL\n400");

  controls.SetBidButtons(false);
  std::string shown;
  for (const Node* control :
       std::initializer_list<const Node*>{&controls.plusBtn, &controls.minusBtn, &controls.confirmBtn,
                                          &controls.dummyBtn, &controls.packBtn, &controls.sideShowBtn}) {
    if (control->IsActive()) shown += control->Name();
  }
  // The names of the active controls are joined, so one more of them would lengthen the string and
  // fail the comparison.
  EXPECT_EQ(shown, "side_show");
}

TEST_F(TeenPattiView, StakesLandAllOverThePot) {
  const Node& pot = BidCoinManager::Instance()->node;
  const Rect area = pot.ToCanvas().Bounds(pot.Size());
  const float lowQuarter = area.min.y + (area.max.y - area.min.y) / 4;
  for (int bet = 0; bet < 4; ++bet) View().places[1].bidHolderAnimate.StartLoad(CHAAL_LIMIT);
  driver->Wait(1);
  int low = 0;
  for (const Node* chip : pot.Children()) {
    // Chips not in use stay in the pot as inactive children, so their places say nothing about a
    // stake.
    if (!chip->IsActive()) continue;
    const Vec2 place = chip->CanvasPosition();
    EXPECT_TRUE(place.x >= area.min.x && place.x <= area.max.x && place.y >= area.min.y / 2 && place.y <= area.max.y);
    // Adds 1 for a chip in the lowest quarter. At least one has to land there, or the stakes would
    // be bunched in the upper part.
    low += place.y < lowQuarter;
  }
  EXPECT_GT(low, 0);
}

TEST_F(TeenPattiView, EverySeatsMessageKeepsAMarginFromTheCanvasEdgesAndClearOfItsName) {
  constexpr float kMargin = 12;
  // The rectangle is centred, so taking 24 off its width and height leaves 12 free on each side.
  const Rect canvas = Rect::Around({0, 0}, kCanvasSize - Vec2(2 * kMargin, 2 * kMargin));
  for (const Place& place : View().places) {
    const Rect bubble = place.message.plate.ToCanvas().Bounds(place.message.plate.Size());
    const Node& name = place.loader.seat.plate;
    EXPECT_TRUE(bubble.Intersection(name.ToCanvas().Bounds(name.Size())).IsEmpty()) << place.message.plate.Name();
    EXPECT_GE(bubble.min.x, canvas.min.x) << place.message.plate.Name();
    EXPECT_LE(bubble.max.x, canvas.max.x) << place.message.plate.Name();
    EXPECT_GE(bubble.min.y, canvas.min.y) << place.message.plate.Name();
    EXPECT_LE(bubble.max.y, canvas.max.y) << place.message.plate.Name();
  }
}

TEST_F(AppTest, TeenPattisEmotePanelCoversNoSeatOrItsBadge) {
  StartAt("teen_pattie_game_scene");
  driver->Until(10, "emoji");
  driver->Tap("emoji");
  driver->Wait(1);
  const Node& panel = driver->Get("emoji_panel");
  const Rect faces = panel.ToCanvas().Bounds(panel.Size());
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Node& view = driver->Get("seat_" + std::to_string(seat));
    for (const char* part : {"portrait", "badge"}) {
      const Node& node = *view.Find(part);
      EXPECT_TRUE(faces.Intersection(node.ToCanvas().Bounds(node.Size())).IsEmpty()) << seat << " " << part;
    }
  }
}

TEST_F(TeenPattiView, ChipsCarryTheirValuesInTheChosenLanguage) {
  const auto faces = [&](int stake) {
    View().places[1].bidHolderAnimate.StartLoad(stake);
    driver->Wait(1);
    std::multiset<std::string> shown;
    for (const Sight& sight : driver->Look()) {
      if (sight.name == "chip_value") shown.insert(sight.text);
    }
    // Clears the chips away, so the next call reads those of its own stake alone. Each stake of
    // 1600 is laid as 1000 + 500 + 100.
    TeenPattieCardAnimate::OnChipDestroy.Raise();
    return shown;
  };
  EXPECT_THAT(faces(1600), testing::UnorderedElementsAre("1K", "500", "100"));
  Language::Instance()->ChangeLanguage(static_cast<int>(LanguageType::BANGLA));
  // In Bangla the thousand is written out in its own digits, where English shortens it to 1K.
  EXPECT_THAT(faces(1600), testing::UnorderedElementsAre("১০০০", "৫০০", "১০০"));
}

TEST_F(TeenPattiView, ATurnRingReddensAndEndsOnceUnlessItIsStopped) {
  TeenPattieAvatarLoader& seat = View().places[1].loader;
  int ended = 0;
  seat.StartLoad([&] { ++ended; });
  EXPECT_EQ(seat.loader.Tint(), seat.loader.startColor);
  // A ring lasts 15 seconds. Just before that it is almost fully red, and at 15.15 it has called
  // back once and stands empty.
  driver->Wait(14.95);
  EXPECT_GT(seat.loader.Tint().r, 0.99f);
  driver->Wait(0.2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(seat.loader.Fill(), 0);

  seat.StartLoad([&] { ++ended; });
  driver->Wait(5);
  seat.StopLoad();
  // 5 + 11 seconds go past the full 15, so a ring still running after StopLoad would have raised
  // the count to 2.
  driver->Wait(11);
  EXPECT_EQ(ended, 1);

  View().places[2].avatarUi.seat.giftButton.Click();
  EXPECT_EQ(View().places[2].avatarUi.GetAvatarIndex(), 2);
}

}  // namespace
}  // namespace orlimar::teen_patti
