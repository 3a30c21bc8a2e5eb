#include <gmock/gmock.h>

#include <numeric>

#include "rules/deck.hpp"
#include "rules/poker/computer_player.hpp"
#include "rules/poker/hole.hpp"
#include "rules/poker/raise_choice.hpp"
#include "rules/poker/showdown.hpp"
#include "rules/poker/strength.hpp"

namespace orlimar::poker {
namespace {

using enum PlayerActions;
using testing::ElementsAre;

Betting TableWith(PerSeat<int> stacks) {
  Betting betting;
  for (int seat = 0; seat < kSeatCount; ++seat) betting.SetChips(seat, stacks[seat]);
  return betting;
}

// Passes the turn on until a seat is asked or the street is over.
Step Settle(Betting& betting, Step step) {
  while (step == Step::kPassTurn) {
    betting.NextPlayer();
    step = betting.ProcessPlayerAction();
  }
  return step;
}

Step Play(Betting& betting, PlayerActions action, int raise = kMinBet) {
  const Move move = action == CHECK   ? betting.Check()
                    : action == FOLD  ? betting.Fold()
                    : action == CALL  ? betting.Call()
                    : action == RAISE ? betting.Raise(raise)
                                      : betting.AllIn();
  return Settle(betting, move.next);
}

// The seats that act, one for each action; the last action has to close the street.
std::vector<int> PlayStreet(Betting& betting, const std::vector<PlayerActions>& actions) {
  std::vector<int> actors;
  Step step = Step::kAskSeat;
  for (const PlayerActions action : actions) {
    EXPECT_EQ(step, Step::kAskSeat);
    actors.push_back(betting.CurrentHandIndex());
    step = Play(betting, action);
  }
  EXPECT_EQ(step, Step::kCloseStreet);
  betting.MoveToNextState();
  return actors;
}

TEST(PokerBetting, TheButtonMovesOnAndShortSeatsPostWhatTheyHave) {
  Betting betting = TableWith({900, 0, 30, 900, 900});
  EXPECT_THAT(betting.StartHand(), ElementsAre(testing::FieldsAre(2, 30, true), testing::FieldsAre(3, 100, false)));
  EXPECT_EQ(betting.CurrentHandIndex(), 4);
  EXPECT_EQ(betting.Options().chipsToCall, 100);
  EXPECT_THAT(betting.DealCardsIndex(), ElementsAre(2, 3, 4, 0));
  EXPECT_THROW(betting.Check(), std::logic_error);

  // Seat 2 is out now: the big blind goes on to 4 and then 0, the button to 0 and then 3.
  betting.StartHand();
  betting.StartHand();
  EXPECT_EQ(betting.Dealer(), 3);
  betting.ReinitializeVariables();
  betting.StartHand();
  EXPECT_EQ(betting.Dealer(), 0);
}

// Seats 2 and 4 have no chips: they get no cards and take no turn, the blinds and the closing of each street pass them
// by, the pot stays single and the best hand dealt in takes it.
TEST(PokerBetting, ASeatWithoutChipsSitsOutUntilItHasChipsAgain) {
  Betting betting = TableWith({900, 900, 0, 900, 0});
  const Deal deal{.holes = {Hole("KS KH"), Hole("3S 5D"), Hole("AS AD"), Hole("QS 8D"), Hole("AH AC")},
                  .board = ParseCards("2C 7D 9H JS 4C")};
  const struct {
    std::vector<int> dealtIn;
    std::vector<PlayerActions> preflop;
    std::vector<int> preflopActors, flopActors;
  } hands[] = {
      // The big blind's seat sits out: the next seat that plays posts it, and closes the street.
      {{1, 3, 0}, {CALL, CALL, CHECK}, {0, 1, 3}, {1, 3, 0}},
      {{3, 0, 1}, {CALL, CALL, CHECK}, {1, 3, 0}, {3, 0, 1}},
      // The big blind goes on to seat 1, past the seats that sit out, and the button to seat 3.
      {{0, 1, 3}, {CALL, CALL, CHECK}, {3, 0, 1}, {0, 1, 3}},
  };
  for (int number = 1; const auto& hand : hands) {
    SCOPED_TRACE(number++);
    betting.StartHand();
    EXPECT_THAT(betting.DealCardsIndex(), testing::ElementsAreArray(hand.dealtIn));
    EXPECT_THAT(betting.CurrentHandPlayers(), testing::UnorderedElementsAre(0, 1, 3));
    EXPECT_EQ(PlayStreet(betting, hand.preflop), hand.preflopActors);
    EXPECT_EQ(PlayStreet(betting, {CHECK, CHECK, CHECK}), hand.flopActors);
    EXPECT_FALSE(betting.GetPots().HasSidePot());
    const std::vector<PotResult> pots = JudgePots(betting, deal);
    ASSERT_EQ(pots.size(), 1u);
    EXPECT_EQ(pots[0].amount, 300);
    ASSERT_EQ(pots[0].winners.size(), 1u);
    EXPECT_EQ(pots[0].winners[0].seat, 0);
  }

  // A small blind too short to call goes all in for less, and its chips make a pot of their own.
  Betting shortBlind = TableWith({900, 80, 0, 900, 0});
  shortBlind.StartHand();
  EXPECT_THAT(PlayStreet(shortBlind, {CALL, ALLIN, CHECK}), ElementsAre(0, 1, 3));
  EXPECT_THAT(shortBlind.GetPots().GetPotList(), ElementsAre(SidePot{{1, 0, 3}, 240}, SidePot{{0, 3}, 40}));
}

// Heads up beside three seats that sit out, whoever deals, the two seats that play post both blinds, so that a fold
// never leaves an empty pot; and the fold ends the hand.
TEST(PokerBetting, TheBlindsPassOverSeatsThatSitOut) {
  Betting headsUp = TableWith({900, 0, 0, 900, 0});
  for (int number = 1; const auto& [small, big] : {std::pair{3, 0}, {0, 3}, {3, 0}, {0, 3}, {3, 0}}) {
    SCOPED_TRACE(number++);
    EXPECT_THAT(headsUp.StartHand(),
                ElementsAre(testing::FieldsAre(small, 50, false), testing::FieldsAre(big, 100, false)));
    EXPECT_EQ(headsUp.CurrentHandIndex(), small);
    EXPECT_EQ(Play(headsUp, FOLD), Step::kLastSeatStanding);
    EXPECT_EQ(headsUp.GetPots().GetTotalPotAmount(), 150);
    for (const int seat : {small, big}) headsUp.SetChips(seat, 900);
  }
  headsUp.SetChips(2, 900);
  headsUp.StartHand();
  EXPECT_THAT(headsUp.DealCardsIndex(), ElementsAre(0, 2, 3));

  // A seat alone with chips has nobody to play, and would post both blinds against itself.
  Betting alone = TableWith({900, 0, 0, 0, 0});
  EXPECT_THROW(alone.StartHand(), std::logic_error);
  EXPECT_EQ(alone.Chips(0), 900);
}

// Hand after hand, the big blind goes to the next seat that plays, the small blind to the seat that plays before it and
// the button to the one before that, however the seats that sit out change; with every seat playing, all three move on
// a seat each hand.
TEST(PokerBetting, TheBigBlindMovesOnBySeatsThatPlay) {
  struct Hand {
    std::vector<int> out;
    int button, small, big;
  };
  const struct {
    const char* name;
    std::vector<Hand> hands;
  } cases[] = {
      {"every seat plays",
       {{{}, 0, 1, 2}, {{}, 1, 2, 3}, {{}, 2, 3, 4}, {{}, 3, 4, 0}, {{}, 4, 0, 1}, {{}, 0, 1, 2}, {{}, 1, 2, 3}}},
      {"seats 1 and 4 sit out",
       {{{1, 4}, 0, 2, 3},
        {{1, 4}, 2, 3, 0},
        {{1, 4}, 3, 0, 2},
        {{1, 4}, 0, 2, 3},
        {{1, 4}, 2, 3, 0},
        {{1, 4}, 3, 0, 2}}},
      // It may leave the small blind, or the button, where it was.
      {"the last big blind goes out, then comes back",
       {{{}, 0, 1, 2}, {{}, 1, 2, 3}, {{3}, 1, 2, 4}, {{3}, 2, 4, 0}, {{3}, 4, 0, 1}, {{}, 0, 1, 2}, {{}, 1, 2, 3}}},
      {"the last small blind goes out", {{{}, 0, 1, 2}, {{}, 1, 2, 3}, {{2}, 1, 3, 4}, {{2}, 3, 4, 0}}},
      {"the next big blind and the button go out together",
       {{{}, 0, 1, 2}, {{}, 1, 2, 3}, {{1, 4}, 2, 3, 0}, {{1, 4}, 3, 0, 2}}},
      // Heads up the two post in turn, and the button stays with the big blind, which acts last after the flop.
      {"down to two players",
       {{{1, 4}, 0, 2, 3}, {{1, 4}, 2, 3, 0}, {{1, 2, 4}, 3, 0, 3}, {{1, 2, 4}, 0, 3, 0}, {{1, 2, 4}, 3, 0, 3}}},
  };
  for (const auto& [name, hands] : cases) {
    Betting betting;
    for (int number = 1; const Hand& hand : hands) {
      SCOPED_TRACE(testing::Message() << name << ", hand " << number++);
      for (int seat = 0; seat < kSeatCount; ++seat) {
        betting.SetChips(seat, std::ranges::count(hand.out, seat) ? 0 : 900);
      }
      EXPECT_THAT(betting.StartHand(), ElementsAre(testing::FieldsAre(hand.small, kSmallBetAmount, false),
                                                   testing::FieldsAre(hand.big, kBigBetAmount, false)));
      EXPECT_EQ(betting.Dealer(), hand.button);
      EXPECT_EQ(betting.DealCardsIndex().front(), hand.small);
    }
  }
}

TEST(PokerBetting, TheDealerPositionPassesBackWithEachFold) {
  Betting betting = TableWith({900, 900, 900, 900, 900});
  betting.StartHand();
  EXPECT_THAT(PlayStreet(betting, {CALL, CALL, FOLD, RAISE, CALL, CALL, FOLD}), ElementsAre(3, 4, 0, 1, 2, 3, 4));
  EXPECT_THAT(PlayStreet(betting, {CHECK, CHECK, CHECK}), ElementsAre(1, 2, 3));
  EXPECT_EQ(betting.GetPots().GetTotalPotAmount(), 700);
}

TEST(PokerBetting, TheLastSeatAbleToBetIsNotAskedOnceItHasMatchedTheOthers) {
  Betting betting = TableWith({900, 900, 30, 900, 900});
  betting.StartHand();
  EXPECT_THAT(PlayStreet(betting, {FOLD, FOLD, FOLD}), ElementsAre(3, 4, 0));
  EXPECT_FALSE(betting.IsBettingPossible());
  EXPECT_THAT(betting.GetPots().GetPotList(), ElementsAre(SidePot{{2, 1}, 60}, SidePot{{1}, 20}));
}

TEST(PokerBetting, OptionsFollowTheStackAndTheBet) {
  using enum PlayerGameState;
  const std::vector<std::pair<TurnFacts, std::vector<PlayerActions>>> cases = {
      {{PREFLOP, false, 100, 0, 50, 900}, {CHECK, FOLD, ALLIN}},
      {{PREFLOP, false, 100, 0, 100, 100}, {CHECK, FOLD, RAISE}},
      {{FLOP, false, 0, 0, 900, 100}, {CHECK, FOLD, ALLIN}},
      {{PREFLOP, false, 100, 50, 151, 900}, {CALL, FOLD, RAISE}},
      {{PREFLOP, false, 100, 50, 120, 900}, {FOLD, CALL, ALLIN}},
      {{PREFLOP, false, 100, 50, 90, 900}, {FOLD, ALLIN}},
      {{FLOP, true, 300, 300, 300, 900}, {FOLD, ALLIN}},
      {{FLOP, true, 300, 300, 301, 900}, {CALL, FOLD, RAISE}},
      {{FLOP, true, 20, 20, 60, 900}, {CALL, FOLD, ALLIN}},
  };
  for (const auto& [turn, actions] : cases) {
    EXPECT_EQ(OptionsFor(turn).actions, actions) << turn.stack;
    EXPECT_EQ(OptionsFor(turn).defaultAction, turn.chipsToCall == 0 ? CHECK : FOLD);
  }
}

TEST(PokerBetting, RaisesMoveInFiftiesWithinTheLimits) {
  EXPECT_EQ(ChooseRaise(125, 1000), (RaiseChoice{150, 0.15f}));
  EXPECT_EQ(ChooseRaise(1020, 1020), (RaiseChoice{1020, 1}));
  EXPECT_EQ(ChooseRaise(75, 1020), RaiseChoice{});
  EXPECT_EQ(StepRaise({}, 1, 1020), (RaiseChoice{250, 0.16f}));
  EXPECT_EQ(StepRaise({250, 0.16f}, -1, 1020), RaiseChoice{});
  EXPECT_EQ(StepRaise({}, 1, 100), RaiseChoice{});
  EXPECT_EQ(SlideRaise(0, 1020).amount, 100);
  EXPECT_EQ(SlideRaise(0.5f, 1020).amount, 550);
  EXPECT_EQ(SlideRaise(1, 1020).amount, 1020);
}

TEST(PokerBetting, ComputerPlayersBetOnTheirStrength) {
  Random random(1);
  const std::vector<std::vector<PlayerActions>> bySet = {
      {CHECK, CHECK, RAISE}, {FOLD, CALL, RAISE}, {FOLD, ALLIN, ALLIN}, {FOLD, CHECK, ALLIN}, {FOLD, CALL, ALLIN}};
  for (int set = 0; set < std::ssize(bySet); ++set) {
    std::vector<PlayerActions> chosen;
    for (const float strength : {0.09f, 0.5f, 0.96f}) {
      chosen.push_back(DecisionMaking(static_cast<OptionSet>(set), strength, random).action);
    }
    EXPECT_EQ(chosen, bySet[set]);
  }
  EXPECT_EQ(ComputerRaise(250, 250, random), 300);
  EXPECT_EQ(ComputerRaise(0, 0, random), 0);
  for (const auto& [strength, pieces] : {std::pair{-0.001f, 1}, {0.25f, 2}, {0.7f, 3}, {0.9f, 4}, {0.96f, 5}, {1, 5}}) {
    EXPECT_EQ(MeterPieces(strength), pieces) << strength;
  }
}

// With random legal actions, to the showdown or the last seat standing.
void PlayRandomHand(Betting& betting, Random& random) {
  betting.StartHand();
  Step step = Settle(betting, betting.ProcessPlayerAction());
  for (int turns = 0; step != Step::kLastSeatStanding; ++turns) {
    ASSERT_LT(turns, 300) << "the hand does not end";
    if (step == Step::kAskSeat) {
      step = Play(betting, random.Pick(betting.Options().actions), random.Range(0, 8) * 50);
      continue;
    }
    betting.MoveToNextState();
    if (betting.CurrentGameState() == PlayerGameState::SHOWDOWN) return;
    if (betting.IsBettingPossible()) step = Settle(betting, betting.ProcessPlayerAction());
  }
}

// Worked out chip by chip, with no pots: each goes to the best hand among the seats that put in at least as many.
PerSeat<double> FairWinnings(const PerSeat<int>& putIn, const std::vector<int>& inHand, const Deal& deal) {
  PerSeat<double> won{};
  PerSeat<int> levels = putIn;
  std::ranges::sort(levels);
  int below = 0;
  for (const int level : levels) {
    const double chips = (level - std::exchange(below, level)) *
                         static_cast<double>(std::ranges::count_if(putIn, [&](int put) { return put >= level; }));
    std::map<HandValue, std::vector<int>> byHand;
    for (const int seat : inHand) {
      const CardSet cards = CardSet(deal.board).With(deal.holes[seat][0]).With(deal.holes[seat][1]);
      if (putIn[seat] >= level) byHand[BestHandValue(cards)].push_back(seat);
    }
    if (byHand.empty()) continue;
    const std::vector<int>& best = byHand.rbegin()->second;
    for (const int seat : best) won[seat] += chips / static_cast<double>(best.size());
  }
  return won;
}

TEST(PokerBetting, EveryHandEndsAndPaysTheBestHandsWhatTheyMatched) {
  Random random(12);
  int withSidePots = 0;
  int withoutShowdown = 0;
  Betting betting;
  for (int hand = 0; hand < 20000; ++hand) {
    SCOPED_TRACE(hand);
    PerSeat<int> putIn;
    PerSeat<int> won{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
      putIn[seat] = random.Range(0, random.Pick(std::array{1, 120, 600, 3000, 3000}));
      betting.SetChips(seat, putIn[seat]);
    }
    if (betting.SeatsWithChips() < 2) continue;
    const Deal deal = DealFrom(StandardDeck(), random);
    ASSERT_NO_FATAL_FAILURE(PlayRandomHand(betting, random));
    for (int seat = 0; seat < kSeatCount; ++seat) putIn[seat] -= betting.Chips(seat);
    const std::vector<int> inHand = betting.CurrentHandPlayers();

    int remainders = 0;
    if (inHand.size() == 1) {
      ++withoutShowdown;
      won[inHand.front()] = betting.GetPots().GetTotalPotAmount();
    } else {
      withSidePots += betting.GetPots().HasSidePot();
      for (const PotResult& pot : JudgePots(betting, deal)) {
        ASSERT_FALSE(pot.winners.empty());
        remainders += pot.amount % static_cast<int>(pot.winners.size());
        for (const Winner& winner : pot.winners) {
          ASSERT_THAT(betting.DealCardsIndex(), testing::Contains(winner.seat));
          won[winner.seat] += pot.Share();
        }
      }
    }
    ASSERT_EQ(std::reduce(won.begin(), won.end()) + remainders, std::reduce(putIn.begin(), putIn.end()));
    const PerSeat<double> fair = FairWinnings(putIn, inHand, deal);
    for (int seat = 0; seat < kSeatCount; ++seat) ASSERT_NEAR(won[seat], fair[seat], remainders + 1e-6) << seat;
  }
  EXPECT_GT(withSidePots, 2000);
  EXPECT_GT(withoutShowdown, 500);
}

}  // namespace
}  // namespace orlimar::poker
