/*
 * Tests gifts at a table of four seats, from the choice in the panel through payment and flight to
 * the end on the receiver's button. Choose goes the way a player does, by taps, while SendGift and
 * GiftFromRPC skip the panel, the one for a seat at this table and the other for a call from the
 * room. The last test opens a room to see what is sent.
 */
#include "kit/gifts/gift_manager.hpp"
#include "kit/table/table_backdrop.hpp"
#include "support/kit_fixture.hpp"

namespace orlimar {
namespace {

using testing::Contains;
using testing::Not;

class Gifts : public KitTest {
 protected:
  GiftManager& SeatFour() {
    for (Vec2 place : kFourSeats) seats.emplace_back(AddSeat(*root, "seat", place))->giftButton.SetActive(true);
    return AddGifts(*root, seats);
  }
  void Choose(int seat, const std::string& gift) {
    driver->Tap(seats[seat]->giftButton);
    driver->Wait(0.6);
    driver->Tap("all_gifts");
    driver->Tap(gift);
  }
  void ExpectGiftAt(int seat) { EXPECT_LT(Distance(driver->Get("flying_gift").CanvasPosition(), kFourSeats[seat]), 1); }

  GiftSeats seats;
};

TEST_F(Gifts, AGiftIsPaidOnceFliesSoundsOnArrivalAndEndsOnTheButton) {
  SeatFour();
  // The balance is set after the manager is built, and just covers the diamond's price of 500.
  // With 499 in the next test the gift is refused.
  Wallet().SetBalance(500);
  Choose(2, "gift_diamond");
  EXPECT_EQ(Wallet().GetBalance(), 0);
  EXPECT_FALSE(driver->CanTap("gift_diamond"));
  driver->Wait(0.6);
  EXPECT_THAT(sounds, Not(Contains("gift_diamond")));
  driver->Wait(0.3);
  EXPECT_THAT(sounds, Contains("gift_diamond"));
  ExpectGiftAt(2);

  const Button& button = seats[2]->giftButton;
  // The gift had arrived by 0.9 s, so the button is still locked at 4.3 s and free again by 4.7 s.
  driver->Wait(3.4);
  EXPECT_FALSE(button.IsInteractable());
  driver->Wait(0.4);
  EXPECT_TRUE(button.IsInteractable());
  EXPECT_EQ(button.icon.GetSprite().art, "gifts/diamond");
}

TEST_F(Gifts, ThePriceIsHeldAgainstTheWalletAsItIsNow) {
  SeatFour();
  Wallet().SetBalance(499);
  Choose(1, "gift_diamond");
  driver->Until(1, "Not enough balance");
  EXPECT_EQ(Wallet().GetBalance(), 499);
  EXPECT_FALSE(driver->Shows("flying_gift"));
}

TEST_F(Gifts, ARoomsGiftIsTurnedToThisScreenAndABadOneIsDropped) {
  GiftManager& gifts = SeatFour();
  gifts.ClientGlobalIndex = 2;
  const int balance = Wallet().GetBalance();
  // Dropped are, in turn: a gift from this client's own seat 2, a receiver past seat 3, gifts
  // outside 0 to 5, and senders outside the four seats.
  for (auto [receiver, gift, sender] : {std::array{3, 0, 2}, {4, 0, 0}, {3, 6, 0}, {3, -1, 0}, {3, 0, -1}, {3, 0, 5}}) {
    gifts.GiftFromRPC(receiver, gift, sender);
  }
  driver->Wait(0.2);
  EXPECT_FALSE(driver->Shows("flying_gift"));

  gifts.GiftFromRPC(3, 0, 0);
  driver->Wait(0.3);
  // Seats are counted from this client: sender 0 is (0 - 2 + 4) % 4 = 2 here, and receiver 3 is 1.
  ExpectGiftAt(2);
  driver->Wait(0.6);
  ExpectGiftAt(1);
  EXPECT_EQ(Wallet().GetBalance(), balance);
}

TEST_F(Gifts, AFloodOfGiftsLeavesNothingBehind) {
  GiftManager& gifts = SeatFour();
  for (int gift = 0; gift < 6; ++gift) {
    // The receivers are 0, 1, 2, 3, 0, 1, so seats 0 and 1 get a second gift 1.2 s after the
    // first, while that one is still going on.
    gifts.SendGift(gift % 4, gift, 1);
    driver->Wait(0.3);
  }
  driver->Wait(8);
  EXPECT_FALSE(driver->Shows("flying_gift") || driver->Shows("landed_gift"));
  for (const auto& seat : seats) EXPECT_TRUE(seat->giftButton.IsInteractable());
}

TEST_F(Gifts, OnlyThePlayersOwnGiftsGoToTheRoom) {
  auto& client = Use<BackendClient>();
  auto& rooms = Use<RoomClient>();
  ASSERT_TRUE(driver->WaitUntil(10, [&] { return client.IsLoggedIn(); }));
  rooms.SetNickname("Rumi " + client.PlayerId());
  rooms.Connect();
  ASSERT_TRUE(driver->WaitUntil(1, [&] { return rooms.IsConnected(); }));
  rooms.CreateRoom(RoomOptions::Public(kHazariRoom));
  ASSERT_TRUE(driver->WaitUntil(1, [&] { return rooms.InRoom(); }));
  rooms.Send(calls::LoadGameScene{});
  driver->Wait(0.2);

  GiftManager& gifts = SeatFour();
  std::vector<std::array<int, 3>> sent;
  rooms.On<calls::GiftFromRPC>(gifts, [&](const calls::GiftFromRPC& call) {
    sent.push_back({call.receiverSeat, call.gift, call.seat});
  });
  rooms.StartTable();
  Choose(3, "gift_cake");
  gifts.SendGift(2, 0, 1);
  driver->Wait(1);
  EXPECT_THAT(sent, testing::ElementsAre(std::array{3, 2, 0}));
  // The room hands the call back to its sender, as the list shows, and the cake must not sound a
  // second time.
  EXPECT_EQ(std::ranges::count(sounds, "gift_cake"), 1);

  rooms.Send(calls::GiftFromRPC{.receiverSeat = 0, .gift = 4, .seat = 2});
  driver->Wait(1);
  EXPECT_THAT(sounds, Contains("gift_trophy"));
}

}  // namespace
}  // namespace orlimar
