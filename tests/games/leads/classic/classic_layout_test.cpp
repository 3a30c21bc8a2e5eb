/*
 * Checks at three window shapes that Hazari's open emoji tray lies clear of the other three seats.
 * The rectangles of a seat's shown nodes are gathered one by one, because a seat's parts may reach
 * beyond its own node.
 */
#include "engine/stage.hpp"
#include "support/classic_table_fixture.hpp"

namespace orlimar::leads {
namespace {

// What a node and its shown descendants cover on the canvas.
void CollectShown(const Node& node, std::vector<Rect>& into) {
  // A hidden node ends the descent, so its children are not counted either.
  if (!node.IsActive()) return;
  // Nodes without an area are skipped, but their children are still visited.
  if (node.Size().x > 0 && node.Size().y > 0) into.push_back(node.ToCanvas().Bounds(node.Size()));
  for (const Node* child : node.Children()) CollectShown(*child, into);
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

class ClassicLayout : public ClassicTableTest {};

TEST_F(ClassicLayout, HazarisPicturesAndSayingsCoverNoSeatAtAnyWindowShape) {
  ClassicTableTest::SitDown({GameType::HAZARI, TableType::OFFLINE, 250}, 1000);
  for (const Vec2 window : {Vec2(1280, 720), Vec2(2560, 1440), Vec2(1024, 768)}) {
    GetStage().FitViewTo(window);
    driver->Tap("emoji");
    driver->Wait(0.5);
    ASSERT_TRUE(driver->Shows("more_emojis"));
    const Node& tray = driver->Get("more_emojis");
    const Rect covered = tray.ToCanvas().Bounds(tray.Size());
    for (const char* seat : {"seat_1", "seat_2", "seat_3"}) {
      std::vector<Rect> parts;
      CollectShown(driver->Get(seat), parts);
      // Without this, a seat that shows nothing would pass unnoticed.
      ASSERT_FALSE(parts.empty());
      for (const Rect& part : parts)
        EXPECT_FALSE(Overlap(covered, part)) << seat << " at " << window.x << "x" << window.y;
    }
    driver->PressKey(Key::kEscape);
    driver->Wait(0.5);
  }
}

}  // namespace
}  // namespace orlimar::leads
