/*
 * Covers what paid tables add around the offline games: fees, prizes, ready badges, likes, gifts
 * and the result board. The tests sit down through the paid table fixture, then let the table run
 * or raise the end of a Hazari match directly on its scoreboard. Wallet and experience are checked
 * before and after scene changes, since a fee or prize must count once whichever way the player
 * leaves.
 */
#include "games/leads/dressing/dressing.hpp"

#include "rules/leads/standings.hpp"
#include "support/paid_table_fixture.hpp"

namespace orlimar::leads {
namespace {

class Dressing : public PaidTableTest {
 protected:
  void EndHazariMatch(const PerSeat<int>& totals) {
    auto* scoreboard = driver->Get("player_hand").Parent()->GetComponent<HazariOfflineScoreboard>();
    // Raises the match's end with the player's place worked out from the same totals, so the
    // result board appears without a deal being played.
    scoreboard->dressedMatchEnded.Raise(totals, PrizePosition(totals, kOwnSeat));
  }
  bool LeadsHaveBegun() { return !driver->Get("hand_0").GetComponent<LeadHand>()->playedCards.empty(); }
  std::string StateOf(int seat) { return *AtSeat(seat, "badge_text").ShownText(); }
};

TEST_F(Dressing, APracticeTableAfterAPaidOneIsPlainAndFree) {
  SitDown(GameType::HAZARI);
  driver->Tap("prizes");
  driver->Wait(1);
  EXPECT_EQ(Number("first_prize_amount"), 3 * kHazariFee);
  GameProfileSystem::Instance()->SetCurrentProfile(GameType::HAZARI, TableType::OFFLINE);
  Open(scene::kNineCardOffline);
  driver->Wait(9);
  for (const char* name : {"dressing", "gift_button", "mute_button", "Sorting"}) EXPECT_FALSE(driver->Shows(name));
  // Just the first table's fee is gone: the practice table took nothing.
  EXPECT_EQ(driver->Coins(), kCoins - kHazariFee);
}

TEST_F(Dressing, TheLeadsWaitForAllFourSeatsAndAnIdlePlayerIsReadiedAfterFiftySixSeconds) {
  SitDown(GameType::HAZARI);
  driver->Until(5, "Sorting");
  driver->Wait(31.5);
  for (int seat = 1; seat < kSeatCount; ++seat) EXPECT_EQ(StateOf(seat), "Ready");
  // 31.5 seconds have passed with 24 shown as left. After 24 more, at 55.5, play still answers; at
  // 56.5 it no longer does, and the leads begin.
  EXPECT_EQ(NumberAt(0, "seconds"), 24);
  driver->Wait(24);
  EXPECT_TRUE(driver->CanTap("play"));
  driver->Wait(1);
  EXPECT_FALSE(driver->CanTap("play"));
  EXPECT_TRUE(driver->WaitUntil(1.5, [&] { return LeadsHaveBegun(); }));

  driver->TapWhenReady(35, "play");
  EXPECT_EQ(StateOf(0), "Ready");
  // In the next deal the player is ready first. Seat 1 is still sorting 13 seconds later, and that
  // alone must hold the leads back.
  driver->Wait(13);
  EXPECT_EQ(StateOf(1), "Sorting");
  EXPECT_FALSE(LeadsHaveBegun());
  EXPECT_TRUE(driver->WaitUntil(22, [&] { return LeadsHaveBegun(); }));
}

TEST_F(Dressing, AShortWalletIsTurnedAwayUncharged) {
  SitDown(GameType::HAZARI, kHazariFee - 1);
  driver->Until(1, "Not enough balance");
  driver->Until(5, scene::kLobby);
  // The wallet is one coin short of the fee, and that amount must come through untouched.
  EXPECT_EQ(driver->Coins(), kHazariFee - 1);
}

TEST_F(Dressing, AFeePaidAtAnOnlineTableCountsOnce) {
  Choose(GameType::NINE_CARD, kNineCardFee);
  // Marks the fee as already paid, so the first match leaves the wallet alone. The next one takes
  // its own fee, as the last check shows.
  GameProfileSystem::Instance()->CarryPaidFee(kNineCardFee);
  Open(scene::kNineCardOffline);
  driver->TapWhenReady(10, "play");
  EXPECT_EQ(driver->Coins(), kNineCardFee);
  EXPECT_EQ(Number("pot_amount"), 4 * kNineCardFee);
  driver->Until(50, "Next Match Start In");
  const int before = driver->Coins();
  driver->Wait(5);
  EXPECT_EQ(driver->Coins(), before - kNineCardFee);
}

TEST_F(Dressing, AFeePaidAtAnOnlineTableComesBackWhenTheTableIsLeftBeforeItsFirstDeal) {
  Choose(GameType::NINE_CARD, kNineCardFee);
  GameProfileSystem::Instance()->CarryPaidFee(kNineCardFee);
  Open(scene::kNineCardOffline);
  driver->Until(5, "Match Start In");
  driver->Wait(1);
  driver->PressKey(Key::kEscape);
  driver->TapWhenReady(2, "yes");
  driver->Until(5, scene::kLobby);
  // The wallet's own fee plus the carried one returned makes two. The carried amount is used up as
  // well, so a later table cannot count it again.
  EXPECT_EQ(driver->Coins(), 2 * kNineCardFee) << "paid for a match never dealt";
  EXPECT_EQ(GameProfileSystem::Instance()->TakePaidFee(), 0);
}

TEST_F(Dressing, TheBoardPaysWhenItHasSlidInAndNotAgainOnLeaving) {
  SitDown(GameType::HAZARI, kHazariFee);
  EndHazariMatch({1000, 400, 1000, 120});
  driver->Wait(3.8);
  // The table's label already includes the prize while the wallet is still at 0. Sharing the top
  // total of 1000 counts as first place and pays three fees.
  EXPECT_EQ(Number("player_coins_amount"), 3 * kHazariFee);
  EXPECT_EQ(driver->Coins(), 0);
  driver->Wait(1.5);
  EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"You Win", "12/12", "Winning Amount : 750"}));
  driver->Tap("lobby");
  driver->Until(5, scene::kLobby);
  // Three fees and not six: going to the lobby must not pay the prize a second time.
  EXPECT_EQ(driver->Coins(), 3 * kHazariFee);
  EXPECT_EQ(driver->Xp(), 12);
}

TEST_F(Dressing, TheBoardCountsThePrizeInThePlayersLanguage) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  SitDown(GameType::HAZARI, kHazariFee);
  EndHazariMatch({1000, 400, 1000, 120});
  driver->Wait(5.3);
  EXPECT_THAT(driver->Texts(), testing::Contains("জেতা কয়েন : ৭৫০"));
}

TEST_F(Dressing, LeavingOrQuittingBeforeTheBoardKeepsThePrize) {
  SitDown(GameType::HAZARI);
  EndHazariMatch({900, 900, 1080, 720});
  // Leaves before the board has come. Second place pays one fee back and the new table takes one,
  // so the wallet stands one fee below its start.
  Open(scene::kHazariOffline);
  driver->Wait(3);
  EXPECT_EQ(driver->Coins(), kCoins - kHazariFee);
  EXPECT_EQ(driver->Xp(), 5);

  EndHazariMatch({1100, 900, 80, 720});
  Restart();
  StartScratch();
  driver->Wait(2);
  // The second match is won, adding three fees to kCoins - kHazariFee, and the prize has to
  // outlive a restart. Experience is 5 + 12 = 17.
  EXPECT_EQ(driver->Coins(), kCoins + 2 * kHazariFee);
  EXPECT_EQ(driver->Xp(), 17);
}

TEST_F(Dressing, PlayAgainNeedsAnotherFee) {
  SitDown(GameType::HAZARI, kHazariFee);
  EndHazariMatch({100, 900, 1080, 720});
  driver->TapWhenReady(5, "play_again");
  // Last place pays nothing, so the wallet is empty after the one fee and play again leads to the
  // lobby.
  EXPECT_TRUE(driver->Shows("You Lose"));
  EXPECT_FALSE(driver->Shows("Winning Amount"));
  driver->Until(5, scene::kLobby);
}

TEST_F(Dressing, PlayAgainGoesToMatchmakingUncharged) {
  // An empty scene takes the place of matchmaking, so the test sees the arrival and nothing there
  // can touch the wallet.
  GetStage().scenes.Register(scene::kMatchMaking, [](Node&) {});
  SitDown(GameType::HAZARI, kHazariFee);
  EndHazariMatch({900, 100, 1080, 720});
  driver->Until(5, "Second Place");
  driver->TapWhenReady(2, "play_again");
  driver->Until(5, scene::kMatchMaking);
  // Second place gave the fee back, and going to matchmaking has not taken it again.
  EXPECT_EQ(driver->Coins(), kHazariFee);
}

TEST_F(Dressing, ASeatIsLikedAndBefriendedOnceAndNeverThePlayersOwn) {
  SitDown(GameType::HAZARI);
  const auto show = [&](int seat) {
    driver->Tap(AtSeat(seat, "profile_button"));
    driver->Wait(0.6);
  };
  const auto close = [&] {
    driver->Tap("close");
    driver->Wait(0.5);
  };
  // sizeof also counts the closing zero, so it gives 8 for the seven characters of the label. That
  // skips the space after the colon too: Likes : 25 yields 25.
  const auto likes = [&] { return std::stoi(driver->TextOf("info_likes").substr(sizeof "Likes :")); };
  show(1);
  const int before = likes();
  driver->Tap("like");
  driver->Tap("add_friend");
  driver->Until(1, "added as a friend");
  close();
  // Seat 0 is the player's own, seat 2 is untouched and seat 1 was liked above, so seat 2 alone
  // may offer the buttons.
  for (const int seat : {0, 2, 1}) {
    show(seat);
    EXPECT_EQ(driver->CanTap("like"), seat == 2);
    EXPECT_EQ(driver->CanTap("add_friend"), seat == 2);
    if (seat == 1) {
      EXPECT_EQ(likes(), before + 1);
    }
    close();
  }
}

TEST_F(Dressing, TheSeatsAndTheirInfoFollowTheLanguage) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  SitDown(GameType::HAZARI);
  driver->Until(5, "সাজাচ্ছে");
  driver->TapWhenReady(5, "play");
  EXPECT_EQ(StateOf(0), "প্রস্তুত");
  driver->Tap(AtSeat(1, "profile_button"));
  driver->Wait(0.6);
  EXPECT_THAT(driver->TextOf("info_hands"), testing::StartsWith("খেলা হাত : "));
  EXPECT_THAT(driver->TextOf("info_wins"), testing::StartsWith("ম্যাচ জয় : "));
  EXPECT_THAT(driver->TextOf("info_likes"), testing::StartsWith("লাইক : "));
  driver->Tap("add_friend");
  driver->Until(1, "এখন আপনার বন্ধু");
}

TEST_F(Dressing, TheBackKeyClosesAPanelBeforeItAsksToLeave) {
  SitDown(GameType::HAZARI);
  for (Node* button : {&driver->Get("prizes"), &AtSeat(1, "profile_button")}) {
    driver->Tap(*button);
    driver->Wait(1);
    driver->PressKey(Key::kEscape);
    driver->Wait(1);
    // The question about leaving is on the list too: one press closes the panel and must not go on
    // to ask.
    for (const char* name : {"prize_panel", "player_info_panel", "Go Back To Lobby"}) EXPECT_FALSE(driver->Shows(name));
  }
}

TEST_F(Dressing, AGiftIsPaidFromTheWalletAsItIsNow) {
  SitDown(GameType::NINE_CARD, kNineCardFee + 15);
  // The match's fee comes first, as its countdown ends.
  ASSERT_TRUE(driver->WaitUntil(6, [&] { return driver->Coins() == 15; }));
  for (const int seat : {1, 2}) {
    driver->Tap(AtSeat(seat, "gift_button"));
    driver->Wait(0.6);
    driver->Tap("gift_rose");
    driver->Wait(0.6);
    // The first rose costs 10 of the 15 coins. The second finds only 5, so it is refused and the
    // balance stays as it is.
    EXPECT_EQ(driver->Coins(), 5);
    EXPECT_EQ(Number("player_coins_amount"), 5);
  }
  EXPECT_TRUE(driver->Shows("Not enough balance"));
}

// The panel lies on the felt between the seats and below the pot, so that it reads as one panel over the table and cuts
// nothing of them.
TEST_F(Dressing, TheGiftPanelLeavesEverySeatWhole) {
  for (const GameType game : {GameType::HAZARI, GameType::NINE_CARD}) {
    SitDown(game);
    driver->Until(15, "Sorting");
    driver->Tap(AtSeat(1, "gift_button"));
    driver->Wait(1);
    const Node& panel = *driver->Get("gift_panel").Find("panel");
    std::optional<Rect> edge;
    std::vector<std::pair<std::string, Rect>> seatParts;
    for (const ShownNode& shown : GetStage().TakeSurvey().Nodes()) {
      // The panel is recognised by its node and not by its name, which other nodes might share.
      if (shown.node == &panel) edge = shown.Bounds();
      for (const Node* up = shown.node; up; up = up->Parent()) {
        const std::string& name = up->Name();
        // Six characters starting with seat_ pick out the seats themselves and not names such as
        // seat_coins_amount. The pot's own node is left out, so just what it holds is compared.
        if ((name.size() == 6 && name.starts_with("seat_")) || (name == "fee_pot" && up != shown.node))
          seatParts.emplace_back(name + "/" + shown.node->Name(), shown.Bounds());
      }
    }
    ASSERT_TRUE(edge);
    // Guards against a renamed seat or pot, which would leave the list short and let the loop
    // below pass without comparing much.
    EXPECT_GE(seatParts.size(), 20u);
    for (const auto& [name, bounds] : seatParts) EXPECT_TRUE(edge->Intersection(bounds).IsEmpty()) << name;
  }
}

}  // namespace
}  // namespace orlimar::leads
