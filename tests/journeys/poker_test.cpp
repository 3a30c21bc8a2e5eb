/*
 * Plays one poker hand from the lobby door to the showdown and back, checking the raise controls,
 * the wallet and the pot on the way. The order matters: the raise is tried out before it is
 * confirmed, and the person then stays in until a winning hand shows.
 */
#include "account/profile/faces.hpp"
#include "kit/seats/seat_view.hpp"
#include "lobby/lobby_fixture.hpp"

namespace orlimar {
namespace {

using PokerJourney = LobbyTest;

TEST_F(PokerJourney, FromTheDoorThroughARaiseAndAShowdownAndBack) {
  OpenLobby();
  driver->SetCoins(5000);
  PlayfabConstants::Instance()->SetPlayerAvatarIndex(0);
  Press("door_poker");
  driver->Until(15, "Staring game in 2s");
  EXPECT_NE(dynamic_cast<SeatView&>(driver->Get("seat_0")).picture.GetSprite().art, kDefaultAvatar);

  driver->TapWhenReady(40, "raise");
  // A step is 500 here, from 100 up to 600 and back.
  for (const auto& [button, amount] :
       {std::pair{"raise_minus", "100"}, {"raise_plus", "600"}, {"raise_minus", "100"}}) {
    driver->Tap(button);
    EXPECT_EQ(driver->TextOf("raise_amount"), amount) << button;
  }
  const Vec2 slider = driver->Get("raise_slider").CanvasPosition();
  driver->Drag(slider, slider + Vec2(200, 0));
  EXPECT_EQ(driver->TextOf("raise_amount"), driver->TextOf("raise_greatest"));
  driver->Tap("raise_pot");
  // Read before confirming, because the raise itself goes into the pot.
  const std::string pot = driver->TextOf("pot_amount");
  driver->Tap("confirm_raise");
  driver->Until(1, "You have raised $" + pot);
  EXPECT_LT(driver->Coins(), 5000 - std::stoi(pot));

  for (int second = 0; !driver->Shows("winning_hand"); ++second) {
    ASSERT_LT(second, 300);
    // Never folds, so the showdown is reached. Each button is tested again, as the tap before may
    // have removed it.
    for (const char* button : {"check", "call", "all_in"}) {
      if (driver->CanTap(button)) driver->Tap(button);
    }
    driver->Wait(1);
  }
  driver->Until(40, "Taking away cards");
  EXPECT_EQ(driver->Get("seat_0").Find("seat_amount")->ShownText(), std::to_string(driver->Coins()));
  EXPECT_EQ(driver->TextOf("pot_amount"), "0");

  driver->PressKey(Key::kEscape);
  driver->TapWhenReady(2, "Yes");
  ASSERT_TRUE(driver->WaitUntil(10, [&] { return driver->Scene() == scene::kLobby; }));
  EXPECT_EQ(CountOf("poker_match_end"), 1);
}

}  // namespace
}  // namespace orlimar
