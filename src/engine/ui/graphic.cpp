/*
 * Holds what images, plates and labels paint and passes it to the draw list. Their setters store
 * the new data and then set the content anew, or clear it when there is nothing to show, and Draw
 * leaves out a graphic without content. Labels also measure their text on demand, to size a box
 * that was given no width or height. Shine and fill are plain values that tweens write and Draw
 * copies out.
 */
#include "engine/ui/graphic.hpp"

#include "engine/stage.hpp"
#include "engine/tween/tweens.hpp"

namespace orlimar {

Tween Graphic::Shine(float seconds) {
  return TweenValue(*this, 0, 1, seconds, [this](float value) { shine = value; }).Ease(ease::InOutSine);
}

Tween Graphic::ShineEvery(float pause, float seconds) {
  // The pause comes after the sweep, when `shine` rests at 1 and Draw shows none. One round lasts
  // `seconds` plus `pause`.
  return Sequence(*this).Append(Shine(seconds)).AppendInterval(pause).Loops(kForever);
}

void Graphic::SetContent(std::optional<Paint::Content> content) {
  paint = content ? std::optional<Paint>(std::move(*content)) : std::nullopt;
}

void Graphic::Draw(DrawList& list, DrawItem& item) const {
  if (!paint || fill <= 0 || item.size.x <= 0 || item.size.y <= 0) return;
  // The item points into this graphic, so the graphic must live, and its content stay unchanged,
  // until the list has been used.
  item.paint = &*paint;
  item.fill = fill;
  item.fillMode = fillMode;
  // A finished sweep stops at 1, which is passed on as 0, the same as no shine.
  item.shine = shine < 1 ? shine : 0;
  list.items.push_back(item);
}

Tween FillTo(Graphic& graphic, float share, float seconds) {
  return Tween(graphic, seconds, [&graphic, share] {
    // The present fill is read when the tween begins, so a delay does not make it start from an
    // old value.
    return [&graphic, from = graphic.Fill(), share](float t) { graphic.SetFill(Lerp(from, share, t)); };
  });
}

Image::Image(Node& parent, std::string name, Sprite sprite) : Graphic(parent, std::move(name)) {
  SetSprite(std::move(sprite));
}

Image& Image::SetSprite(Sprite sprite) {
  // Missing art is reported, but the sprite is set all the same.
  if (!sprite.art.empty() && !ArtExists(sprite.art)) GetStage().faults.Report("there is no art named " + sprite.art);
  picture.sprite = std::move(sprite);
  return Repaint();
}

Image& Image::SetFit(Fit fit) {
  picture.fit = fit;
  return Repaint();
}

Image& Image::SetCornerRadius(float radius) {
  picture.cornerRadius = radius;
  return Repaint();
}

Image& Image::SetSlice(float border) {
  picture.slice = border;
  return Repaint();
}

Image& Image::SetShadow(float reach) {
  picture.shadow = reach;
  return Repaint();
}

Image& Image::Repaint() {
  picture.sprite ? SetContent(picture) : SetContent(std::nullopt);
  return *this;
}

Plate::Plate(Node& parent, std::string name, const PlateStyle& style) : Graphic(parent, std::move(name)) {
  SetStyle(style);
}

void Plate::SetStyle(const PlateStyle& value) {
  style = value;
  // A border or a shadow is enough to be drawn, even when both colours are clear.
  const bool visible = style.top.a > 0 || style.bottom.a > 0 || style.borderWidth > 0 || style.shadow > 0;
  visible ? SetContent(style) : SetContent(std::nullopt);
}

Label::Label(Node& parent, std::string name, const TextStyle& style, std::string text)
    : Graphic(parent, std::move(name)), style(style), text(std::move(text)) {
  Repaint();
}

void Label::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Repaint();
}

void Label::SetStyle(const TextStyle& value) {
  style = value;
  Repaint();
}

void Label::SetFilter(Filter value) {
  filter = std::move(value);
  Repaint();
}

void Label::Repaint() {
  // Text, style and filter can each change the size, so the old measurement goes whenever one of
  // them is set.
  measured.reset();
  text.empty() ? SetContent(std::nullopt) : SetContent(TextPaint{*Label::ShownText(), style});
}

Vec2 Label::NaturalSize() const {
  const float width = Size().x;
  // The measurement is kept along with the width it was made for, and is redone when the node's
  // width differs.
  if (!measured || measured->first != width) measured = {width, MeasureText({*Label::ShownText(), style}, width)};
  return measured->second;
}

void Label::Draw(DrawList& list, DrawItem& item) const {
  if (text.empty()) return;
  // A height of zero means as tall as the text. Rounding up and adding 1 leaves a little slack:
  // 17.2 becomes 19.
  if (item.size.y <= 0) item.size.y = std::ceil(NaturalSize().y) + 1;
  if (item.size.x <= 0) {
    item.size.x = std::ceil(NaturalSize().x) + 1;
    // With no box to be aligned in, the text starts or ends at the node's position.
    const float shift = style.align == Align::kLeft ? 0.5f : style.align == Align::kRight ? -0.5f : 0;
    // Moves the box in the node's own axes, so the shift follows its turn and scale. Left-aligned
    // text 41.3 wide gets a box of 43, moved by 21.5, which puts its left edge on the node's
    // position.
    item.toCanvas.origin = item.toCanvas.Apply({shift * item.size.x, 0});
  }
  // Comes last because Graphic::Draw leaves out items without a size.
  Graphic::Draw(list, item);
}

}  // namespace orlimar
