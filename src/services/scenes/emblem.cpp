/*
 * Builds the fan from arms that share one pivot below the emblem's centre, each with a card at its
 * far end, so that turning an arm swings its card.
 */
#include "services/scenes/emblem.hpp"

#include <array>

#include "engine/ui/widgets.hpp"

namespace orlimar {
namespace {

constexpr std::array kCards{"cards/JC", "cards/QD", "cards/KH", "cards/AS"};
constexpr Vec2 kCardSize{143, 200};
constexpr Vec2 kPivot{0, -190};
constexpr float kReach = 270;
constexpr float kDegreesApart = 13;

}  // namespace

Node& AddEmblem(Node& parent, Vec2 position, float openingSeconds) {
  Node& emblem = AddGroup(parent, "emblem", At(position));
  // Four cards 13 degrees apart span 39, so the arms stand at 19.5, 6.5, -6.5 and -19.5, evenly
  // about the upright.
  float angle = kDegreesApart * (kCards.size() - 1) / 2;
  for (const char* card : kCards) {
    Node& arm = AddGroup(emblem, "arm", At(kPivot));
    AddImage(arm, "emblem_card", At({0, kReach}, kCardSize), card).SetShadow(10);
    if (openingSeconds > 0) {
      RotateTo(arm, angle, openingSeconds).Ease(ease::OutBack);
    } else {
      arm.SetRotation(angle);
    }
    angle -= kDegreesApart;
  }
  AddImage(emblem, "logo", At(0, -120, 476, 140), "logo");
  return emblem;
}

}  // namespace orlimar
