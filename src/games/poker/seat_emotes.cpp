/*
 * Shows one emote bubble at a time at a seat and lets computer seats answer a mood by chance.
 * EmoteManager rolls the dice, ShowLater picks an emote and waits, and ShowEmote plays the sound
 * and starts the animation. The bubbles are built once in the order of kEmotes, so an emote number
 * indexes both.
 */
#include "games/poker/seat_emotes.hpp"

#include "engine/ui/widgets.hpp"
#include "kit/chat/chat_visual.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::poker {
namespace {

// The node grows to 0.7 and each bubble is scaled by 1 / 0.7, about 1.43, so the two cancel out.
constexpr float kShownScale = 0.7f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kShownSeconds = 3;
constexpr float kHappyDelay = 7.5f;
constexpr float kSadDelay = 9;
constexpr float kAnswerDelay = 3.5f;

const Emotion& EmotionOf(int index) { return kEmotions[*FindEmotion(kEmotes.at(index))]; }

}  // namespace

SeatEmotes::SeatEmotes(Node& node, bool isComputer) : Component(node), isComputer(isComputer) {
  node.SetSortingOrder(layer::kLifted);
  for (int index = 0; index < std::ssize(kEmotes); ++index) {
    const Emotion& emotion = EmotionOf(index);
    Node& bubble = AddBubble(node, std::string("bubble_") + emotion.name, emotion.face);
    // Full-grown, it is as large as at the other tables.
    bubble.SetScale(1 / kShownScale);
    emotes.push_back(&bubble);
  }
}

void SeatEmotes::EmoteManager(Mood mood) {
  if (!isComputer) return;
  const bool oneInSix = GetRandom().Range(0, 6) == 2;
  if (mood == Mood::kHappy && GetRandom().Range(0, 2) == 1) ShowHappyEmote();
  if (mood == Mood::kSad && oneInSix) ShowSadEmote();
  if (mood == Mood::kRandom && oneInSix) ShowRandomEmote();
}

void SeatEmotes::ShowHappyEmote() { ShowLater(0, 1, kHappyDelay); }

void SeatEmotes::ShowSadEmote() { ShowLater(2, 3, kSadDelay); }

void SeatEmotes::ShowRandomEmote() { ShowLater(0, 3, kAnswerDelay); }

void SeatEmotes::ShowLater(int first, int last, float delay) {
  // The emote is drawn when the wait begins, not when it ends. The + 1 makes last inclusive: 0 and
  // 1 give Range(0, 2), which is 0 or 1.
  After(delay, [this, index = GetRandom().Range(first, last + 1)] { ShowEmote(index); });
}

void SeatEmotes::ShowEmote(int index) {
  PlayTableSound(EmotionOf(index).name);
  ClearLastEmote();
  lastEmote = StartRoutine(ShowEmoteAnim(index));
}

// Without the stop, an earlier routine could wake during the next emote and hide its bubble too
// soon. Killing the tweens keeps an old growth from fighting the new one.
void SeatEmotes::ClearLastEmote() {
  lastEmote.Stop();
  Tween::KillAll(node);
  for (Node* emote : emotes) emote->SetActive(false);
}

Routine SeatEmotes::ShowEmoteAnim(int index) {
  emotes[index]->SetActive(true);
  node.SetScale(0);
  ScaleTo(node, kShownScale, kGrowSeconds).Ease(ease::OutBack);
  // The growth is not awaited, so its 0.4 seconds are part of these 3.
  co_await Seconds(kShownSeconds);
  emotes[index]->SetActive(false);
}

}  // namespace orlimar::poker
