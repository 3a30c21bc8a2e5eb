#include "engine/render/texture_cache.hpp"

#include <limits>

#include "engine/render/hash.hpp"
#include "engine/render/raster.hpp"

namespace orlimar {
namespace {

constexpr std::uint64_t kFramesKept = 1500;
constexpr std::uint64_t kFramesBetweenSweeps = 50;
// At a density of 2 it is four times as much, 192e6.
constexpr float kBudgetPerDensitySquared = 48e6f;  // bytes; beyond it, whatever is not on screen goes

constexpr float kMostEnlargement = 1.3f;
constexpr float kMostDistortion = 1.15f;
constexpr float kLongestSide = 7000;  // pixels; leaves room for a shadow within what graphics cards hold

std::size_t BytesOf(const Rendition& rendition) {
  return static_cast<std::size_t>(rendition.size.x * rendition.size.y) * 4;
}

bool IsNear(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

// Only a picture looks the same in a larger box as in a scaled one.
bool CanStandIn(const Rendition& rendition, const Paint& paint, Vec2 box) {
  const auto* picture = std::get_if<PicturePaint>(&paint.GetContent());
  if (!picture || picture->slice > 0) return IsNear(rendition.boxInUnits, box);
  // Compares the shapes: 200 by 100 against a rendition of 100 by 60 gives 1.2, too distorted;
  // against 100 by 50 it gives 1.
  const float distortion = box.x * rendition.boxInUnits.y / (box.y * rendition.boxInUnits.x);
  return distortion < kMostDistortion && distortion > 1 / kMostDistortion;
}

}  // namespace

bool Rendition::IsSharpFor(Vec2 wantedBox, float wantedScale) const {
  return IsNear(boxInUnits, wantedBox) && std::abs(scale - wantedScale) < wantedScale * 1e-4f;
}

void TextureCache::BeginFrame(float newDensity) {
  density = newDensity;
  spent = 0;
  missedLastFrame.swap(missedThisFrame);
  missedThisFrame.clear();
  // The first frame is number 1, which Find relies on.
  if (++frame % kFramesBetweenSweeps != 0) return;
  DropUnusedFor(kFramesKept);
  if (static_cast<float>(bytes) > kBudgetPerDensitySquared * std::max(1.f, density * density)) {
    DropUnusedFor(kFramesBetweenSweeps);
  }
}

const Rendition* TextureCache::Find(const Paint& paint, Vec2 box, float scale) {
  Entry& entry = entries[paint.Key()];
  // A blank paint is not rasterised again, and DropUnusedFor keeps its entry.
  if (entry.blank) return nullptr;
  const float largestScale = kLongestSide / std::max(box.x, box.y);
  scale = std::min(scale, largestScale);
  const auto use = [this](Rendition* rendition) {
    if (rendition) rendition->lastUsed = frame;
    return rendition;
  };

  for (Rendition& rendition : entry.renditions) {
    if (rendition.IsSharpFor(box, scale)) return use(&rendition);
  }
  // Also notes the request, so it has to run before the budget check; otherwise what is left out
  // now would not count as resting next frame.
  const bool rests = WasAskedLastFrame(Hash().Add(paint.Key(), box, std::lround(scale * 1e4f)).Value());
  const float width = box.x * scale;
  if (spent > budget) return use(StandIn(entry, paint, box, width, std::numeric_limits<float>::infinity()));
  // The first frame gets exact sizes at once, which a snapshot, being a single frame, depends on.
  if (rests || frame == 1) return use(Add(entry, paint, box, scale));

  bool outgrown = false;
  if (Rendition* nearest = StandIn(entry, paint, box, width, kMostEnlargement, &outgrown)) return use(nearest);
  // What grows from small is most likely on its way to its natural size.
  if (outgrown) scale = std::min(scale < density ? density : scale * kMostEnlargement, largestScale);
  return use(Add(entry, paint, box, scale));
}

Rendition* TextureCache::StandIn(Entry& entry, const Paint& paint, Vec2 box, float width, float mostEnlargement,
                                 bool* outgrown) {
  Rendition* nearest = nullptr;
  for (Rendition& rendition : entry.renditions) {
    if (!CanStandIn(rendition, paint, box)) continue;
    // With a limit of 1.3, a rendition 100 pixels wide serves up to 130. An infinite limit rules
    // out none for being small.
    if (rendition.boxInUnits.x * rendition.scale * mostEnlargement < width) {
      if (outgrown) *outgrown = true;
    } else if (!nearest || std::abs(rendition.box.x - width) < std::abs(nearest->box.x - width)) {
      nearest = &rendition;
    }
  }
  return nearest;
}

bool TextureCache::WasAskedLastFrame(std::uint64_t request) {
  missedThisFrame.push_back(request);
  return std::ranges::find(missedLastFrame, request) != missedLastFrame.end();
}

Rendition* TextureCache::Add(Entry& entry, const Paint& paint, Vec2 box, float scale) {
  ++rasterCount;
  const double start = clock.Elapsed();
  const Raster raster = std::visit([&](const auto& kind) { return Rasterise(kind, box, scale); }, paint.GetContent());
  entry.blank = !raster.pixels;
  if (entry.blank) return nullptr;
  // This may move the other renditions, so pointers from earlier calls of Find go stale. After a
  // failed upload the rendition is kept with a null texture, which the renderer skips.
  Rendition& rendition = entry.renditions.emplace_back(
      Rendition{target.Upload(raster), SizeOf(raster.pixels), raster.box, raster.boxAt, box, scale});
  spent += clock.Elapsed() - start;
  bytes += BytesOf(rendition);
  return &rendition;
}

void TextureCache::DropUnusedFor(std::uint64_t frames) {
  for (auto& [key, entry] : entries) {
    std::erase_if(entry.renditions, [&](const Rendition& rendition) {
      // lastUsed is at most frame, so the unsigned difference cannot wrap.
      const bool unused = frame - rendition.lastUsed > frames;
      if (unused) bytes -= BytesOf(rendition);
      return unused;
    });
  }
  std::erase_if(entries, [](const auto& pair) { return !pair.second.blank && pair.second.renditions.empty(); });
}

}  // namespace orlimar
