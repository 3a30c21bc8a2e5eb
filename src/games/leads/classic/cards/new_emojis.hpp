#pragma once

#include "games/leads/classic/cards/classic_emoji_panel.hpp"

namespace orlimar::leads {

// The pictures and sayings under Hazari's emotes: the buttons "picture_0" and "saying_0" onwards. One at a time shows
// beside the player, for three seconds.
class NewEmojis : public Component {
 public:
  NewEmojis(Node& node, HazariEmojiPanel& panel);

  // These throw std::out_of_range for a number that has no button.
  void ShowNewEmoji(int emojiNo);
  void ShowNewTextEmoji(int textEmojiNo);

 private:
  void Show(Node& bubble, int emojiNo, std::string_view sound);

  HazariEmojiPanel& panel;
  std::vector<Node*> newEmojis, newTextEmojis;
  Node* lastShown = nullptr;
};

}  // namespace orlimar::leads
