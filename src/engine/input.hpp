#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace orlimar {

enum class Key { kEscape, kBackspace, kEnter };

// One pointer, the back key and typed text. What the window or a script feeds in is delivered in the next frame.
class Input {
 public:
  static constexpr float kDragThreshold = 10;

  explicit Input(Stage& stage) : stage(stage) {}

  // Points are on the canvas.
  void PointerMove(Vec2 point);
  void PointerDown(Vec2 point);
  void PointerUp(Vec2 point);
  // Ends a press without a click, as when the pointer is taken away.
  void PointerCancel();
  // Positive notches scroll towards the top.
  void Wheel(Vec2 point, float notches);
  void PressKey(Key key);
  // Typed or pasted.
  void TypeText(std::string text);

  // True throughout one frame's updates, and during one fixed step, for each press of Escape.
  bool BackPressed() const { return inFixedStep ? backInFixedStep : backInFrame; }
  Vec2 PointerPosition() const { return pointer.position; }
  bool IsOverTappable() const { return hovered && hovered->IsTappable(); }

  Signal<> backPressed;
  // While it has a listener, such as a full-screen advert, Escape reaches no one else.
  Signal<> backTaken;
  Signal<Key> keyPressed;
  Signal<const std::string&> textTyped;
  // Every press, with the node that it reached, if any.
  Signal<Node*> pointerPressed;

 private:
  friend class Stage;

  void Deliver();
  void BeginFixedStep() { inFixedStep = true; }
  void EndFixedStep() { inFixedStep = backInFixedStep = false; }

  void Move(Vec2 point);
  void Press();
  void Release(bool mayClick);
  void Hover(Node* target);
  void Send(const Handle<Node>& target, Signal<const Pointer&> PointerEvents::*signal);
  Node* TargetAt(Vec2 point) const;
  static Node* DragTargetFor(Node& pressedNode);
  static Node* ScrollerAround(Node* node);

  Stage& stage;
  std::vector<std::function<void()>> queued;
  Pointer pointer;
  Handle<Node> pressed, dragged, hovered;
  bool dragging = false;
  bool backInFrame = false, backInFixedStep = false, inFixedStep = false;
};

}  // namespace orlimar
