/*
 * Fumbles at a rummy table with random presses, moves and releases, and checks after each step
 * that every card is in exactly one place and that no hidden card shows. DoAnything makes the
 * random input, CheckCards inspects the piles and hands, and PlayTurnProperly ends a turn that has
 * gone on too long. The test notes the top open card before each step, because CheckCards needs it
 * to tell which drawn card may be seen.
 */
#include "support/rummy_fixture.hpp"

namespace orlimar::rummy {
namespace {

class RummyRandomPlay : public RummyTest, public testing::WithParamInterface<int> {
 protected:
  // Tallies each card by its id over all piles and hands. A lost card leaves a 0 and a doubled one
  // a 2, so the number of ones falls below kCardCount. A failed ASSERT inside the lambda leaves
  // only the lambda, and the caller's ASSERT_NO_FATAL_FAILURE is what ends the test.
  void CheckCards() {
    std::array<int, kCardCount> places{};
    const auto count = [&places](GroupView cards, CardHolder holder) {
      for (IndianRummyCard card : cards) {
        ++places[card.Id()];
        const CardView& view = ViewOf(card);
        ASSERT_EQ(view.cardHolder, holder) << card;
        if (Table().IsGameStart()) ASSERT_EQ(view.Record().jokerCard, card.jokerCard) << card;
      }
    };
    count(Deck().HideCardDeck(), CardHolder::HideDeck);
    count(Deck().OpenCardDeck(), CardHolder::OpenDeck);
    // Cards in this pile still count as held by the open deck.
    count(Deck().TempHideCardDeck(), CardHolder::OpenDeck);
    for (const IndianRummyPlayer* player : Table().Players()) {
      const bool own = player == &Person();
      count(player->PlayerCards(), own ? CardHolder::Player : CardHolder::AI);
      // Only a card on its way from the open pile is known to all.
      for (IndianRummyCard card : player->PlayerCards()) {
        // A drawn card is the last in the hand. It may show its face only if it is also the card
        // last seen on top of the open pile.
        const bool justDrawn = player->HasDrawn() && card == player->PlayerCards().back();
        ASSERT_TRUE(own || ViewOf(card).Flipped() || (justDrawn && card == lastOpenCard)) << card;
      }
    }
    for (IndianRummyCard card : Deck().HideCardDeck()) {
      ASSERT_TRUE(ViewOf(card).Flipped() || card == Deck().FixedJokerCard()) << card;
    }
    ASSERT_EQ(std::ranges::count(places, 1), kCardCount);
  }

  Vec2 AnyPoint() {
    const int kind = chance.Range(0, 10);
    if (kind == 0) return ClosedPile();
    if (kind < 3) return OpenPile();
    return {chance.Between(-560, 560), chance.Between(-340, -190)};
  }

  // Presses and releases come apart, so that they straddle flights and turns.
  void DoAnything() {
    Input& input = GetStage().input;
    switch (chance.Range(0, 6)) {
      case 0:
        return input.PointerDown(pointer = AnyPoint());
      case 1:
        return input.PointerMove(pointer = AnyPoint());
      case 2:
        return input.PointerUp(pointer);
      case 3:
        pointer = {chance.Pick(std::array{-78, 78, 234}), -134};  // Group, Discard, Show
        break;
      default:
        pointer = AnyPoint();
    }
    input.PointerDown(pointer);
    input.PointerUp(pointer);
  }

  void PlayTurnProperly() {
    // Random play may have left a press without its release, which would upset the drag below.
    GetStage().input.PointerCancel();
    driver->Wait(0.6);
    if (Person().MayDraw()) Draw(ClosedPile());
    // A player who had already drawn skips the draw above and only discards, which ends the turn.
    if (Person().HasDrawn()) driver->Drag(GripOf(Person().PlayerCards().front()), OpenPile());
  }

  IndianRummyCard lastOpenCard;
  // The parameter seeds the choices made here and, through the options, the game, so a failing
  // seed can be played again.
  Random chance{static_cast<std::uint64_t>(GetParam())};
  Vec2 pointer{0, 0};
};

TEST_P(RummyRandomPlay, NoCardIsLostOrGivenAwayAndNoTurnSticks) {
  constexpr double kLongestFumbling = 15;
  constexpr int kMostTurns = 45;
  options.seed = GetParam();
  Restart();
  StartAt(scene::kRummy);

  int turns = 0;
  double turnBegan = driver->Time();
  const Subscription counting = Table().piles.turnEnded.Subscribe([&] {
    ++turns;
    turnBegan = driver->Time();
  });
  while (!Table().IsGameOver() && turns < kMostTurns) {
    const Group& openCards = Deck().OpenCardDeck();
    // Once somebody has drawn, the top may already be gone, so the card noted earlier is kept.
    if (!openCards.empty() && std::ranges::none_of(Table().Players(), &IndianRummyPlayer::HasDrawn)) {
      lastOpenCard = openCards.back();
    }
    DoAnything();
    driver->Wait(0.1);
    ASSERT_NO_FATAL_FAILURE(CheckCards());
    // A turn gets 15 seconds of random input, counted from the end of the last one.
    if (driver->Time() - turnBegan < kLongestFumbling) continue;
    const int stalledAt = turns;
    PlayTurnProperly();
    // The game may end in place of the turn, and that counts as progress too.
    ASSERT_TRUE(driver->WaitUntil(2, [&] { return turns > stalledAt || Table().IsGameOver(); }));
  }
  if (Table().IsGameOver()) driver->Until(8, "game_over_menu");
}

// The upper end is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RummyRandomPlay, testing::Range(1, 7));

}  // namespace
}  // namespace orlimar::rummy
