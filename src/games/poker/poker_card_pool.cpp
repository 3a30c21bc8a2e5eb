/*
 * Moves the cards of one pool, and a seat's chip token, between the deck, the table and the pot.
 * Cards are queued small at the deck and pass from CardsInQueue to RevealedCards as they are
 * shown; for the board, the size of RevealedCards tells which street comes next. One token serves
 * both bets and winnings, so AddToken must have run before either flight.
 */
#include "games/poker/poker_card_pool.hpp"

#include "games/poker/pot_manager.hpp"
#include "games/poker/table_layout.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "rules/poker/hand_evaluator.hpp"
#include "services/language/caption.hpp"

namespace orlimar::poker {
namespace {

constexpr float kScaleAtDeck = 0.2f;
constexpr float kTakeAwaySeconds = 0.35f;
constexpr float kBetFlightSeconds = 0.65f;
constexpr float kWinFlightSeconds = 1;
constexpr Vec2 kTokenSize{124, 34};

}  // namespace

PokerCardPool& AddPokerCardPool(Node& root, std::string name, float cardScale) {
  auto& pool = AddGroup(root, std::move(name)).AddComponent<PokerCardPool>();
  pool.CardScaling = cardScale;
  return pool;
}

PokerCardPool::PokerCardPool(Node& node) : CardPool(node) { dealOrigin = target = kDeckPoint; }

void PokerCardPool::AddCardInPool(Card card) {
  CardVisual& view = QueueCard(card);
  view.SetScale(kScaleAtDeck);
  view.SetBlocksTouches(false);
}

void PokerCardPool::RevealCardFromQueue(int index) {
  // A seat that sits the hand out has an empty queue, so nothing is revealed for it.
  if (index >= std::ssize(CardsInQueue)) return;
  CardVisual& view = *RevealedCards.emplace_back(CardsInQueue[index]);
  view.GlideTo(pivot, revealDuration);
  view.ZoomTo(CardScaling, revealDuration);
  if (index == kHoleCardCount - 1) CardsInQueue.clear();
}

void PokerCardPool::ShowdownCards(float cardScale, float cardSpacing) {
  for (const auto& view : RevealedCards) {
    const Vec2 place = pivot + Vec2(view == RevealedCards.front() ? -cardSpacing : cardSpacing, 0);
    view->TiltTo(0, revealDuration);
    view->ZoomTo(cardScale, revealDuration);
    view->GlideTo(place, revealDuration).OnComplete([view] { view->TurnFaceUp(kQuickFlipSeconds); });
  }
}

void PokerCardPool::GetCardsToTable() {
  const int shown = static_cast<int>(RevealedCards.size());
  // With nothing shown, the flop asks for max(1, 3) = 3 cards; 3 shown then gives 4, and 4 gives
  // 5. The queue's size caps this, so a call after the river finds the queue emptied and reveals
  // nothing.
  const int wanted = std::min(std::max(shown + 1, kFlopSize), static_cast<int>(CardsInQueue.size()));
  for (int index = shown; index < wanted; ++index) StartRoutine(RevealAnimationMidPool(index));
  // This relies on each routine having taken its card from the queue before its first wait.
  if (wanted == kBoardSize) CardsInQueue.clear();
}

Routine PokerCardPool::RevealAnimationMidPool(int index) {
  const Handle<CardVisual> view = RevealedCards.emplace_back(CardsInQueue[index]);
  const bool isFlop = index < kFlopSize;
  if (!isFlop) PlayTableSound(TableSound::CARD_DEAL);
  // Flop cards start 0, 1 and 2 durations late and so land one after another, each with its sound.
  // A turn or river card has sounded already and waits one duration.
  co_await view->GlideTo(BoardPlace(index), revealDuration)
      .Delay(revealDuration * static_cast<float>(isFlop ? index : 1));
  if (isFlop) PlayTableSound(TableSound::CARD_DEAL);
  view->ZoomTo(CardScaling, revealDuration);
  view->TurnFaceUp(kQuickFlipSeconds);
}

void PokerCardPool::MarkCards(const std::vector<int>& lit) {
  for (int index = 0; index < std::ssize(RevealedCards); ++index) {
    const bool isLit = std::ranges::find(lit, index) != lit.end();
    isLit ? SetCardEnabled(index) : SetCardDisabled(index);
    RevealedCards[index]->SetHighlighted(isLit);
  }
}

void PokerCardPool::TakeAwayPokerCards() {
  PlayTableSound(TableSound::CARD_DEAL);
  for (const auto& view : RevealedCards) {
    view->SetHighlighted(false);
    view->TurnFaceDown(kQuickFlipSeconds);
    view->TiltTo(0, kTakeAwaySeconds);
    view->ZoomTo(kScaleAtDeck, kTakeAwaySeconds);
    view->GlideTo(target, kTakeAwaySeconds);
  }
  ResetPool({}, kTakeAwaySeconds);
}

void PokerCardPool::AddToken(Vec2 home) {
  playerCoinInitPos = home;
  token = Hidden(AddCoinPill(node, "chip_token", At(home, kTokenSize), "chips/red"));
  token->SetSortingOrder(layer::kLifted);
  LocalDigits(token->text);
}

void PokerCardPool::TakeAwayCoins(int coins) {
  // The pot on show grows only on landing, so until then it lags behind the pots that the betting
  // keeps.
  FlyToken(coins, playerCoinInitPos, kPotPoint, kBetFlightSeconds).OnComplete([this, coins] {
    token->SetActive(false);
    PotManager::Instance()->AddAmountToPot(coins);
  });
}

void PokerCardPool::GiveCoinsToPlayer(int coins) {
  FlyToken(coins, kPotPoint, playerCoinInitPos, kWinFlightSeconds).OnComplete([this] { token->SetActive(false); });
}

Tween PokerCardPool::FlyToken(int coins, Vec2 from, Vec2 to, float seconds) {
  // An earlier flight may still be moving the shared token, and two tweens would fight over its
  // place.
  Tween::KillAll(*token);
  token->SetAmount(coins);
  token->SetPosition(from);
  token->SetActive(true);
  return MoveTo(*token, to, seconds);
}

}  // namespace orlimar::poker
