/*
 * Draws a frame by turning the items of a draw list into patches. Renderer::Draw opens the cache's
 * frame, clears the target and takes the items in list order, so later ones land on top. For an
 * item that would be seen, it gets a rendition from the cache and works out where its pixels go.
 * Placement then splits the box into pieces, cuts them to the fill, adds the shine and hands them
 * over in target pixels.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/raster.hpp"

namespace orlimar {
namespace {

// Under half a step of an eight-bit channel: 255 / 512 is 0.498.
constexpr float kFaintest = 1.f / 512;
constexpr float kFarthestOverhang = 100;  // units by which a shadow or a tall letter may leave its box

constexpr int kShineBands = 18;  // nested, so that the light is strongest in the middle
// Overlapping bands add up: in the middle, 18 * 0.02 = 0.36 of the tint's alpha.
constexpr float kShineStrength = 0.02f;
constexpr float kShineHalfWidth = 0.16f;  // as a share of the way across
constexpr Vec2 kShineDirection{0.92f, 0.39f};

// Which pixels of a rendition cover which part of an item, along one axis. The item's box starts at 0.
struct Span {
  float from, to, sourceFrom, sourceTo;
};

struct Spans {
  std::array<Span, 3> all;
  std::size_t count;
};

// Where the item is longer than the rendition, the rendition's middle is stretched.
Spans SpansAlong(int axis, const Rendition& rendition, float length) {
  const float size = rendition.size[axis];
  const float start = -rendition.boxAt[axis];
  const float extra = length - rendition.box[axis];
  if (extra <= 0) return {{Span{start, start + size, 0, size}}, 1};
  // Take a rendition 60 long with a box of 40 at 10, and an item of 100: start is -10, extra 60,
  // cut 20 and sourceCut 30. Then -10..20 shows 0..30, 20..80 shows 30.25..30.75 and 80..110 shows
  // 30..60, so the ends keep their scale.
  const float cut = std::floor(rendition.box[axis] / 2);
  const float sourceCut = cut - start;
  return {{Span{start, cut, 0, sourceCut}, Span{cut, cut + extra, sourceCut + 0.25f, sourceCut + 0.75f},
           Span{cut + extra, start + size + extra, sourceCut, size}},
          3};
}

// One item on its way to the target. Its own space has the top left of its box at 0, y down, in rendition pixels.
class Placement {
 public:
  Placement(RenderTarget& target, const DrawItem& item, const Rendition& rendition, Vec2 box, const Affine& toPixels,
            const std::optional<Rect>& clip)
      : target(target), item(item), rendition(rendition), box(box), toPixels(toPixels), clip(clip) {}

  void Draw() const {
    const Spans columns = SpansAlong(0, rendition, box.x);
    const Spans rows = SpansAlong(1, rendition, box.y);
    for (const Span& y : std::span(rows.all).first(rows.count)) {
      for (const Span& x : std::span(columns.all).first(columns.count)) {
        const Vec2 step((x.sourceTo - x.sourceFrom) / (x.to - x.from), (y.sourceTo - y.sourceFrom) / (y.to - y.from));
        // Sends x.from to x.sourceFrom. The step is 1 outside a stretched middle, and 0.5 / 60 in
        // one that is 60 long.
        const Affine toTexture{
            {step.x, 0}, {0, step.y}, Vec2(x.sourceFrom, y.sourceFrom) - Vec2(x.from, y.from) * step};
        DrawFilled(Polygon({{x.from, y.from}, {x.to, y.to}}), toTexture * fromPixels);
      }
    }
  }

 private:
  // Cut keeps the side that its second argument points to. With a fill of 0.25 and a box 200 wide,
  // kFromLeft keeps what is left of 50 and kFromRight what is right of 150.
  void DrawFilled(Polygon piece, const Affine& toTexture) const {
    if (item.fill < 1) {
      switch (item.fillMode) {
        case FillMode::kFromLeft:
          piece.Cut(box * item.fill, {-1, 0});
          break;
        case FillMode::kFromRight:
          piece.Cut(box * (1 - item.fill), {1, 0});
          break;
        case FillMode::kFromTop:
          piece.Cut(box * item.fill, {0, -1});
          break;
        case FillMode::kFromBottom:
          piece.Cut(box * (1 - item.fill), {0, 1});
          break;
        case FillMode::kClockwise:
          return DrawSector(piece, toTexture, 1);
        case FillMode::kAnticlockwise:
          return DrawSector(piece, toTexture, -1);
      }
    }
    DrawShining(piece, toTexture);
  }

  // In two halves, since more than half a turn is not convex.
  void DrawSector(const Polygon& piece, const Affine& toTexture, float turn) const {
    const Vec2 centre = box / 2.f;
    const Vec2 behindHand = -Direction(360 * item.fill) * Vec2(turn, 1);
    Polygon half = piece;
    half.Cut(centre, {turn, 0});
    // The hand starts at the top and first crosses the half on the side of turn. Past 0.5 that
    // half is complete and drawn uncut, and the hand cuts the other: at 0.75, one whole half and
    // half of the other.
    if (item.fill > 0.5f) {
      DrawShining(half, toTexture);
      half = piece;
      half.Cut(centre, {-turn, 0});
    }
    half.Cut(centre, behindHand);
    DrawShining(half, toTexture);
  }

  void DrawShining(const Polygon& piece, const Affine& toTexture) const {
    Emit(piece, toTexture, item.tint, false);
    if (item.shine <= 0 || item.shine >= 1) return;
    // How far the box reaches along the shine's direction: 131 for 100 by 100. The middle runs
    // from -21 to 152, so at both ends even the widest band, 21 to each side, is just off the box.
    const float across = box.x * kShineDirection.x + box.y * kShineDirection.y;
    const float middle = Lerp(-kShineHalfWidth, 1 + kShineHalfWidth, item.shine) * across;
    for (int band = 1; band <= kShineBands; ++band) {
      const float halfWidth = across * kShineHalfWidth * static_cast<float>(band) / kShineBands;
      Polygon lit = piece;
      lit.Cut(kShineDirection * (middle - halfWidth), kShineDirection);
      lit.Cut(kShineDirection * (middle + halfWidth), -kShineDirection);
      Emit(lit, toTexture, item.tint.WithAlpha(item.tint.a * kShineStrength), true);
    }
  }

  void Emit(Polygon piece, const Affine& toTexture, const Color& tint, bool adds) const {
    // The clip is in target pixels, so the outline has to be too before it is cut.
    piece.Transform(toPixels);
    if (clip) piece.Cut(*clip);
    if (!piece.IsEmpty()) target.Draw({*rendition.texture, piece, toTexture, tint, adds});
  }

  RenderTarget& target;
  const DrawItem& item;
  const Rendition& rendition;
  const Vec2 box;
  const Affine toPixels;
  const std::optional<Rect> clip;
  // Has to be declared after toPixels, as members are initialised in that order.
  const Affine fromPixels = toPixels.Inverse();
};

// True for a positive, even scale without a turn. The y axis flips between canvas and pixels, so
// the two scales must cancel out. A mirrored item makes the tolerance negative, and no absolute
// value is below that.
bool IsUpright(const Affine& toPixels) {
  const float tolerance = toPixels.xAxis.x * 1e-4f;
  return std::abs(toPixels.xAxis.y) < tolerance && std::abs(toPixels.xAxis.x + toPixels.yAxis.y) < tolerance &&
         std::abs(toPixels.yAxis.x) < tolerance;
}

std::optional<Rect> ClipInPixels(const std::optional<Rect>& clip, const Affine& toPixels) {
  if (!clip) return std::nullopt;
  return Rect{Round(toPixels.Apply({clip->min.x, clip->max.y})), Round(toPixels.Apply({clip->max.x, clip->min.y}))};
}

Color Clamped(const Color& color) {
  const auto clamp = [](float value) { return std::clamp(value, 0.f, 1.f); };
  return {clamp(color.r), clamp(color.g), clamp(color.b), clamp(color.a)};
}

}  // namespace

Vec2 ViewSizeFor(Vec2 windowSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return kCanvasSize;
  // Dividing by the smaller ratio leaves one side at the canvas size and lets the other grow: with
  // a canvas of 1600 by 900, a window of 1000 by 900 gives 1600 by 1440.
  return windowSize / std::min(windowSize.x / kCanvasSize.x, windowSize.y / kCanvasSize.y);
}

void Renderer::Draw(const DrawList& list) {
  const Vec2 pixels = target.PixelSize();
  const float density = std::min(pixels.x / list.viewSize.x, pixels.y / list.viewSize.y);
  const Affine toPixels{{density, 0}, {0, -density}, pixels / 2.f};
  const Rect view = Rect::Around({0, 0}, list.viewSize);
  cache.BeginFrame(density);
  target.Clear(kBackdrop);
  for (const DrawItem& item : list.items) Draw(item, toPixels, view);
}

void Renderer::Draw(const DrawItem& item, const Affine& canvasToPixels, const Rect& view) {
  const Affine toPixels = canvasToPixels * item.toCanvas;
  const float area = std::abs(toPixels.Determinant()) * item.size.x * item.size.y;
  if (item.tint.a < kFaintest || item.fill <= 0 || item.size.x <= 0 || !std::isfinite(area) || area < 0.01f) return;
  const Rect shown = item.clip ? item.clip->Intersection(view) : view;
  if (item.toCanvas.Bounds(item.size + 2 * kFarthestOverhang).Intersection(shown).IsEmpty()) return;

  const auto* plate = std::get_if<PlateStyle>(&item.paint->GetContent());
  // A plate is asked for at ShortestPlate's size and not at its own; SpansAlong makes up the
  // difference.
  const Vec2 paintedBox = plate ? ShortestPlate(*plate, item.size) : item.size;
  const float scale = std::max(Length(toPixels.xAxis), Length(toPixels.yAxis));
  const Rendition* rendition = cache.Find(*item.paint, paintedBox, scale);
  if (!rendition || !rendition->texture) return;

  const Vec2 box = plate ? BoxInPixels(item.size, rendition->scale) : rendition->box;
  Affine placed;
  // Rendition pixels map one to one here, and a whole origin puts them exactly on the target's
  // pixels. A scale that the cache has capped fails IsSharpFor and is drawn enlarged below.
  if (IsUpright(toPixels) && rendition->IsSharpFor(paintedBox, scale)) {
    placed.origin = Round(toPixels.origin - box / 2.f + 0.01f);  // the nudge keeps exact halves from flickering
  } else {
    const Vec2 unit = item.size / box;
    placed = toPixels * Affine{{unit.x, 0}, {0, -unit.y}, Vec2(-item.size.x, item.size.y) / 2.f};
  }
  DrawItem tinted = item;
  tinted.tint = Clamped(item.tint);
  Placement(target, tinted, *rendition, box, placed, ClipInPixels(item.clip, canvasToPixels)).Draw();
}

}  // namespace orlimar
