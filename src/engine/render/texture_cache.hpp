#pragma once

#include <unordered_map>
#include <vector>

#include "base/clock.hpp"
#include "engine/render/paint.hpp"
#include "engine/render/render_target.hpp"

namespace orlimar {

// A paint at one size, ready to draw. The vectors are in its own pixels, y down.
struct Rendition {
  std::unique_ptr<Texture> texture;
  Vec2 size{0, 0};
  Vec2 box{0, 0};
  Vec2 boxAt{0, 0};
  Vec2 boxInUnits{0, 0};
  float scale = 1;
  std::uint64_t lastUsed = 0;

  bool IsSharpFor(Vec2 wantedBox, float wantedScale) const;
};

// Rasterises paints and keeps them until they have long been unused. While something changes size from frame to frame
// it is served by a rendition of about that size; once it rests it gets one of its own.
//
// A frame stops rasterising once it has spent more than `budget` seconds on it, so that a panel full of new pictures
// does not stall the window: what it has not reached is served by a rendition of another size, or shows a frame or two
// later.
class TextureCache {
 public:
  static constexpr double kNoBudget = 1e9;

  explicit TextureCache(RenderTarget& target, double budget = kNoBudget) : target(target), budget(budget) {}

  // `density` is the pixels to a unit of an unscaled node.
  void BeginFrame(float density);
  // Null when the paint shows nothing. Valid until the next call.
  const Rendition* Find(const Paint& paint, Vec2 box, float scale);

  int RasterCount() const { return rasterCount; }
  std::size_t Bytes() const { return bytes; }

 private:
  struct Entry {
    std::vector<Rendition> renditions;
    bool blank = false;  // remembered, so that missing art is looked for and reported once
  };

  bool WasAskedLastFrame(std::uint64_t request);
  Rendition* Add(Entry& entry, const Paint& paint, Vec2 box, float scale);
  // The rendition nearest in size that can stand in for the wanted one, `width` pixels wide, without being enlarged
  // more than `mostEnlargement` times; null if there is none. `outgrown` hears whether one was too small.
  static Rendition* StandIn(Entry& entry, const Paint& paint, Vec2 box, float width, float mostEnlargement,
                            bool* outgrown = nullptr);
  void DropUnusedFor(std::uint64_t frames);

  RenderTarget& target;
  const double budget;
  SystemClock clock;
  double spent = 0;  // this frame, on rasterising
  std::unordered_map<std::uint64_t, Entry> entries;
  std::vector<std::uint64_t> missedLastFrame;
  std::vector<std::uint64_t> missedThisFrame;
  std::uint64_t frame = 0;
  float density = 1;
  int rasterCount = 0;
  std::size_t bytes = 0;
};

}  // namespace orlimar
