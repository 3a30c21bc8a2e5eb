/*
 * Stacks the active children of `content` in rows and slides them as one by moving `content`.
 * Wheel and drag change `offset`; at the end of each frame in which the list is shown, Coast works
 * out the speed, then LayOut clamps the offset and places everything. Coast must come first, since
 * LayOut sets `lastOffset` to the new offset and so wipes out the movement that Coast measures.
 */
#include "engine/ui/scroll_list.hpp"

#include "engine/stage.hpp"
#include "engine/ui/theme.hpp"

namespace orlimar {
namespace {

constexpr float kUnitsPerNotch = 60;
constexpr float kSpeedLostPerSecond = 6;
constexpr float kRestingSpeed = 5;
constexpr float kThumbWidth = 5;
constexpr float kShortestThumb = 30;

}  // namespace

ScrollList::ScrollList(Node& parent, std::string name, float gap, int columns)
    : Node(parent, std::move(name)),
      content(AddChild("content", Filling())),
      thumb(AddChild<Plate>("thumb", {}, theme::Flat(kWhite.WithAlpha(0.35f), kRound))),
      gap(gap),
      columns(std::max(columns, 1)) {
  SetClipsChildren(true);
  PointerEvents& events = Events();
  events.wheeled.Connect(*this, [this](float notches) { ScrollTo(offset - notches * kUnitsPerNotch); });
  events.dragBegan.Connect(*this, [this](const Pointer&) { dragging = true; });
  events.dragged.Connect(*this, [this](const Pointer& pointer) { offset += Turned(pointer.delta).y; });
  events.dragEnded.Connect(*this, [this](const Pointer&) { dragging = false; });
  GetStage().frameEnded.Connect(*this, [this] {
    if (!IsShown()) return;
    Coast();
    LayOut();
  });
}

void ScrollList::ScrollTo(float value) {
  offset = value;
  speed = 0;
  LayOut();
}

void ScrollList::Coast() {
  const float seconds = DeltaTime();
  if (dragging && seconds > 0) {
    // Averaging with the old speed smooths a jerky drag: 12 units in 1/60 s is 720 a second, so
    // from rest the speed becomes 360.
    speed = Lerp(speed, (offset - lastOffset) / seconds, 0.5f);
  } else if (std::abs(speed) > kRestingSpeed) {
    offset += speed * seconds;
    speed *= std::exp(-kSpeedLostPerSecond * seconds);
  }
}

void ScrollList::LayOut() {
  const float window = Upright(Size()).y;
  float rowTop = 0;
  float rowHeight = 0;
  int column = 0;
  for (Node* item : content.Children()) {
    if (!item->IsActive()) continue;
    if (column == columns) {
      // A row is closed only when another item follows, so no gap trails the last one.
      rowTop += std::exchange(rowHeight, 0) + gap;
      column = 0;
    }
    const Vec2 size = Upright(item->Size());
    // Columns are centred about 0: three give -1, 0 and 1; two give -0.5 and 0.5.
    const float fromCentre = static_cast<float>(column++) - static_cast<float>(columns - 1) / 2;
    item->SetPosition(Turned({fromCentre * (size.x + gap), window / 2 - rowTop - size.y / 2}));
    rowHeight = std::max(rowHeight, size.y);
  }
  contentHeight = rowTop + rowHeight;
  lastOffset = offset = std::clamp(offset, 0.f, GreatestOffset());
  content.SetPosition(Turned({0, offset}));

  thumb.SetActive(GreatestOffset() > 0);
  if (!thumb.IsActive()) return;
  // A window of 400 onto 1600 has a thumb of 100; at offset 600 of 1200 it has gone 150 of its
  // 300.
  const float height = std::max(window * window / contentHeight, kShortestThumb);
  const float travel = (window - height) * offset / GreatestOffset();
  thumb.Place(
      At(Turned({-kThumbWidth, -height / 2 - travel}), Upright({kThumbWidth, height})).From(Turned(anchor::kTopRight)));
}

}  // namespace orlimar
