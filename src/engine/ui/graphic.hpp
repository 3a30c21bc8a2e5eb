#pragma once

#include "engine/node.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/tween/tween.hpp"

namespace orlimar {

// A node that draws one paint over its box.
class Graphic : public Node {
 public:
  using Node::Node;

  float Fill() const { return fill; }
  void SetFill(float share) { fill = std::clamp(share, 0.f, 1.f); }
  void SetFillMode(FillMode mode) { fillMode = mode; }
  // Sends a band of light across it, once or again and again.
  Tween Shine(float seconds = 0.8f);
  Tween ShineEvery(float pause, float seconds = 0.8f);

  void Draw(DrawList& list, DrawItem& item) const override;

 protected:
  // Nothing is drawn while there is no content.
  void SetContent(std::optional<Paint::Content> content);

 private:
  std::optional<Paint> paint;
  float fill = 1;
  FillMode fillMode = FillMode::kFromLeft;
  float shine = 0;
};

Tween FillTo(Graphic& graphic, float share, float seconds);

class Image : public Graphic {
 public:
  Image(Node& parent, std::string name, Sprite sprite = {});

  const Sprite& GetSprite() const { return picture.sprite; }
  // Art that does not exist is a fault.
  Image& SetSprite(Sprite sprite);
  Image& SetFit(Fit fit);
  // Masks the picture; kRound makes a circle.
  Image& SetCornerRadius(float radius);
  Image& SetSlice(float border);
  Image& SetShadow(float reach);

 private:
  Image& Repaint();

  PicturePaint picture;
};

class Plate : public Graphic {
 public:
  Plate(Node& parent, std::string name, const PlateStyle& style);

  const PlateStyle& Style() const { return style; }
  void SetStyle(const PlateStyle& value);

 private:
  PlateStyle style;
};

// The text shrinks to fit the node's box. In a direction where the box has no size, it takes the room it needs.
class Label : public Graphic {
 public:
  using Filter = std::function<std::string(const std::string&)>;

  Label(Node& parent, std::string name, const TextStyle& style, std::string text = {});

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  void SetColor(Color color) { SetStyle(style.Colored(color)); }
  // Changes what is drawn, not what Text returns.
  void SetFilter(Filter value);
  // The room that the text takes at the style's size, wrapped at the box's width.
  Vec2 NaturalSize() const;

  std::optional<std::string> ShownText() const override { return filter ? filter(text) : text; }
  void Draw(DrawList& list, DrawItem& item) const override;

 private:
  void Repaint();

  TextStyle style;
  std::string text;
  Filter filter;
  mutable std::optional<std::pair<float, Vec2>> measured;  // the width it was measured at, and the result
};

}  // namespace orlimar
