/*
 * Lets the computer players' bubbles react at random when one of them wins a lead.
 * AiWinningReaction may have the winner laugh or wink and, a second later, ShowLosingReaction may
 * have another one look angry or cry. The second draw is made only if the first succeeded.
 */
#include "kit/chat/emoji_visual.hpp"

namespace orlimar {
namespace {

constexpr std::array kWinningEmotions = {kLaugh, kWink};
constexpr std::array kLosingEmotions = {kAngry, kCry};
constexpr int kLeadsPerReaction = 4;
constexpr int kReactionsPerSulk = 2;
constexpr float kSulkDelay = 1;

bool OneIn(Random& random, int count) { return random.Range(0, count) == 1; }

}  // namespace

EmojiVisual::EmojiVisual(Node& node, ChatVisual& playerEmojiVisual, std::vector<ChatVisual*> aiEmojiVisuals)
    : Singleton(node), playerEmojiVisual(playerEmojiVisual), aiEmojiVisuals(std::move(aiEmojiVisuals)) {}

void EmojiVisual::ShowAiEmojiAnimation(int aiNo, std::string_view emojiEmotion) {
  if (aiNo >= 1 && aiNo < std::ssize(aiEmojiVisuals)) aiEmojiVisuals[aiNo]->PlayMessageAnimation(emojiEmotion);
}

void EmojiVisual::AiWinningReaction(int winnerIndex) {
  if (winnerIndex == 0 || !OneIn(GetRandom(), kLeadsPerReaction)) return;
  const int winnerSet = winnerIndex - 1;
  ShowAiEmojiAnimation(winnerSet, GetRandom().Pick(kWinningEmotions));
  After(kSulkDelay, [this, winnerSet] { ShowLosingReaction(winnerSet); });
}

void EmojiVisual::ShowLosingReaction(int winnerSet) {
  std::vector<ChatVisual*> losers = aiEmojiVisuals;
  // Seat 2 has set 1, which is removed from this copy so that the winner can't sulk; the field
  // keeps its sets.
  if (winnerSet >= 0 && winnerSet < std::ssize(losers)) losers.erase(losers.begin() + winnerSet);
  if (losers.empty() || !OneIn(GetRandom(), kReactionsPerSulk)) return;
  ChatVisual* loser = GetRandom().Pick(losers);
  loser->PlayMessageAnimation(GetRandom().Pick(kLosingEmotions));
}

}  // namespace orlimar
