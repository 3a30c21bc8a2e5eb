#pragma once

#include "kit/chat/emoji_panel.hpp"

namespace orlimar::leads {

// How the computer players answer the player's emotes.
struct EmoteAnswers {
  int oneIn;
  int bubbleCount;  // of which one is drawn
};
inline constexpr EmoteAnswers kHazariAnswers{.oneIn = 3, .bubbleCount = 4};
inline constexpr EmoteAnswers kNineCardAnswers{.oneIn = 1, .bubbleCount = 2};

// The "emoji" button of a classic table and the four emotes behind it, which close as at every table.
class ClassicEmojiPanel : public Component {
 public:
  // With a `uniqueId`, each emote is reported under it.
  ClassicEmojiPanel(Node& node, CornerButtons& corners, EmoteAnswers answers, std::function<int()> uniqueId);

  // Opens it, or closes it if it is open.
  void ShowPanel() { panel.ShowPanel(); }
  void HidePanel() { panel.HidePanel(); }
  void AiReactionOfPlayerEmoji(std::string_view playerReaction);
  // What is put under this node opens and closes with the panel.
  Node& Body() const { return panel.node; }

 private:
  void Send(const std::string& emote);

  const EmoteAnswers answers;
  const std::function<int()> uniqueId;
  EmojiPanel& panel;
};

using HazariEmojiPanel = ClassicEmojiPanel;
using NineCardEmojiPanel = ClassicEmojiPanel;

}  // namespace orlimar::leads
