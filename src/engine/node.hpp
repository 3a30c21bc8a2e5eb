#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/component.hpp"
#include "engine/placement.hpp"
#include "engine/pointer_events.hpp"

namespace orlimar {

struct DrawItem;
struct DrawList;

// A box in a scene's tree, placed by its centre. It owns its children and components; later children draw on top.
class Node : public StageObject {
 public:
  Node(Node& parent, std::string name);
  // A root, as large as the window.
  Node(Stage& stage, std::string name);

  // T's constructor takes the parent and the name first.
  template <typename T = Node, typename... Args>
  T& AddChild(std::string childName, const Placement& where = {}, Args&&... args) {
    auto child = std::make_unique<T>(*this, std::move(childName), std::forward<Args>(args)...);
    T& added = *child;
    Adopt(std::move(child), where);
    return added;
  }

  // T's constructor takes this node first.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Takes the node and all under it out of the tree at once. Their memory lasts until the end of the frame.
  void Destroy();
  void DestroyChildren();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }

  Node* Parent() const { return parent; }
  // A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // The first descendant of that name, shown or not.
  Node* Find(std::string_view wanted) const;
  // Moves the node to the front of `newParent`'s children. It stays where it is on screen unless told otherwise.
  void SetParent(Node& newParent, bool keepPlace = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  // Draws this subtree above everything of a lower order, whatever its scene. Without one a node has its parent's.
  void SetSortingOrder(std::optional<int> order) { sortingOrder = order; }

  void SetActive(bool value);
  bool IsActive() const { return active; }
  // Active, and so are all its ancestors.
  bool IsShown() const;

  void Place(const Placement& where) { placement = where; }
  // From the parent's centre, in the parent's units.
  Vec2 Position() const;
  void SetPosition(Vec2 value);
  // From the node's anchor.
  Vec2 AnchoredPosition() const { return placement.position; }
  void SetAnchoredPosition(Vec2 value) { placement.position = value; }
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 value);
  Vec2 WorldPosition() const { return ToWorld(CanvasPosition()); }
  void SetWorldPosition(Vec2 value) { SetCanvasPosition(FromWorld(value)); }
  Vec2 Size() const;
  void SetSize(Vec2 value);
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value) { scale = value; }
  void SetScale(float value) { scale = {value, value}; }
  float Rotation() const { return rotation; }
  void SetRotation(float degrees) { rotation = degrees; }
  float CanvasRotation() const;
  Affine ToCanvas() const;
  Vec2 FromCanvas(Vec2 point) const { return ToCanvas().Inverse().Apply(point); }

  // Opacity and tint both reach the whole subtree.
  float Opacity() const { return opacity; }
  void SetOpacity(float value) { opacity = value; }
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  // Descendants are drawn, and touched, only inside this node's box.
  void SetClipsChildren(bool value) { clipsChildren = value; }

  // A touchable node keeps touches from whatever is drawn beneath it, even when it is transparent.
  void SetTouchable(bool value) { touchable = value; }
  bool IsTouchable() const { return touchable; }
  // When false, touches pass through the whole subtree.
  void SetBlocksTouches(bool value) { blocksTouches = value; }
  // When false, touches pass through the descendants alone, and a touchable node keeps them itself.
  void SetChildrenTakeTouches(bool value) { childrenTakeTouches = value; }
  // Asking for these for the first time makes the node touchable.
  PointerEvents& Events();
  // A tap or drag that reached it would be heard by someone.
  virtual bool IsTappable() const;

  // The words that the node shows, if it is of a kind that shows words.
  virtual std::optional<std::string> ShownText() const { return std::nullopt; }
  // Adds the node's own look to the frame; `item` comes with its place, size, tint and clip filled in.
  virtual void Draw(DrawList& /*list*/, DrawItem& /*item*/) const {}

 private:
  friend class LifeCycle;
  friend class Survey;
  friend class Input;

  void Adopt(std::unique_ptr<Node> child, const Placement& where);
  void Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Release(Node& child);
  std::unique_ptr<Component> Release(Component& component);
  void CollectComponents(std::vector<Component*>& found) const;
  void RefreshComponents();
  void MarkTreeGone();
  Vec2 ParentSize() const;

  std::string name;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::unique_ptr<PointerEvents> events;
  Placement placement;
  Vec2 scale{1, 1};
  float rotation = 0;
  float opacity = 1;
  Color tint = kWhite;
  std::optional<int> sortingOrder;
  bool active = true;
  bool clipsChildren = false;
  bool touchable = false;
  bool blocksTouches = true;
  bool childrenTakeTouches = true;
};

// A template is a function that builds a fresh copy under the parent it is given.
template <typename Built = Node&>
using Template = std::function<Built(Node& parent)>;

}  // namespace orlimar
