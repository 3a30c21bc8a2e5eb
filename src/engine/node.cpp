/*
 * Keeps the scene tree: who owns whom, where each box lies and whether it is shown. A node with a
 * parent lives in that parent's list, so moving, reordering and destroying it all go through
 * Release, which hands over ownership. Canvas values are worked out up the chain at each call,
 * with nothing cached. A change of parent or activity ends in RefreshComponents, which lets
 * LifeCycle send what is due.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/stage.hpp"

namespace orlimar {
namespace {

template <typename T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& object) {
  const auto found = std::ranges::find(owners, &object, &std::unique_ptr<T>::get);
  if (found == owners.end()) return nullptr;
  std::unique_ptr<T> taken = std::move(*found);
  owners.erase(found);
  return taken;
}

Vec2 CanvasScale(const Node& node) { return node.Parent() ? node.Scale() * CanvasScale(*node.Parent()) : node.Scale(); }

}  // namespace

Node::Node(Node& parent, std::string name) : StageObject(parent.GetStage()), name(std::move(name)), parent(&parent) {}

Node::Node(Stage& stage, std::string name) : StageObject(stage), name(std::move(name)), placement(Filling()) {}

void Node::Adopt(std::unique_ptr<Node> child, const Placement& where) {
  child->Place(where);
  children.push_back(std::move(child));
  // A child of a gone node is still added first, so that Destroy can find it in the list and
  // release it.
  if (!IsAlive()) children.back()->Destroy();
}

void Node::Adopt(std::unique_ptr<Component> component) {
  components.push_back(std::move(component));
  GetStage().lifeCycle.Add(*components.back());
}

std::unique_ptr<Node> Node::Release(Node& child) { return TakeOut(children, child); }

std::unique_ptr<Component> Node::Release(Component& component) { return TakeOut(components, component); }

void Node::Destroy() {
  LifeCycle& lifeCycle = GetStage().lifeCycle;
  // A component may add another as it goes.
  for (std::vector<Component*> done; IsAlive();) {
    std::vector<Component*> doomed;
    CollectComponents(doomed);
    // LifeCycle skips components already ending, which stay on their node while their OnDestroy
    // runs. If one calls Destroy from there, the same list comes up twice, and this ends the loop.
    if (doomed == done) break;
    lifeCycle.Destroy(done = doomed);
  }
  if (!IsAlive()) return;
  MarkTreeGone();
  // Buried after its components, so they are freed first. A root has no parent to release it and
  // is only marked.
  if (parent) lifeCycle.Bury(parent->Release(*this));
}

void Node::DestroyChildren() {
  // A child that went with an earlier one is still in memory, and its Destroy does nothing.
  for (Node* child : Children()) child->Destroy();
}

void Node::MarkTreeGone() {
  MarkGone();
  for (const auto& child : children) child->MarkTreeGone();
}

void Node::CollectComponents(std::vector<Component*>& found) const {
  for (const auto& component : components) found.push_back(component.get());
  for (const auto& child : children) child->CollectComponents(found);
}

void Node::RefreshComponents() {
  std::vector<Component*> affected;
  CollectComponents(affected);
  for (Component* component : affected) GetStage().lifeCycle.Refresh(*component);
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> copy;
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

Node* Node::Find(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (Node* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

void Node::SetParent(Node& newParent, bool keepPlace) {
  if (!IsAlive()) return;
  if (!newParent.IsAlive()) return Destroy();
  // Checked before anything changes, so a throw leaves the tree as it was. A root cannot move, nor
  // can a node go under itself or a descendant.
  for (const Node* ancestor = &newParent; ancestor; ancestor = ancestor->parent) {
    if (ancestor == this || !parent) throw std::logic_error(name + " cannot move under " + newParent.name);
  }
  const Vec2 oldPosition = CanvasPosition();
  const Vec2 oldScale = CanvasScale(*this);
  const float oldRotation = CanvasRotation();
  newParent.children.push_back(parent->Release(*this));
  parent = &newParent;
  if (keepPlace) {
    SetCanvasPosition(oldPosition);
    // Canvas rotation is the sum up the chain: a node at 30 degrees, moved under a parent at 45,
    // gets -15.
    rotation = oldRotation - newParent.CanvasRotation();
    const Vec2 inherited = CanvasScale(newParent);
    // A zero scale cannot be divided out, so the node then keeps its own.
    if (inherited.x != 0 && inherited.y != 0) scale = oldScale / inherited;
  }
  RefreshComponents();
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                          parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent || !IsAlive()) return;
  // The node is out before the clamp, so with four children an index of 9 becomes 3, the end.
  if (auto self = parent->Release(*this)) {
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  }
}

void Node::BringToFront() {
  if (parent) SetSiblingIndex(parent->ChildCount());
}

void Node::SetActive(bool value) {
  // The flag must change first, as Refresh reads it through IsShown.
  if (std::exchange(active, value) != value) RefreshComponents();
}

bool Node::IsShown() const { return active && IsAlive() && (!parent || parent->IsShown()); }

Vec2 Node::ParentSize() const { return parent ? parent->Size() : GetStage().ViewSize(); }

Vec2 Node::Position() const {
  // In a parent of 200 by 100, (-10, -10) from the top right gives (90, 40). A centre anchor needs
  // no parent size, which saves the walk up.
  return placement.anchor == anchor::kCentre ? placement.position
                                             : placement.position + placement.anchor * ParentSize();
}

void Node::SetPosition(Vec2 value) {
  placement.position = placement.anchor == anchor::kCentre ? value : value - placement.anchor * ParentSize();
}

void Node::SetCanvasPosition(Vec2 value) { SetPosition(parent ? parent->FromCanvas(value) : value); }

Vec2 Node::Size() const {
  // Filling(10) in a parent of 300 by 200 gives 280 by 180.
  return placement.stretch == Vec2(0, 0) ? placement.size : placement.size + placement.stretch * ParentSize();
}

void Node::SetSize(Vec2 value) {
  placement.size = value;
  placement.stretch = {0, 0};
}

float Node::CanvasRotation() const { return parent ? rotation + parent->CanvasRotation() : rotation; }

Affine Node::ToCanvas() const {
  const Affine own = Affine::Of(Position(), rotation, scale);
  return parent ? parent->ToCanvas() * own : own;
}

PointerEvents& Node::Events() {
  if (!events) {
    events = std::make_unique<PointerEvents>();
    // Only on the first call, so a later SetTouchable(false) holds.
    touchable = true;
  }
  return *events;
}

bool Node::IsTappable() const { return touchable && events && (events->WantsTaps() || events->WantsDrags()); }

}  // namespace orlimar
