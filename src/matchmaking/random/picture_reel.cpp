#include "matchmaking/random/picture_reel.hpp"

#include <fmt/format.h>

#include "account/profile/avatar_code.hpp"

namespace orlimar {
namespace {

constexpr float kFirstTurnSeconds = 4;
constexpr float kQuickerBySlot = 0.63f;
constexpr int kFirstReelFaces = 25;
constexpr int kShorterBySlot = 4;
constexpr Color kShade = Rgb(0x0b1020, 0.85f);
// As the seat card's picture, so that the window looks the same rolling and filled.
constexpr float kWindowRadius = 14;

constexpr int FacesOf(int slot) { return kFirstReelFaces - kShorterBySlot * slot; }

// Strides through the stock faces, so that no two reels show the same one for long.
Sprite Face(int slot, int index) {
  return fmt::format("avatars/{}", kFirstAvatar + (index % FacesOf(slot) * 7 + slot * 6) % kLastOldAvatar);
}

}  // namespace

PictureReel::PictureReel(Node& parent, std::string name, int slot)
    : Node(parent, std::move(name)),
      slot(slot),
      leaving(AddImage(*this, "leaving", Filling(5)).SetCornerRadius(kRound)),
      coming(AddImage(*this, "coming", Filling(5)).SetCornerRadius(kRound)) {
  AddPlate(*this, "drum", Filling(), theme::Flat(kBlack.WithAlpha(0.45f), kWindowRadius)).SetSiblingIndex(0);
  AddPlate(*this, "shade_above", Across(-30, 60).From(anchor::kTop),
           {.top = kShade, .bottom = kShade.WithAlpha(0), .radius = kWindowRadius});
  AddPlate(*this, "shade_below", Across(30, 60).From(anchor::kBottom),
           {.top = kShade.WithAlpha(0), .bottom = kShade, .radius = kWindowRadius});
  // The faces are cut where the window ends; the rim makes that edge the slot's.
  AddPlate(*this, "rim", Filling(), theme::Ring(theme::kGoldTop, 2, kWindowRadius));
}

void PictureReel::Spin() {
  SetActive(true);
  rolling.Kill();
  RollTo(0);
  const float seconds = kFirstTurnSeconds - kQuickerBySlot * static_cast<float>(slot);
  rolling = TweenValue(*this, 0, static_cast<float>(FacesOf(slot)), seconds, [this](float face) { RollTo(face); })
                .Ease(ease::Linear)
                .Loops(kForever);
}

void PictureReel::Stop() {
  rolling.Kill();
  SetActive(false);
}

void PictureReel::RollTo(float face) {
  const int index = static_cast<int>(face);
  const float passed = face - static_cast<float>(index);
  leaving.SetSprite(Face(slot, index)).SetPosition({0, -passed * Size().y});
  coming.SetSprite(Face(slot, index + 1)).SetPosition({0, (1 - passed) * Size().y});
}

}  // namespace orlimar
