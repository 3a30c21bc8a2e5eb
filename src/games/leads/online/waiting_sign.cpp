/*
 * Builds a fan of five card backs that hop one after another for ever, above a pill with the
 * waiting text. Everything hangs under the returned group, so hiding that node hides the whole
 * sign.
 */
#include "games/leads/online/waiting_sign.hpp"

#include "kit/cards/card_visual.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr int kCardsEachSide = 2;
constexpr float kCardScale = 0.62f;
constexpr float kCardStep = 44;
constexpr float kTiltStep = -9;
constexpr float kFanY = 30;
constexpr float kFanDroop = 4;
constexpr float kHopHeight = 18;
constexpr float kHopSeconds = 0.45f;
constexpr float kHopStagger = 0.12f;

// The leftmost card, at -2, rests at x -88 and y 30 - 4 * 4 = 14, is turned by 18 and starts at
// once. The rightmost, at 2, mirrors it with a turn of -18 and starts 0.48 s later.
void AddHoppingCard(Node& sign, int fromMiddle) {
  const float steps = static_cast<float>(fromMiddle);
  const Vec2 rest{kCardStep * steps, kFanY - kFanDroop * steps * steps};
  Image& card = AddImage(sign, "waiting_card", At(rest, kCardSize * kCardScale), "cards/back");
  card.SetRotation(kTiltStep * steps);
  // A yoyo loop runs every second pass backwards, so a hop up and down takes 0.9 s.
  MoveYTo(card, rest.y + kHopHeight, kHopSeconds)
      .Delay(kHopStagger * (steps + kCardsEachSide))
      .Ease(ease::InOutSine)
      .Loops(kForever, LoopMode::kYoyo);
}

}  // namespace

Node& AddWaitingSign(Node& root) {
  Node& sign = AddGroup(root, "loading_anim", At(0, 0));
  for (int fromMiddle = -kCardsEachSide; fromMiddle <= kCardsEachSide; ++fromMiddle) AddHoppingCard(sign, fromMiddle);
  Plate& plate = AddPlate(sign, "waiting_plate", At(0, -62, 380, 52), theme::kPill);
  AddLabel(plate, "waiting_text", Filling(10), theme::kHeading,
           Caption{"Waiting for players", "খেলোয়াড়দের জন্য অপেক্ষা"});
  return sign;
}

}  // namespace orlimar::leads
