/*
 * Draws one card and animates it. A flip squeezes the inner body, while glides, tilts and zooms
 * act on the node itself, so a card can turn over as it travels. `flipped` is the side that the
 * card is heading for and `backShown` the side drawn now; they differ only during the first half
 * of a flip. Pointer events pass through the card on their way to its own notices, which is where
 * a disabled card stops them.
 */
#include "kit/cards/card_visual.hpp"

#include <fmt/core.h>

#include "engine/ui/widgets.hpp"

namespace orlimar {
namespace {

constexpr float kCornerRadius = 9;
constexpr float kShadowReach = 5;
constexpr PlateStyle kDisabledLook = theme::Flat(theme::kPlateColor.WithAlpha(0.55f), kCornerRadius);
// The glow reaches 3 beyond the card's edge, so its corners are rounder by the same 3.
constexpr PlateStyle kHighlightLook = theme::Glow(theme::kGoldTop, kCornerRadius + 3, 14);
constexpr float kHighlightMargin = -3;

constexpr float kShineSeconds = 0.7f;
constexpr float kShinePause = 0.5f;

// Edge on, a card keeps a sliver of width, is nearer to the eye and catches less light.
constexpr float kEdgeWidth = 0.03f;
constexpr float kEdgeGrowth = 0.08f;
constexpr Color kEdgeShade = Rgb(0xb8b8c4);

// The share of its width that a card has at a point of its flip.
float WidthInFlip(float progress, bool toBack) {
  // The width falls to nothing in the first half and grows back in the second. OutBack runs past 1
  // before it settles, and abs turns that into a small width instead of a negative one: at 1.1 the
  // width is 0.1.
  if (progress < 0.5f) return std::abs(1 - (toBack ? ease::InExpo : ease::OutBack)(progress * 2));
  return (toBack ? ease::OutExpo : ease::OutBack)(progress * 2 - 1);
}

Tween Replace(Tween& running, Tween next) {
  // Killed, not completed as in Flip, so that the card does not jump to the old goal before it
  // heads for the new one.
  running.Kill();
  return running = std::move(next);
}

}  // namespace

void CheckCardValue(Card card) {
  if (card.IsJoker() || !ValueName(card.value).empty()) return;
  throw std::out_of_range(fmt::format("no card has the value {}", card.value));
}

CardVisual& AddCardPicture(Node& parent, Card card, Vec2 position) {
  // No design is passed on, so these cards wear the default one whatever style the preferences
  // name.
  auto& view = parent.AddChild<CardVisual>("card", At(position, kCardSize), card);
  view.SetBlocksTouches(false);
  return view;
}

// The parts are made from back to front, with the glow behind the picture and the disabled look
// over the table's own marks. The design has to be set before Init, which already draws the face.
CardVisual::CardVisual(Node& parent, std::string name, Card card, CardDesign design)
    : Node(parent, std::move(name)),
      body(AddGroup(*this, "body")),
      glow(Hidden(AddPlate(body, "glow", Filling(kHighlightMargin), kHighlightLook))),
      picture(AddImage(body, "picture", Filling()).SetShadow(kShadowReach)),
      front(AddGroup(body, "front")),
      disabledOverlay(Hidden(AddPlate(body, "disabled_overlay", Filling(), kDisabledLook))),
      design(design) {
  Init(card);
  ForwardPointerEvents();
}

void CardVisual::Init(Card newCard) {
  // Checked before anything is stored, so a bad value leaves the card as it was.
  CheckCardValue(newCard);
  card = newCard;
  SetCardStyle(CardStyle::DETAILED);
}

void CardVisual::SetCardStyle(CardStyle value) {
  style = value;
  // Redraws the side that is up now. A card lying face down keeps its back, and shows the new
  // style once it is turned.
  ShowSide(backShown);
}

std::string CardVisual::FaceArt() const {
  if (card.IsJoker()) return "cards/joker";
  if (!card.IsStandard()) return "cards/blank";
  // Only cards below the jack have a simple picture of their own, so a SIMPLE king comes from the
  // detailed folder.
  const bool simple = style == CardStyle::SIMPLE && card.value < kJack;
  return fmt::format("{}/{}", simple ? design.simpleFolder : design.detailedFolder, CardName(card));
}

void CardVisual::ShowSide(bool back) {
  backShown = back;
  picture.SetSprite(back ? std::string(design.back) : FaceArt());
  front.SetActive(!back);
  SetName("card:" + (back ? "back" : CardName(card)));
}

Tween CardVisual::Flip(float duration, std::function<void()> completeCallback) {
  // Completing the old flip brings the body back to full width, which a flip of duration 0 would
  // not do itself. `flip` is emptied first, so that a completion callback that flips the card
  // again does not meet the same tween.
  std::exchange(flip, {}).Complete();
  flipped = !flipped;
  if (duration <= 0) {
    ShowSide(flipped);
    if (completeCallback) completeCallback();
    return {};
  }
  flip = TweenValue(body, 0, 1, duration, [this](float progress) { ShowFlip(progress); });
  // Linear, because WidthInFlip does the easing for each half.
  return flip.Ease(ease::Linear).OnComplete(std::move(completeCallback));
}

void CardVisual::ShowFlip(float progress) {
  // Frames need not fall on 0.5 exactly, so the first one at or past it changes the picture, and
  // the comparison keeps later ones from doing so again.
  if (progress >= 0.5f && backShown != flipped) ShowSide(flipped);
  // The last frame gets exactly 1, whatever value the easing ends on. A width of 0.5 on the way
  // gives a height of 1.04 and half of the shade.
  const float width = progress < 1 ? WidthInFlip(progress, flipped) : 1;
  const float edgeOn = std::max(1 - width, 0.f);
  body.SetScale({std::max(width, kEdgeWidth), 1 + kEdgeGrowth * edgeOn});
  body.SetTint(Lerp(kWhite, kEdgeShade, edgeOn));
}

Tween CardVisual::GlideTo(Vec2 position, float seconds) { return Replace(glide, MoveTo(*this, position, seconds)); }

Tween CardVisual::GlideOnCanvasTo(Vec2 position, float seconds) {
  // Shares `glide` with GlideTo, so a move on the canvas and one in the parent's space replace
  // each other.
  return Replace(glide, MoveOnCanvasTo(*this, position, seconds));
}

Tween CardVisual::TiltTo(float degrees, float seconds) { return Replace(tilt, RotateTo(*this, degrees, seconds)); }

Tween CardVisual::ZoomTo(float factor, float seconds) { return Replace(zoom, ScaleTo(*this, factor, seconds)); }

void CardVisual::SetDisabled(bool toggle) {
  disabled = toggle;
  // Both flags share one overlay, so clearing one leaves the card dim while the other is still
  // set.
  disabledOverlay.SetActive(disabled || dimmed);
}

void CardVisual::SetDimmed(bool toggle) {
  dimmed = toggle;
  disabledOverlay.SetActive(disabled || dimmed);
}

void CardVisual::SetShine(bool removeShine) {
  Replace(shine, removeShine ? picture.Shine(kShineSeconds) : picture.ShineEvery(kShinePause, kShineSeconds));
}

// A sweep of no length, completed at once, takes the place of the running one, so that no light is
// left halfway across the card.
void CardVisual::RemoveShine() { Replace(shine, picture.Shine(0)).Complete(); }

void CardVisual::ForwardPointerEvents() {
  PointerEvents& input = Events();
  // A card disabled in mid-drag still counts as dragged until the drag ends, but a drag on a card
  // already disabled does not count.
  input.dragged.Connect(*this, [this](const Pointer&) { isDragging = isDragging || !disabled; });
  input.dragEnded.Connect(*this, [this](const Pointer&) { isDragging = false; });

  const auto forward = [this](Signal<const Pointer&>& from, Signal<>& to) {
    from.Connect(*this, [this, &to](const Pointer& where) {
      // Stored before the notice is raised, so that listeners find the current place in
      // LastPointer(). It is kept up to date on a disabled card too.
      pointer = where;
      if (!disabled) to.Raise();
    });
  };
  forward(input.pressed, OnPointerDownEvent);
  forward(input.released, OnPointerUpEvent);
  forward(input.clicked, OnPointerClickEvent);
  forward(input.dragBegan, OnBeginDragEvent);
  forward(input.dragged, OnDragEvent);
  forward(input.dragEnded, OnEndDragEvent);
}

void CardVisual::RemoveListeners() {
  for (Signal<>* notice : {&OnPointerDownEvent, &OnPointerUpEvent, &OnPointerClickEvent, &OnBeginDragEvent,
                           &OnDragEvent, &OnEndDragEvent}) {
    // Only the card's own notices are cleared. Its connections to Events() stay, so new listeners
    // work without further setup.
    notice->Clear();
  }
}

bool CardVisual::IsTappable() const {
  const auto notices = {&OnPointerDownEvent, &OnPointerUpEvent, &OnPointerClickEvent,
                        &OnBeginDragEvent,   &OnDragEvent,      &OnEndDragEvent};
  return !disabled && std::ranges::any_of(notices, &Signal<>::HasListeners);
}

}  // namespace orlimar
