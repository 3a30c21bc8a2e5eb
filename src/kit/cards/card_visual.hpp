#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/graphic.hpp"
#include "rules/card.hpp"

namespace orlimar {

// How the values 2 to 10 look: one large suit, or their pips. Court cards, aces and jokers are the same in both.
enum class CardStyle { SIMPLE = 0, DETAILED = 1 };

inline constexpr Vec2 kCardSize{110, 154};

// The art of a pack of cards.
struct CardDesign {
  std::string_view detailedFolder = "cards";
  std::string_view simpleFolder = "cards/simple";
  std::string_view back = "cards/back";
};

// One card on screen. It names itself "card:AS" or "card:back" as it faces. A new one is face up and DETAILED.
class CardVisual : public Node {
 public:
  CardVisual(Node& parent, std::string name, Card card, CardDesign design = {});

  // Makes it another card, DETAILED again. Throws std::out_of_range for a value other than 0 and 2 to 14.
  void Init(Card newCard);
  Card GetCard() const { return card; }
  void SetCardStyle(CardStyle value);
  const Sprite& ShownPicture() const { return picture.GetSprite(); }

  // Turns it over, at once for a duration of 0. A flip that is still running is finished first.
  Tween Flip(float duration, std::function<void()> completeCallback = {});
  // These flip it only if it lies the other way.
  Tween TurnFaceUp(float duration) { return flipped ? Flip(duration) : Tween(); }
  Tween TurnFaceDown(float duration) { return flipped ? Tween() : Flip(duration); }
  // Whether the back is up, or will be when the running flip ends.
  bool Flipped() const { return flipped; }

  // Unlike MoveTo, RotateTo and ScaleTo, each of these ends the last one of its kind, so the newest goal holds.
  Tween GlideTo(Vec2 position, float seconds);
  Tween GlideOnCanvasTo(Vec2 position, float seconds);
  Tween TiltTo(float degrees, float seconds);
  Tween ZoomTo(float factor, float seconds);
  void StopGliding() { glide.Kill(); }

  // Dims the card and silences its notices.
  void SetDisabled(bool toggle);
  bool Disabled() const { return disabled; }
  // The look of a disabled card, without the silence.
  void SetDimmed(bool toggle);
  // A golden glow round the edge.
  void SetHighlighted(bool toggle) { glow.SetActive(toggle); }
  // Sends light across the card: once with `removeShine`, otherwise until RemoveShine.
  void SetShine(bool removeShine);
  void RemoveShine();

  // Listen to these rather than to Events(). During one of them, LastPointer() says where it happened.
  Signal<> OnPointerDownEvent, OnPointerUpEvent, OnPointerClickEvent, OnBeginDragEvent, OnDragEvent, OnEndDragEvent;
  void RemoveListeners();
  const Pointer& LastPointer() const { return pointer; }
  bool IsDragging() const { return isDragging; }
  bool IsTappable() const override;

  // For a table's own marks on the face, such as a joker's badge: they turn with it and hide with it.
  Node& Front() const { return front; }

 private:
  void ForwardPointerEvents();
  void ShowSide(bool back);
  void ShowFlip(float progress);
  std::string FaceArt() const;

  Node& body;  // what a flip squeezes, so that the card's own scale stays the table's
  Plate& glow;
  Image& picture;
  Node& front;
  Plate& disabledOverlay;

  Card card;
  CardDesign design;
  CardStyle style = CardStyle::DETAILED;
  Pointer pointer;
  Tween flip, glide, tilt, zoom, shine;
  bool flipped = false, backShown = false, disabled = false, dimmed = false, isDragging = false;
};

// A card that is only looked at: touches pass through it. Tables get theirs from CardBuilder.
CardVisual& AddCardPicture(Node& parent, Card card, Vec2 position = {0, 0});

// Throws std::out_of_range for a value other than 0 and 2 to 14.
void CheckCardValue(Card card);

}  // namespace orlimar
