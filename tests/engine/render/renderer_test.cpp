/*
 * Checks drawing by rendering small scenes into bitmaps and reading their pixels, and the texture
 * cache by counting how often it rasterises. Picture draws one item on a view whose middle is (0,
 * 0) and whose y points up, and answers questions about colours and ink. The cache tests use
 * render targets that keep no pixels, since counts of rasters, bytes and patches are enough there.
 * The last test reads a saved PNG back and feeds the decoder broken input.
 */
#include "engine/render/renderer.hpp"

#include <gtest/gtest.h>

#include "base/files.hpp"
#include "engine/render/decode.hpp"
#include "engine/render/snapshot.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// A black view of 200 x 200 units with one item on it.
class Picture {
 public:
  Picture(Paint::Content content, DrawItem item, int density = 1) : density(density) {
    const Paint black(PlateStyle{.top = kBlack});
    const Paint paint(std::move(content));
    // The items point to paints that live in this constructor, so the snapshot is taken before it
    // ends, and just the bitmap is kept.
    item.paint = &paint;
    bitmap = Snapshot({{200, 200}, {{.paint = &black, .size = {200, 200}}, item}}, 200 * density, 200 * density);
  }

  // The pixel to the lower right of a point on the canvas.
  std::uint32_t At(float x, float y) const { return Pixel((100 + x) * density, (100 - y) * density); }

  // Around everything that is not black, on the canvas.
  Rect Ink() const {
    // Starts inside out, so that the first inked pixel sets all four sides; without ink it stays
    // that way. The steps are one unit at any density, so the sides are whole numbers.
    Rect ink{{100, 100}, {-100, -100}};
    for (float y = 100; y > -100; --y) {
      for (float x = -100; x < 100; ++x) {
        if (At(x, y) == 0) continue;
        ink = {{std::min(ink.min.x, x), std::min(ink.min.y, y - 1)},
               {std::max(ink.max.x, x + 1), std::max(ink.max.y, y)}};
      }
    }
    return ink;
  }

  std::set<std::uint32_t> Colors() const {
    std::set<std::uint32_t> colors;
    for (int i = 0; i < bitmap.width * bitmap.height; ++i) colors.insert(Pixel(i % bitmap.width, i / bitmap.width));
    return colors;
  }

 private:
  std::uint32_t Pixel(int x, int y) const {
    const std::uint8_t* pixel = &bitmap.pixels[(y * bitmap.width + x) * 4];
    // Red takes the highest byte, so greater and less in the tests compare red first. Alpha is
    // left out.
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  int density;
  Bitmap bitmap;
};

// Red on the left and blue on the right, 40 x 20.
Sprite TwoColors() {
  Bitmap bitmap{40, 20};
  for (int i = 0; i < 40 * 20; ++i) {
    const std::uint8_t red = i % 40 < 20 ? 255 : 0;
    bitmap.pixels.insert(bitmap.pixels.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
  }
  return std::make_shared<const Bitmap>(bitmap);
}

TEST(Drawing, UprightEdgesAreSharpAndTurnedOnesSmooth) {
  for (const int density : {1, 3}) {
    // The origin and the odd width put edges between pixels, and still no mixed colour may appear.
    const Picture upright(PlateStyle{.top = kRed}, {.toCanvas = {.origin = {0.3f, 0.4f}}, .size = {91, 50}}, density);
    EXPECT_EQ(upright.Colors(), (std::set<std::uint32_t>{0, 0xff0000}));
  }
  const Picture turned(PlateStyle{.top = kRed}, {.toCanvas = Affine::Of({0, 0}, 20, {1, 1}), .size = {160, 20}});
  EXPECT_GT(turned.Colors().size(), 20u);
  // At 20 degrees anticlockwise the bar's axis passes x 60 at 60 * tan 20 = 21.8, so this point is
  // on the bar and its mirror image below is off it.
  EXPECT_EQ(turned.At(60, 22), 0xff0000u);
  EXPECT_EQ(turned.At(60, -22), 0u);
}

TEST(Drawing, AStretchedPlateKeepsItsCornersBorderAndGradient) {
  const Picture picture(PlateStyle{.top = kRed, .bottom = kBlue, .radius = 20, .border = kWhite, .borderWidth = 3},
                        {.size = {180, 100}});
  EXPECT_EQ(picture.Ink(), Rect::Around({0, 0}, {180, 100}));
  // The corner's circle of radius 20 has its centre at (70, 30), and this point is about 25 away
  // from it.
  EXPECT_EQ(picture.At(87, 48), 0u);
  EXPECT_EQ(picture.At(0, 49), 0xffffffu);
  EXPECT_EQ(picture.At(88, 0), 0xffffffu);
  EXPECT_GT(picture.At(0, 45), 0xe00000u);
  EXPECT_LT(picture.At(0, -45), 0x200000u);
  // The gradient runs from top to bottom, so a row inside the border keeps one colour however far
  // the plate is stretched.
  for (float x = -85; x < 85; ++x) ASSERT_EQ(picture.At(x, 10), picture.At(0, 10)) << x;
}

TEST(Drawing, AGlowSurroundsARingAndLeavesItHollow) {
  const Picture picture(
      PlateStyle{
          .top = kClear, .radius = kRound, .border = kWhite, .borderWidth = 4, .shadow = 16, .shadowColor = kRed},
      {.size = {100, 100}});
  EXPECT_EQ(picture.At(0, 40), 0u);
  // The ring lies between 46 and 50 from the middle and the glow reaches 16 further, to 66: 40 is
  // hollow, 53 is brighter than 59, and 70 is dark.
  EXPECT_GT(picture.At(0, 53), picture.At(0, 59));
  EXPECT_GT(picture.At(0, 59), 0u);
  EXPECT_EQ(picture.At(0, 70), 0u);
}

TEST(Drawing, FillsShowTheirShare) {
  // Whether the top right, bottom right, bottom left and top left quarters show.
  const std::tuple<FillMode, float, std::string> cases[] = {
      {FillMode::kFromLeft, 0.4f, "..##"},      {FillMode::kFromRight, 0.4f, "##.."},
      {FillMode::kFromTop, 0.4f, "#..#"},       {FillMode::kFromBottom, 0.4f, ".##."},
      {FillMode::kClockwise, 0.2f, "#..."},     {FillMode::kClockwise, 0.5f, "##.."},
      {FillMode::kClockwise, 0.7f, "###."},     {FillMode::kAnticlockwise, 0.2f, "...#"},
      {FillMode::kAnticlockwise, 0.7f, ".###"}, {FillMode::kClockwise, 0, "...."}};
  // The quarters are sampled at their middles. From the left, 0.4 of 100 units ends at x -10,
  // which covers -25 but not 25. Clockwise from the top, 0.7 is 252 degrees, which passes the
  // middles at 45, 135 and 225 but not the one at 315.
  for (const auto& [mode, fill, expected] : cases) {
    const Picture picture(PlateStyle{}, {.size = {100, 100}, .fill = fill, .fillMode = mode});
    std::string shown;
    for (const Vec2 at : {Vec2(25, 25), Vec2(25, -25), Vec2(-25, -25), Vec2(-25, 25)}) {
      shown += picture.At(at.x, at.y) ? '#' : '.';
    }
    EXPECT_EQ(shown, expected) << static_cast<int>(mode) << " at " << fill;
  }
}

TEST(Drawing, TintClipAndShine) {
  const Rect clip{{-10, 0}, {30, 20}};
  const Picture tinted(PlateStyle{}, {.size = {100, 100}, .tint = kBlue.WithAlpha(0.5f), .clip = clip});
  EXPECT_EQ(tinted.Ink(), clip);
  // Blue at half alpha over black gives 255 * 0.5, about 0x80, with 1 to spare for rounding.
  EXPECT_NEAR(tinted.At(0, 10), 0x80, 1);

  const Picture shining(PlateStyle{.top = Rgb(0x808080)}, {.size = {160, 40}, .shine = 0.5f});
  EXPECT_GT(shining.At(0, 0), 0xa00000u);
  EXPECT_EQ(shining.At(70, 0), 0x808080u);
  EXPECT_EQ(shining.Ink(), Rect::Around({0, 0}, {160, 40}));
}

TEST(Drawing, PicturesAreFittedMaskedAndSliced) {
  const DrawItem square{.size = {100, 100}};
  // The 40 by 20 picture is scaled by 2.5 to fit the width, which makes it 50 high.
  EXPECT_EQ(Picture(PicturePaint{TwoColors()}, square).Ink(), Rect::Around({0, 0}, {100, 50}));

  // Covering scales by 5 to 200 by 100 and cuts both sides, so the colours still meet at x 0. The
  // round mask then removes (45, 45), about 64 from the middle.
  const Picture round(PicturePaint{TwoColors(), Fit::kCover, kRound}, square);
  EXPECT_EQ(round.Ink(), Rect::Around({0, 0}, {100, 100}));
  EXPECT_EQ(round.At(-20, 40), 0xff0000u);
  EXPECT_EQ(round.At(20, -40), 0x0000ffu);
  EXPECT_EQ(round.At(45, 45), 0u);

  Bitmap framed{12, 12, std::vector<std::uint8_t>(12 * 12 * 4, 255)};
  // The two left columns lose their red and turn cyan. Slicing keeps the outer 4 pixels at their
  // size, so cyan ends at -48. Stretched evenly by 100 / 12, it would reach about -33 and cover
  // -47 too.
  for (int i = 0; i < 12 * 12; ++i) framed.pixels[i * 4] = i % 12 < 2 ? 0 : 255;
  const Picture sliced(PicturePaint{.sprite = std::make_shared<const Bitmap>(framed), .slice = 4}, square);
  EXPECT_EQ(sliced.At(-49, 0), 0x00ffffu);
  EXPECT_EQ(sliced.At(-47, 0), 0xffffffu);
}

TEST(Drawing, TextStaysInsideItsBox) {
  const std::string sentence = "The quick brown fox jumps over the lazy dog, again and again and again";
  const std::pair<std::string, bool> cases[] = {{"Shrinks to fit in", false},
                                                {sentence, false},
                                                {sentence, true},
                                                {std::string(90, 'W'), true},
                                                {"a\nb\nc\nd\ne\nf\ng", false},
                                                {"আপনি কি খেলা ছেড়ে যেতে চান? আপনি কি নিশ্চিত?", true},
                                                {"bad \xff\xc3 bytes", false}};
  // Lets letters reach 2 units beyond the box at the sides and 4 above and below.
  const Rect room = Rect::Around({0, 0}, {124, 68});
  for (const auto& [text, wrap] : cases) {
    const Rect ink = Picture(TextPaint{text, {.size = 30, .wrap = wrap}}, {.size = {120, 60}}).Ink();
    EXPECT_FALSE(ink.IsEmpty()) << text;
    EXPECT_EQ(ink.Intersection(room), ink) << text;
  }
}

TEST(Drawing, ALowBoxNeitherCutsNorShrinksALine) {
  for (const char* text : {"Play", "খেলুন"}) {
    const TextPaint paint{text, {.size = 40}};
    const Vec2 measured = MeasureText(paint);
    // The first box is just as wide as the text and 10 high, so shrinking to the height would
    // leave less ink than in the roomy second box.
    EXPECT_EQ(Picture(paint, {.size = {measured.x, 10}}).Ink().Size(),
              Picture(paint, {.size = {190, 190}}).Ink().Size());
  }
}

TEST(Drawing, NoWordIsLeftAloneOnTheLastLine) {
  const float fiveWords = MeasureText(TextPaint{"aa bb cc dd ee", {.size = 20}}).x;
  const TextPaint sixWords{"aa bb cc dd ee ff", {.size = 20, .wrap = true}};
  // Five words fit this width, so filling the lines greedily would leave ff alone below. The ink
  // must be higher than one line and clearly narrower than five words, so more than one word has
  // moved down.
  const Rect ink = Picture(sixWords, {.size = {fiveWords + 2, 100}}).Ink();
  EXPECT_GT(ink.Size().y, 30);
  EXPECT_LT(ink.Size().x, fiveWords - 15);
}

// The stroke that thickens heavy Bangla reaches past the letters' outline, and is not cut where their pixels end.
TEST(Drawing, ThickenedLettersKeepTheirWholeStroke) {
  const auto ink = [](Font font) {
    return Picture(TextPaint{"মিম", {.font = font, .size = 90}}, {.size = {200, 120}}, 2).Ink().Size();
  };
  const Vec2 heavy = ink(Font::kHeavy);
  const Vec2 bold = ink(Font::kBold);
  // The sides of the ink are whole units, so this asks for at least 3 more each way.
  EXPECT_GT(heavy.x, bold.x + 2.5f);
  EXPECT_GT(heavy.y, bold.y + 2.5f);
}

TEST(Drawing, EmojiKeepTheirColours) {
  const auto colors = Picture(TextPaint{"😀", {.size = 60, .color = kBlue}}, {.size = {100, 100}}).Colors();
  // Drawn in the text's blue, the emoji would have no red, and the largest value could not pass
  // 0xff.
  EXPECT_GT(*colors.rbegin(), 0xf00000u);
}

// Stands in for a screen and gives out empty textures, so the cache's work can be counted without
// drawing.
class NoTarget final : public RenderTarget {
  Vec2 PixelSize() const override { return kCanvasSize; }
  std::unique_ptr<Texture> Upload(const Raster&) override { return std::make_unique<Texture>(); }
  void Clear(const Color&) override {}
  void Draw(const Patch&) override {}
};

class TextureCacheTest : public testing::Test {
 protected:
  // How many paints the frame had to rasterise.
  int Draw(const Paint& paint, Vec2 size, float scale = 1, float degrees = 0) {
    const int before = renderer.Cache().RasterCount();
    renderer.Draw({.items = {{.paint = &paint, .toCanvas = Affine::Of({0, 0}, degrees, Vec2(scale)), .size = size}}});
    return renderer.Cache().RasterCount() - before;
  }

  NoTarget target;
  Renderer renderer{target};
};

TEST_F(TextureCacheTest, ATweenReusesPixelsAndRestMakesThemSharp) {
  const Paint text(TextPaint{"Winner"});
  int duringTween = 0;
  // The scale grows from 0.02 to 1.2 with at most two rasters on the way. The next frame, at an
  // unchanged 1.2, makes the sharp one, and turning the text needs no other.
  for (int frame = 1; frame <= 60; ++frame) duringTween += Draw(text, {200, 40}, frame / 50.f);
  EXPECT_LE(duringTween, 2);
  EXPECT_EQ(Draw(text, {200, 40}, 1.2f), 1);
  for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(Draw(text, {200, 40}, 1.2f, frame * 3.f), 0);
}

TEST_F(TextureCacheTest, OneSmallPlateServesEverySizeAndGoesWhenLongUnused) {
  const Paint plate(PlateStyle{.radius = 12, .shadow = 8});
  EXPECT_EQ(Draw(plate, {1200, 700}), 1);
  EXPECT_EQ(Draw(plate, {300, 90}), 0);
  EXPECT_LT(renderer.Cache().Bytes(), 40'000u);
  for (int frame = 0; frame < 2000; ++frame) renderer.Draw({});
  EXPECT_EQ(renderer.Cache().Bytes(), 0u);
}

TEST_F(TextureCacheTest, MissingArtIsLookedForOnce) {
  const Paint missing(PicturePaint{"no/such_art"});
  // The failed search counts as one raster and is remembered for the paint at other sizes too.
  EXPECT_EQ(Draw(missing, {50, 50}) + Draw(missing, {80, 50}) + Draw(missing, {80, 50}), 1);
  EXPECT_EQ(renderer.Cache().Bytes(), 0u);
}

class CountingTarget final : public RenderTarget {
 public:
  Vec2 PixelSize() const override { return kCanvasSize; }
  std::unique_ptr<Texture> Upload(const Raster&) override { return std::make_unique<Texture>(); }
  void Clear(const Color&) override { patches = 0; }
  void Draw(const Patch&) override { ++patches; }

  int patches = 0;
};

// Past its budget a frame rasterises nothing more: what has pixels at another size is drawn with those, what has none
// waits for a later frame.
TEST(TextureCacheBudget, AFrameStopsRasterisingAtItsBudgetAndTheRestFollow) {
  CountingTarget target;
  // Even with a budget of 0 a frame rasterises one paint, so waiting items get their turn.
  Renderer renderer(target, 0);
  const Paint card(PicturePaint{"cards/AS"});
  std::vector<Paint> texts;
  for (int i = 0; i < 4; ++i) texts.emplace_back(TextPaint{"Player " + std::to_string(i)});
  DrawList list{.items = {{.paint = &card, .size = {110, 154}}}};
  // The pointers are taken once texts is complete, since another emplace_back could move the
  // paints and leave the pointers dangling.
  for (const Paint& text : texts) list.items.push_back({.paint = &text, .size = {200, 40}});

  std::vector<std::pair<int, int>> rastersAndPatches;
  for (int frame = 0; frame < 6; ++frame) {
    const int before = renderer.Cache().RasterCount();
    renderer.Draw(list);
    rastersAndPatches.emplace_back(renderer.Cache().RasterCount() - before, target.patches);
  }
  using testing::Pair;
  // In each of the first five frames one more item gets pixels and is drawn; the sixth draws all
  // five from the cache.
  EXPECT_THAT(rastersAndPatches,
              testing::ElementsAre(Pair(1, 1), Pair(1, 2), Pair(1, 3), Pair(1, 4), Pair(1, 5), Pair(0, 5)));

  // The text, grown, takes the frame's rasterising; the card, grown too, is drawn from the pixels that it has.
  list.items = {list.items[1], list.items[0]};
  for (DrawItem& item : list.items) item.toCanvas = Affine::Of({0, 0}, 0, Vec2(2));
  const int before = renderer.Cache().RasterCount();
  renderer.Draw(list);
  EXPECT_EQ(renderer.Cache().RasterCount() - before, 1);
  EXPECT_EQ(target.patches, 2);
}

TEST(DecodeImage, ReadsAPngAndRefusesWhatIsTooLargeOrDamaged) {
  const TempFolder folder;
  const Paint plate(PlateStyle{.top = kRed, .bottom = kBlue});
  const DrawList list{{30, 20}, {{.paint = &plate, .size = {20, 20}}}};
  SaveSnapshot(list, 30, 20, folder / "shot.png");
  const std::string png = ReadFile(folder / "shot.png").value();

  // The picture has 30 * 20 = 600 pixels, so 600 is the smallest limit that admits it.
  EXPECT_EQ(DecodeImage(png, 600).pixels, Snapshot(list, 30, 20).pixels);
  EXPECT_THROW(DecodeImage(png, 599), std::runtime_error);
  // The length is given because the bytes hold zeros, at the first of which the string would
  // otherwise end.
  const std::string hugeJpeg("\xff\xd8\xff\xe0\x00\x02\xff\xc0\x00\x11\x08\xff\x00\xff\x00", 15);
  for (const std::string& bytes :
       {png.substr(0, 60), png.substr(0, 10), hugeJpeg, std::string("<html>"), std::string()}) {
    EXPECT_THROW(DecodeImage(bytes, 600), std::runtime_error);
  }
}

}  // namespace
}  // namespace orlimar
