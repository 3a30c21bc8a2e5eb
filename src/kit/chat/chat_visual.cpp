/*
 * Shows a seat's emotions as speech bubbles that grow, wobble and shrink away on a timer.
 * PlayMessageAnimation has Show swap the visible bubble, then starts HideLater as a routine, which
 * waits, shrinks the bubble, switches it off and reports back. One callback is held at a time, and
 * lastEmoji is kept so that a new message can stop the timer of the one before.
 */
#include "kit/chat/chat_visual.hpp"

#include "engine/ui/widgets.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kShownSeconds = 1;
constexpr float kShrinkSeconds = 0.25f;
// Slightly longer than kShrinkSeconds, so that a bubble has shrunk to nothing before it is
// switched off.
constexpr float kHideDelay = 0.26f;
constexpr float kWobbleDegrees = 14;
constexpr int kWobbleVibrato = 6;

constexpr PlateStyle kBalloon{.top = kWhite, .radius = 30, .shadow = 8};

}  // namespace

Node& AddBubble(Node& parent, std::string name, std::string face) {
  Node& bubble = AddGroup(parent, std::move(name), At(0, 0));
  AddPlate(bubble, "balloon", At(0, 52, 84, 80), kBalloon);
  AddPlate(bubble, "tail", At(0, 14, 22, 22), theme::Flat(kWhite, 3)).SetRotation(45);
  AddLabel(bubble, "face", At(0, 52), theme::kStrong.Sized(50), std::move(face));
  return Hidden(bubble);
}

void PopBubble(Node& bubble) {
  Tween::KillAll(bubble);
  bubble.SetActive(true);
  bubble.SetScale(0);
  ScaleTo(bubble, 1, kGrowSeconds).Ease(ease::OutBack);

  Node& face = *bubble.Find("face");
  // Finishing an earlier wobble first puts the face upright, so that tilts don't add up.
  Tween::CompleteAll(face);
  PunchRotation(face, kWobbleDegrees, kShownSeconds, kWobbleVibrato);
}

ChatVisual& AddChatVisual(Node& parent, Vec2 tip) {
  return AddGroup(parent, "chat_bubbles", At(tip)).AddComponent<ChatVisual>();
}

ChatVisual::ChatVisual(Node& node) : Component(node) {
  node.SetSortingOrder(layer::kLifted);
  for (const Emotion& emotion : kEmotions) {
    chatAnimators.push_back(&AddBubble(node, std::string("bubble_") + emotion.name, emotion.face));
  }
}

void ChatVisual::PlayMessageAnimation(std::string_view message, Callback onHidden) {
  if (const std::optional<int> emotion = FindEmotion(message)) Show(*emotion);
  callback = std::move(onHidden);
  // The old timer has to stop first, or it would hide the new bubble early and use up the new
  // callback.
  lastEmoji.Stop();
  lastEmoji = StartRoutine(HideLater(current ? std::vector{current} : std::vector<Node*>{}));
}

void ChatVisual::Show(int emotion) {
  if (current) current->SetActive(false);
  current = chatAnimators[emotion];
  PopBubble(*current);
  PlayTableSound(kEmotions[emotion].name);
}

RoutineHandle ChatVisual::StopAllAnimation() { return StartRoutine(HideLater(chatAnimators)); }

Routine ChatVisual::HideLater(std::vector<Node*> shown) {
  co_await Seconds(kShownSeconds);
  for (Node* bubble : shown) ScaleTo(*bubble, 0, kShrinkSeconds);
  co_await Seconds(kHideDelay);
  for (Node* bubble : shown) bubble->SetActive(false);
  // The field is emptied before the call, so that the callback runs once even if another HideLater
  // ends afterwards.
  if (const Callback onHidden = std::exchange(callback, {})) onHidden();
}

}  // namespace orlimar
