#pragma once

#include <functional>

#include "engine/node.hpp"
#include "kit/chat/emotion.hpp"

namespace orlimar {

// One seat's speech bubbles, one for each emotion.
class ChatVisual : public Component {
 public:
  using Callback = std::function<void()>;

  // The bubbles grow upwards from the node's position.
  explicit ChatVisual(Node& node);

  // Shows the message for about a second and a half, in place of the one before, whose callback is dropped. A message
  // that is no emotion shows nothing, but takes as long.
  void PlayMessageAnimation(std::string_view message, Callback onHidden = {});
  // After a second, takes every bubble away.
  RoutineHandle StopAllAnimation();

 private:
  void Show(int emotion);
  Routine HideLater(std::vector<Node*> shown);

  std::vector<Node*> chatAnimators;  // in the order of kEmotions
  Node* current = nullptr;
  Callback callback;
  RoutineHandle lastEmoji;
};

// One hidden bubble, with its tail at the parent's origin, and the way in which it comes up.
Node& AddBubble(Node& parent, std::string name, std::string face);
void PopBubble(Node& bubble);

// `tip` is the point that the bubbles' tails touch. They reach about 100 units above it and 42 to each side.
ChatVisual& AddChatVisual(Node& parent, Vec2 tip);

}  // namespace orlimar
