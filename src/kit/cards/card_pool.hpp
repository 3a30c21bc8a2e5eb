#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "kit/cards/card_visual.hpp"

namespace orlimar {

enum class PoolStyle { STRAIGHT = 0, ROUNDED = 1 };

using CardViews = std::vector<Handle<CardVisual>>;

// One seat's cards on screen, as children of its node. A card is queued face down, revealed into the hand, played and
// taken away. Timed steps start by themselves: await the handle that they return, or give them a callback.
class CardPool : public Component {
 public:
  using Callback = std::function<void()>;

  using Component::Component;

  // How the table sets the pool up. Points are in the pool's own space unless they say otherwise.
  PoolStyle poolStyle = PoolStyle::STRAIGHT;
  float CardSpacing = 100;
  float CardScaling = 1;
  float CardPlayedScaling = 1;
  int cardCapacity = 13;             // the hand for which the fan opens fully
  float curveAngleOffset = 9;        // half the angle of the full fan
  float localAngleOffset = 10;       // the tilt of the fan's outermost cards
  float curveRadiusMultiplier = 25;  // the fan's radius, in CardSpacings
  Vec2 pivot{0, 0};                  // the centre of the hand
  Vec2 target{0, 0};                 // where played cards go
  Vec2 playerCardTakeAwayPosition{0, 0};
  std::vector<Vec2> cardTakeAwayPosition;  // on the canvas, for each winning seat
  Vec2 dealOrigin{0, 0};                   // on the canvas: where new cards appear
  float revealDuration = 0.35f;
  float updatePosMoveDuration = 0.25f;
  float updatePosRotateDuration = 0.25f;

  // All three on the canvas, as TakeAwayPlayedCards wants them.
  Vec2 getTargetPosition(int winnerIndex) const { return cardTakeAwayPosition.at(winnerIndex); }
  Vec2 GetPivotPosition() const { return node.ToCanvas().Apply(pivot); }
  Vec2 GetPlayerCardTakeAwayPosition() const { return node.ToCanvas().Apply(playerCardTakeAwayPosition); }

  // The card grows in, face down and a little askew. A table with another entrance overrides it over QueueCard.
  virtual void AddCardInPool(Card card);
  void AddCardsInPool(const Cards& cards);
  // Moves the first `count` queued cards to the pivot, still face down, and forgets the rest of the queue.
  void RevealCardsFromQueue(int count, float animDuration);
  void RevealAllCardsFromQueue(float animDuration);

  // Lays the hand out round the pivot, at its own pace.
  virtual void UpdateRevealedCardPosition(bool makeSound, float animDuration, bool atGameStart);
  // The layout that follows any change to the hand.
  void LayOutHand() { UpdateRevealedCardPosition(false, kLayoutSeconds, false); }
  // Puts the hand in the order of `cards`. Throws std::out_of_range for a card that the pool does not hold.
  virtual void SyncRevealedCards(const Cards& cards, bool anim, bool atGameStart);

  // Indexes are positions in the hand. Flip turns face up, UnFlip face down.
  void FlipCard(int index, float animDuration) { RevealedCards.at(index)->TurnFaceUp(animDuration); }
  void FlipAllCards(const std::vector<int>& except, float animDuration);
  // The same, half a second later.
  RoutineHandle FlipAllCardsForTeenPattie(std::vector<int> except, float animDuration);
  void UnFlipCard(int index) { RevealedCards.at(index)->TurnFaceDown(kQuickFlipSeconds); }
  void UnFlipAllCards(const std::vector<int>& except);

  // After half a second, side by side from the target.
  virtual void PlayCards(const Cards& cards, int playerIndex);
  // For tables that play a hand group by group.
  virtual void PlayCards(const Cards& /*cards*/, int /*playerIndex*/, int /*handNo*/) {}
  // At once, all onto the target.
  virtual void PlayCards(const Cards& cards, Callback finishCallback);
  // Counts those of the cards that the pool holds as played, without moving them.
  void CreatingCardVisual(const Cards& cards);
  const Cards& ReturnPlayedCards() const { return playedCards; }
  // The played cards swell and settle.
  Tween PopPlayedCard(Callback callback, float duration, float delay);

  // The steps of a dealer's pool.
  virtual void PlayInitialCard(Callback /*callBack*/) {}
  virtual void PlayAndarBaharFirstTwoCards(Callback /*callback*/, Callback /*winCheck*/) {}
  virtual void PlayAndarBaharAllCards(Callback /*callBack*/) {}
  virtual bool AndarWin() const { return true; }

  // Lets the person choose one card, by a click or by dragging it up. It stays in the hand until it is played.
  void GetPlayedCardsFromPlayerInput(std::function<void(Cards)> playedCardsCallback, bool dragToPlay);
  void RemoveListenersFromCards();

  RoutineHandle TakeAwayPlayedCards(Vec2 canvasPosition, Callback finishCallback = {});
  // Destroys every card after the wait.
  RoutineHandle ResetPool(Callback finishCallback, float animDuration);
  // The same, for the caller to start or await.
  Routine ResetAnimations(Callback finishCallback, float animDuration);

  // Throws std::out_of_range for a card that the pool does not hold.
  CardVisual& ViewOf(Card card) const { return *instantiatedCards.at(card); }
  // The hand's cards in the order shown.
  Cards HandCards() const;

  // A view is in at most one of the queue, the hand and the played views; the played lists run in step.
  std::map<Card, Handle<CardVisual>> instantiatedCards;
  CardViews CardsInQueue;
  CardViews RevealedCards;
  Cards playedCards;
  CardViews playedCardVisual;

 protected:
  static constexpr float kLayoutSeconds = 0.35f;
  static constexpr float kQuickFlipSeconds = 0.25f;
  static constexpr float kPlayedCardSpacing = 50;

  // Builds the card face down and SIMPLE at the deal's origin, records it and queues it. If the pool holds the card
  // already, that is logged and the record keeps the first view.
  CardVisual& QueueCard(Card card);
  // Destroys every card now and empties the lists.
  void DestroyAllCards();

 private:
  void LayOutFan();
  void LayOutRow();
  void BeginPlaying(const Cards& cards);
  Routine SpreadPlayedCards();
  Routine TakeAway(Vec2 canvasPosition, Callback finishCallback);
  void LetDrag(CardVisual& view, const Callback& choose);
};

}  // namespace orlimar
