#pragma once

#include "kit/chat/chat_visual.hpp"

namespace orlimar {

// The bubbles of a whole table: the person's, and one set for each computer player from seat 1 on.
class EmojiVisual : public Singleton<EmojiVisual> {
 public:
  EmojiVisual(Node& node, ChatVisual& playerEmojiVisual, std::vector<ChatVisual*> aiEmojiVisuals);

  void ShowPlayerEmojiAnimation(std::string_view emojiEmotion) { playerEmojiVisual.PlayMessageAnimation(emojiEmotion); }
  // `aiNo` counts the computer players' sets from 0, but the first of them never shows anything this way.
  void ShowAiEmojiAnimation(int aiNo, std::string_view emojiEmotion);
  // When a computer player has won a lead, now and then it gloats, and another may sulk.
  void AiWinningReaction(int winnerIndex);

 private:
  void ShowLosingReaction(int winnerSet);

  ChatVisual& playerEmojiVisual;
  std::vector<ChatVisual*> aiEmojiVisuals;
};

}  // namespace orlimar
