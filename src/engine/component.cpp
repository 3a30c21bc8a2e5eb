/*
 * Ties a component to its node's stage, and leaves enabling and destruction to the stage's life
 * cycle.
 */
#include "engine/component.hpp"

#include "engine/stage.hpp"

namespace orlimar {

Component::Component(Node& node) : StageObject(node.GetStage()), node(node) {}

void Component::SetEnabled(bool value) {
  enabled = value;
  GetStage().lifeCycle.Refresh(*this);
}

void Component::Destroy() { GetStage().lifeCycle.Destroy({this}); }

}  // namespace orlimar
