/*
 * Turns pointer, key and text input into signals on nodes and on Input itself. The public calls
 * only queue closures, which Deliver later runs in order. Move, Press and Release share the state
 * of one press: Press takes the hovered node, Move may turn the press into a drag, and Release
 * ends either.
 */
#include "engine/input.hpp"

#include "engine/stage.hpp"

namespace orlimar {

void Input::PointerMove(Vec2 point) {
  queued.emplace_back([this, point] { Move(point); });
}

void Input::PointerDown(Vec2 point) {
  queued.emplace_back([this, point] {
    // Ends a press that is still open, without a click. Move must come before Press, which takes
    // its target from the hover that Move refreshes.
    Release(false);
    Move(point);
    Press();
  });
}

void Input::PointerUp(Vec2 point) {
  queued.emplace_back([this, point] {
    Move(point);
    Release(true);
  });
}

void Input::PointerCancel() {
  queued.emplace_back([this] {
    Release(false);
    Hover(nullptr);
  });
}

void Input::Wheel(Vec2 point, float notches) {
  queued.emplace_back([this, point, notches] {
    if (Node* scroller = ScrollerAround(TargetAt(point))) scroller->events->wheeled.Raise(notches);
  });
}

void Input::PressKey(Key key) {
  queued.emplace_back([this, key] {
    if (key == Key::kEscape && backTaken.HasListeners()) return backTaken.Raise();
    keyPressed.Raise(key);
    if (key != Key::kEscape) return;
    // Set before the signal, so its listeners already find BackPressed true. The fixed-step flag
    // lasts until a fixed step ends, so a frame without one does not lose the press.
    backInFrame = backInFixedStep = true;
    backPressed.Raise();
  });
}

void Input::TypeText(std::string text) {
  queued.emplace_back([this, text = std::move(text)] { textTyped.Raise(text); });
}

void Input::Deliver() {
  backInFrame = false;
  // The queue is emptied first, so events that a listener adds wait for the next call.
  for (const auto& event : std::exchange(queued, {})) stage.faults.Contain(event);
}

void Input::Move(Vec2 point) {
  const Vec2 previous = std::exchange(pointer.position, point);
  if (!pressed && !dragging) return Hover(TargetAt(point));
  if (point == previous) return;
  // The first drag notice covers the whole way from the press, later ones only the last move.
  // Pressed at x = 0 and moved to 6, 12 and 15, a drag begins at 12 with a delta of 12, then sends
  // 3.
  pointer.delta = point - (dragging ? previous : pointer.pressPosition);
  if (!dragging && Length(pointer.delta) > kDragThreshold) {
    dragged = DragTargetFor(*pressed);
    if (!dragged) return;
    dragging = true;
    // A scroll list takes the drag away from the row that was pressed.
    if (dragged != pressed) Send(std::exchange(pressed, {}), &PointerEvents::released);
    Send(dragged, &PointerEvents::dragBegan);
  }
  if (dragging) Send(dragged, &PointerEvents::dragged);
}

void Input::Press() {
  pointer.pressPosition = pointer.position;
  pointer.delta = {0, 0};
  pressed = hovered;
  pointerPressed.Raise(pressed.Get());
  Send(pressed, &PointerEvents::pressed);
}

void Input::Release(bool mayClick) {
  const Handle<Node> target = std::exchange(pressed, {});
  const bool wasDragging = std::exchange(dragging, false);
  // Settled before any signal goes out, since listeners may change the tree under the pointer.
  const bool isClick = mayClick && !wasDragging && target && TargetAt(pointer.position) == target.Get();
  Send(target, &PointerEvents::released);
  if (isClick) Send(target, &PointerEvents::clicked);
  if (wasDragging) Send(std::exchange(dragged, {}), &PointerEvents::dragEnded);
  // Move leaves the hover alone during a press or drag, so it catches up here.
  if (target || wasDragging) Hover(TargetAt(pointer.position));
}

void Input::Hover(Node* target) {
  if (hovered.Get() == target) return;
  const Handle<Node> left = std::exchange(hovered, target);
  if (left && left->events) left->events->hovered.Raise(false);
  if (hovered && hovered->events) hovered->events->hovered.Raise(true);
}

void Input::Send(const Handle<Node>& target, Signal<const Pointer&> PointerEvents::*signal) {
  if (target && target->events) stage.faults.Contain([&] { (*target->events.*signal).Raise(pointer); });
}

Node* Input::TargetAt(Vec2 point) const { return stage.TakeSurvey().TouchTargetAt(point); }

Node* Input::DragTargetFor(Node& pressedNode) {
  return pressedNode.events && pressedNode.events->WantsDrags() ? &pressedNode : ScrollerAround(&pressedNode);
}

Node* Input::ScrollerAround(Node* node) {
  while (node && !(node->events && node->events->wheeled.HasListeners())) node = node->parent;
  return node;
}

}  // namespace orlimar
