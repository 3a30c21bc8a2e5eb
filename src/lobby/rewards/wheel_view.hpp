#pragma once

#include <span>

#include "engine/ui/particles.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar {

struct SpinnerPiece {
  void InitializePiece(Sprite sprite, int value) const;

  Image& itemImage;
  Label& itemValueText;
};

struct WheelView {
  static constexpr int sliceCount = 8;
  static constexpr float kSliceDegrees = 360.f / sliceCount;

  Dialog& dialog;
  Button& close;
  Node& glow;
  // What turns: slice i is under the pointer at i slices anticlockwise.
  Node& center;
  // The slices within it.
  Node& face;
  std::vector<SpinnerPiece> spinnerPieces;
  Node& tickHolder;
  Label& prizeTitle;
  Label& prize;
  Label& timer;
  Button& spin;
  Button& watchAd;
  Particles& winParticle;
};

// Closed, and with blank slices.
WheelView BuildWheelView(Node& root, std::string name);

// The picture that suits a prize.
Sprite PrizePicture(int coins);

// Where a node is turned to, from 0 up to 360.
inline float AngleOf(const Node& node) { return node.Rotation() - 360 * std::floor(node.Rotation() / 360); }

}  // namespace orlimar
