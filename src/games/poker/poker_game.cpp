/*
 * Runs each hand from the shuffle to the payout and then starts the next. InitializeNewGameCards
 * is the head of the loop: it clears the table, then opens the refill panel, renews the other
 * seats' stacks or starts PlayHand. Once PlayHand has asked for the first action, control comes
 * back through the signals connected in the constructor. A closed street goes to
 * WaitForMoveToNextState, and a last remaining seat goes straight to its payout. Both endings pass
 * through EndHandWith, which leads back to the head.
 */
#include "games/poker/poker_game.hpp"

#include "account/coins/coin_system.hpp"
#include "games/poker/poker_player.hpp"
#include "games/poker/pot_manager.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "kit/table/table_menu.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/services.hpp"

namespace orlimar::poker {
namespace {

constexpr float kFirstHandDelay = 2.5f;
constexpr float kPauseAfterNotice = 1.5f;
constexpr float kPauseAfterNewStacks = 6;
constexpr int kCountdownFrom = 3;
constexpr float kPauseBeforeBlinds = 2.5f;
constexpr float kPauseBetweenCards = 0.25f;
constexpr float kPauseAfterStreet = 1.5f;
constexpr float kPauseAfterReveal = 3.5f;
constexpr int kHandsPerAdvert = 2;

// Any street but the flop and the turn reads as the river, so the showdown must be dealt with
// before this is called.
Caption RevealNotice(PlayerGameState street) {
  if (street == PlayerGameState::FLOP) return {"Showing Flop cards", "ফ্লপের তাস খোলা হচ্ছে"};
  return street == PlayerGameState::TURN ? Caption{"Showing Turn card", "টার্নের তাস খোলা হচ্ছে"}
                                         : Caption{"Showing River card", "রিভারের তাস খোলা হচ্ছে"};
}

}  // namespace

PokerGame::PokerGame(Node& root, PokerRound& pokerRound, PokerCardPool& midPool, NotificationBar& notices)
    : Game(root, pokerRound),
      pokerRound(pokerRound),
      betting(pokerRound.betting),
      midPool(midPool),
      notices(notices),
      payout(root.AddComponent<Payout>(pokerRound, midPool)),
      refill(root.AddComponent<ChipRefill>(pokerRound)) {
  pokerRound.streetClosed.Connect(*this, [this] { StartRoutine(WaitForMoveToNextState()); });
  pokerRound.oneSeatLeft.Connect(*this, [this] { StartRoutine(EndHandWith(payout.SetWinning())); });
  refill.refilled.Connect(*this, [this] { InitializeNewGameCards(); });
}

void PokerGame::Start() { AdManager::Instance()->LoadAndShowBannerAd(); }

void PokerGame::OnDestroy() {
  const auto wallet = CoinSystem::Instance();
  if (!wallet) return;
  // Paid before the balance is read, so that the logged total includes it.
  payout.PayWhatIsOwed();
  LogEvent("poker_match_end", {{"total_coin", wallet->GetBalance()}});
}

void PokerGame::OnGameInitialized() {
  Game::OnGameInitialized();
  After(kFirstHandDelay, [this] { InitializeNewGameCards(); });
}

void PokerGame::InitializeNewGameCards() {
  RestAllPool();
  // The player's own empty stack is looked at first. No hand starts in that case; the refilled
  // signal calls this method again.
  if (betting.Chips(kOwnSeat) == 0) {
    notices.Notify({"You have No chips Left", "আপনার আর চিপস নেই"});
    refill.ShowRefillChipsPanel();
  } else if (betting.SeatsWithChips() < 2) {
    // The player has chips at this point, so fewer than two such seats means that every opponent
    // is out.
    notices.Notify({"No opponent left with chips.", "চিপস আছে এমন কেউ আর নেই।"});
    StartRoutine(ReinitializeWholeTable());
  } else {
    StartRoutine(PlayHand());
  }
}

void PokerGame::RestAllPool() {
  midPool.ResetPokerCardPool();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    PokerPlayerVisual& visual = pokerRound.User(seat).visual;
    visual.ResetForNewHand();
    // Must follow the reset, which undims the seat through ShowFolded(false). The other way round,
    // a seat without chips would look as if it were playing.
    visual.ShowOut(betting.Chips(seat) == 0);
  }
}

Routine PokerGame::ReinitializeWholeTable() {
  co_await Seconds(kPauseAfterNotice);
  notices.Notify({"Reinitializing Table", "টেবিল আবার সাজানো হচ্ছে"});
  for (int seat = kOwnSeat + 1; seat < kSeatCount; ++seat) pokerRound.User(seat).ReinitializePlayer();
  betting.ReinitializeVariables();
  co_await Seconds(kPauseAfterNewStacks);
  InitializeNewGameCards();
}

// As far as the first turn; the round's signals take it from there.
Routine PokerGame::PlayHand() {
  SetTableInitialization();
  notices.Notify({"New Hand Stared", "নতুন দান শুরু"});
  co_await Seconds(kPauseAfterNotice);
  co_await ShowWaitForPlayers();
  StartDealing();
  co_await DistributeCardsToPlayers();
  StateCalculation();
  pokerRound.ProcessPlayerAction();
}

void PokerGame::SetTableInitialization() {
  deal = DealFrom(ShuffledCards(), GetRandom());
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // A seat without chips sits the hand out.
    players[seat]->SetCards(betting.Chips(seat) > 0 ? Cards{deal.holes[seat][0], deal.holes[seat][1]} : Cards{});
  }
  midPool.AddCardsInPool(deal.board);
}

Routine PokerGame::ShowWaitForPlayers() {
  // The count is of hands begun before this one: 0 and 1 pass, and 2 brings the advert, so it
  // comes before the third hand and then the fifth.
  if (gameCount > 0 && gameCount % kHandsPerAdvert == 0) AdManager::Instance()->ShowInterstitialAdForced();
  ++gameCount;
  notices.ShowNotificationBarAnimation();
  for (int left = kCountdownFrom; left > 0; --left) {
    notices.SetNotificationText(Caption{"Staring game in {}s", "{} সেকেন্ডে খেলা শুরু"}.With(left));
    co_await CountdownSeconds(1);
  }
  notices.Notify({"Starting new hand!!", "নতুন দান শুরু হচ্ছে!"});
  co_await CountdownSeconds(kPauseBeforeBlinds);
}

void PokerGame::StartDealing() {
  // Cleared before the blinds are shown, since their tokens add to the pot as they land.
  PotManager::Instance()->ResetPotAmount();
  for (const Blind& blind : betting.StartHand()) pokerRound.User(blind.seat).ShowBlind(blind);
  pokerRound.User(betting.Dealer()).visual.EnableDealerButton();
  notices.Notify({"Taking blinds and dealing Cards", "ব্লাইন্ড নিয়ে তাস দেওয়া হচ্ছে"});
}

Routine PokerGame::DistributeCardsToPlayers() {
  for (int card = 0; card < kHoleCardCount; ++card) {
    for (const int seat : betting.DealCardsIndex()) {
      co_await Seconds(kPauseBetweenCards);
      PlayTableSound(TableSound::CARD_DEAL);
      pokerRound.User(seat).visual.RevealCard(card);
    }
  }
}

// The strength feeds both the meter and a computer player's decisions, so it has to be worked out
// again before the first turn of each street.
void PokerGame::StateCalculation() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    pokerRound.User(seat).SetPlayerHandStrengthMeterValue(deal.Strength(seat, betting.CurrentGameState()));
  }
}

Routine PokerGame::WaitForMoveToNextState() {
  // When no more betting is possible, the loop runs on without asking anyone. If that is so before
  // the flop, it uncovers the flop, the turn and the river and reaches the showdown on the fourth
  // pass, after four pauses of 1.5 s.
  do {
    co_await Seconds(kPauseAfterStreet);
    betting.MoveToNextState();
    if (betting.CurrentGameState() == PlayerGameState::SHOWDOWN) {
      co_await EndHandWith(payout.OnShowDown(deal));
      co_return;
    }
    notices.Notify(RevealNotice(betting.CurrentGameState()));
    midPool.GetCardsToTable();
    StateCalculation();
  } while (!betting.IsBettingPossible());
  co_await Seconds(kPauseAfterReveal);
  pokerRound.ProcessPlayerAction();
}

Routine PokerGame::EndHandWith(Routine ending) {
  co_await ending;
  InitializeNewGameCards();
}

}  // namespace orlimar::poker
