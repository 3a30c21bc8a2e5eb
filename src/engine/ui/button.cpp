/*
 * Builds a button from a face plate that carries an icon, a label and a light, and shows its state
 * on them. Pointer events set the flags for hover and press, and ShowState works out light, tint
 * and size from these and `interactable`. Clicks go through Click, which raises the stage's signal
 * before the button's own.
 */
#include "engine/ui/button.hpp"

#include "engine/stage.hpp"
#include "engine/tween/tweens.hpp"

namespace orlimar {
namespace {

constexpr float kStateSeconds = 0.08f;
constexpr float kHoverGrowth = 5;  // units, whatever the button's size
constexpr float kPressShrink = 7;
constexpr Color kHoverLight = kWhite.WithAlpha(0.12f);
// The veil drains the plate's colour, and the tint dims whatever else the face carries. Neither lets the table through.
constexpr Color kDisabledVeil = Rgb(0x565d78, 0.52f);
constexpr Color kDisabledTint = Rgb(0xa4a9b8);
constexpr Color kPressedTint = Rgb(0xd8d8d8);
constexpr Vec2 kTextMargin{10, 3};
constexpr float kIconShare = 0.54f;

PlateStyle LightOver(const PlateStyle& plate, bool interactable) {
  // A plate with a clear top gets no light, as a veil would show up as a box around it.
  if (plate.top.a <= 0) return theme::Flat(kClear);
  return theme::Flat(interactable ? kHoverLight : kDisabledVeil, plate.radius);
}

}  // namespace

Button::Button(Node& parent, std::string name, const ButtonStyle& style, std::string text)
    : Node(parent, std::move(name)),
      face(AddChild<Plate>("face", Filling(), style.plate)),
      icon(face.AddChild<Image>("icon")),
      label(
          face.AddChild<Label>("label", {.size = -2.f * kTextMargin, .stretch = {1, 1}}, style.text, std::move(text))),
      light(face.AddChild<Plate>("light", Filling(), style.plate)) {
  SetStyle(style);
  light.SetActive(false);
  PointerEvents& events = Events();
  // The flags are kept up while the button is disabled too, so enabling it under a resting pointer
  // lights it at once.
  events.hovered.Connect(*this, [this](bool over) {
    hovered = over;
    ShowState();
  });
  events.pressed.Connect(*this, [this](const Pointer&) {
    pressed = true;
    ShowState();
  });
  events.released.Connect(*this, [this](const Pointer&) {
    pressed = false;
    ShowState();
  });
  events.clicked.Connect(*this, [this](const Pointer&) { Click(); });
}

Button& Button::OnClick(const Tracked& subscriber, std::function<void()> listener) {
  clicked.Connect(subscriber, std::move(listener));
  return *this;
}

void Button::Click() {
  if (!interactable) return;
  GetStage().buttonClicked.Raise(*this);
  clicked.Raise();
}

void Button::SetInteractable(bool value) {
  // Setting the same value again does nothing, and so does not restart the swell.
  if (std::exchange(interactable, value) != value) ShowState();
}

void Button::SetStyle(const ButtonStyle& style) {
  face.SetStyle(style.plate);
  label.SetStyle(style.text);
  icon.SetTint(style.text.color);
  light.SetStyle(LightOver(style.plate, interactable));
}

Button& Button::SetIcon(Sprite sprite) {
  // Art from elsewhere keeps its own colours instead of the text's.
  if (!sprite.art.starts_with("icons/")) icon.SetTint(kWhite);
  icon.SetSprite(std::move(sprite));
  ArrangeIcon();
  return *this;
}

void Button::ArrangeIcon() {
  const Vec2 size = Size();
  const float side = size.y * kIconShare;
  // Too narrow for an icon beside text, so the icon goes in the middle and the label stays as it
  // is.
  if (size.x < 1.5f * size.y) return icon.Place(At(0, 0, side, side));
  const float room = side + kTextMargin.x;
  icon.Place(At(kTextMargin.x + 6 + side / 2, 0, side, side).From(anchor::kLeft));
  // Narrowing by `room` and moving by half of it shifts only the left edge. At 200 by 60 the
  // icon's side is 32.4 and `room` 42.4, so the left margin grows from 10 to 52.4 and the right
  // stays 10.
  label.Place({.position = {room / 2, 0}, .size = -2.f * kTextMargin - Vec2(room, 0), .stretch = {1, 1}});
}

void Button::ShowState() {
  const bool down = interactable && pressed;
  const bool lit = interactable && hovered && !pressed;
  light.SetStyle(LightOver(face.Style(), interactable));
  light.SetActive(lit || !interactable);
  face.SetTint(!interactable ? kDisabledTint : down ? kPressedTint : kWhite);
  const float growth = down ? -kPressShrink : lit ? kHoverGrowth : 0;
  // An earlier swell still running would go on writing the scale alongside the new one.
  swell.Kill();
  // Turns units into a share of the longer side: 5 on a width of 200 gives 1.025. The icon
  // button's width is the least divisor, so tiny buttons do not swell out of proportion.
  swell = ScaleTo(face, 1 + growth / std::max({Size().x, Size().y, theme::kIconButtonSize.x}), kStateSeconds);
}

}  // namespace orlimar
