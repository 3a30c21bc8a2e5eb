/*
 * Tests the lobby's panels against the backend: sync, profile, shop, friends and the figures they
 * print. Most tests open a synchronised lobby, change something by a press or by asking the server
 * directly, and then compare what the player sees with what the server holds. The shop tests
 * differ mainly in when the link is cut, before or after the purchase is sent. Figures, the saved
 * record, the shop preview and the last seen row are tried without opening the lobby.
 */
#include "account/shop/shop_stock.hpp"
#include "lobby/hub/backend_hub.hpp"
#include "lobby/hub/figures.hpp"
#include "lobby/hub/friends/last_seen_row.hpp"
#include "lobby/hub/profile/saved_player.hpp"
#include "lobby/hub/shop/shop_preview.hpp"
#include "support/synced_lobby.hpp"

namespace orlimar {
namespace {

using Hub = SyncedLobbyTest;

TEST(Figures, AreCutOrRoundedAsEachPanelWantsThem) {
  const std::pair<int, const char*> amounts[] = {{999, "999"},          {1000, "1.0K"},       {999'999, "999.9K"},
                                                 {1'299'999, "1.2M"},   {-123, "-123"},       {-1234, "-1.2K"},
                                                 {-123'456, "-123.4K"}, {INT_MIN, "-2147.4M"}};
  // Short amounts are cut, not rounded: 999,999 gives 999.9K, where rounding would give 1000.0K.
  // INT_MIN is in the list because its magnitude does not fit in an int, so simply negating it
  // would overflow.
  for (const auto& [coins, text] : amounts) EXPECT_EQ(ShortAmount(coins), text);
  EXPECT_EQ(PodiumAmount(1'000'000), "1000000");
  EXPECT_EQ(PodiumAmount(1'234'567), "1.23M");
  // Played comes first and won second: 3 of 7 is 42.857 percent, which is rounded to two places.
  EXPECT_EQ(WinRate(7, 3), "42.86");
}

TEST(SaveSystem, LoadsOnlyARecord) {
  const TempFolder folder;
  // The folder is still empty, and a missing file must give no record rather than an error.
  EXPECT_FALSE(SaveSystem::LoadPlayer(folder.Path()));
  const std::string nested(1'000'000, '\x81');
  for (const auto& [bytes, isRecord] :
       {std::pair<std::string, bool>{"\xa0", true}, {"rubbish", false}, {nested, false}}) {
    // The result is false when the write succeeded.
    ASSERT_FALSE(WriteFileSafely(folder / SaveSystem::kFileName, bytes));
    EXPECT_EQ(SaveSystem::LoadPlayer(folder.Path()).has_value(), isRecord);
  }
}

TEST_F(Hub, MendsABalanceBelowZeroOnceHoweverOftenItIsRead) {
  OpenLobby();
  // Takes the server's balance to -100. A single repair of 300 brings it to 200 and counts 300
  // towards the month's winnings. A second repair, from the second read, would show in both
  // figures.
  Ask(backend::SubtractCurrency{backend::kCoins, driver->Coins() + 100});
  PlayFabScript::Instance()->VirtualCurrancyUpdate();
  PlayFabScript::Instance()->VirtualCurrancyUpdate();
  driver->Wait(1);
  EXPECT_EQ(driver->Coins(), 200);
  EXPECT_EQ(OnServer(backend::kCoins), 200);
  EXPECT_EQ(Ask(backend::GetLeaderboardAroundPlayer{backend::kMonthlyWinnings}).at(0).value, 300);
}

TEST_F(Hub, SynchronisesWhenTheNetworkComesAndUntilThenSaysWhyThereIsNothing) {
  // Set by hand because this test starts the lobby without OpenLobby, which otherwise chooses the
  // language that the expected texts are in.
  Prefs().SetInt("currentSelectedLanguageNo", 0);
  driver->SetOnline(false);
  StartAt(scene::kLobby);
  Press("shop");
  EXPECT_FALSE(driver->Shows("shop_panel"));
  Press("ranking");
  EXPECT_TRUE(driver->Shows("You are not connected"));
  EXPECT_FALSE(IsSynchronised());

  driver->SetOnline(true);
  ASSERT_TRUE(driver->WaitUntil(10, IsSynchronised));
  Press("retry");
  EXPECT_TRUE(driver->Shows("once two players are on it"));
}

TEST_F(Hub, TheLastSpinAndTheRecordFollowTheAccount) {
  OpenLobby();
  LobbyUIManager::Instance()->wheel.OnWheelSpin.Raise("2030-01-15 11:00:00");
  // These counts are added on the server behind the lobby's back. The restart makes the lobby
  // fetch them, and 3 wins in 7 matches then give 42.86 percent.
  Ask(backend::AddCurrency{backend::kMatchesPlayed, 7});
  Ask(backend::AddCurrency{backend::kMatchesWon, 3});
  Restart();
  OpenLobby();
  EXPECT_EQ(Prefs().GetString("wheel_timer"), "2030-01-15 11:00:00");
  Press("profile");
  EXPECT_EQ(driver->TextOf("matches_played"), "Total PLayed : 7");
  EXPECT_EQ(driver->TextOf("win_rate"), "Win Rate : 42.86%");
}

TEST_F(Hub, TheProfileTintsTheDrawnIconsOfItsFiguresAndNotThePictures) {
  OpenLobby();
  Press("profile");
  EXPECT_EQ(driver->Get("matches_played_tile").Find("icon")->Tint(), theme::kBlue);
  // White leaves a picture's own colours as they are.
  EXPECT_EQ(driver->Get("profile_coins_tile").Find("icon")->Tint(), kWhite);
}

TEST_F(Hub, SigningInFromTheFriendsPanelOpensAnAccountThatOwnsNothingOfTheGuests) {
  OpenLobby();
  // A reference into the stock, so the price type read below follows the purchase and then the
  // change of account.
  const ShopItem& frame = ShopStock::Instance()->FrameItems().at(1);
  ShopStock::Instance()->Buy(frame, {});
  Press("friends");
  ASSERT_EQ(frame.priceType, PriceType::OWNED);
  Press("friends_sign_in");
  Use<SignInClient>().Submit("Mira", "a long password", {});
  driver->Until(10, "Mira");
  EXPECT_TRUE(driver->Shows("No friends to show"));
  EXPECT_EQ(frame.priceType, PriceType::PRICE);
  EXPECT_FALSE(driver->Shows("sign_in"));
  // The face of a player who has chosen none.
  EXPECT_EQ(ArtIn("profile", "picture"), "avatars/6");
}

TEST_F(Hub, APurchaseIsPaidOnceEvenIfBuyIsPressedTwiceAndTheShopIsGone) {
  OpenLobby();
  const int before = driver->Coins();
  Press("shop");
  Press("avatar_13");
  auto& buy = dynamic_cast<Button&>(driver->Get("buy"));
  // Both clicks fall in the same frame, before an answer can arrive, and the panel is gone when it
  // does. The purchase must still reach the balance, once, at 500 coins.
  buy.Click();
  buy.Click();
  driver->Get("shop_panel").Destroy();
  driver->Wait(0.5);
  EXPECT_FALSE(driver->Shows("get wrong"));
  EXPECT_EQ(driver->Coins(), before - 500);
  EXPECT_EQ(OnServer(backend::kCoins), before - 500);
}

TEST_F(Hub, ARefusedPurchaseCostsNothing) {
  OpenLobby();
  const int before = driver->Coins();
  Press("shop");
  Press("avatar_13");
  // The link is cut before the tap, so the purchase never reaches the server. The refusal must
  // leave the item on sale, as the later press on buy shows.
  driver->SetOnline(false);
  driver->Tap("buy");
  driver->Until(3, "Something get wrong");
  EXPECT_EQ(driver->Coins(), before);
  driver->SetOnline(true);
  ASSERT_TRUE(driver->WaitUntil(10, [&] { return Use<BackendClient>().IsOnline(); }));
  Press("buy");
  EXPECT_EQ(driver->Coins(), before - 500);
}

TEST_F(Hub, APurchaseCutOffFromItsAnswerIsMadeAndPaidOnce) {
  OpenLobby();
  const int before = driver->Coins();
  Press("shop");
  Press("avatar_13");
  // The server has the purchase before this frame's end, and its answer finds no link.
  driver->Tap("buy");
  driver->SetOnline(false);
  driver->Wait(3);
  EXPECT_FALSE(driver->Shows("Something get wrong"));
  // The server has taken the coins by now, but the lobby keeps the old balance until it hears so.
  EXPECT_EQ(driver->Coins(), before);
  driver->SetOnline(true);
  driver->Until(10, "Equiped");
  // Gives a second charge time to show itself, should the purchase be sent again once the link is
  // back.
  driver->Wait(2);
  EXPECT_EQ(driver->Coins(), before - 500);
  EXPECT_EQ(OnServer(backend::kCoins), before - 500);
  EXPECT_THAT(Ask(backend::GetInventory{}).itemIds, testing::ElementsAre("avatar_13"));
}

TEST_F(Hub, TheShopShowsTheStoresPricesToAPlayerWhoOwnsNothing) {
  OpenLobby();
  Catalogue outdated = LoadCatalogue().value();
  // Only this copy has the price of 1. The shop must show the store's 1000 instead.
  outdated.frames.at(1).price = 1;
  ShopStock::Instance()->node.AddComponent<ShopStock>(outdated);
  Press("shop");
  Press("frames_tab");
  EXPECT_TRUE(driver->Shows("Coin : 1000"));
}

TEST_F(Hub, ItemsThatCoinsCannotBuySayWhatTheyTake) {
  Node& root = StartScratch();
  const ShopView view = BuildShopView(root);
  const std::tuple<PriceType, const char*, const char*, bool> cases[] = {
      {PriceType::ADD, "WATCH AD : 3", "USE FRAME", true},
      {PriceType::LEVEL, "FRAME ENABLE AFTER : 9 LEVEL", "USE FRAME", false},
      {PriceType::FREE, "FRAME OWNED", "Equip", false}};
  for (const auto& [type, terms, action, pressable] : cases) {
    // Each item carries both numbers, so a preview that took the level for the advert count would
    // show 9 in place of 3.
    const ShopItem item{.itemId = "item", .priceType = type, .levelNo = 9, .adNo = 3};
    auto& tile = root.AddChild<ShopItemUI>("item", {}, item, ShopItemKind::kFrame);
    PreviewItem(view.preview, tile);
    EXPECT_EQ(view.preview.PreviewItemPriceText.Text(), terms);
    EXPECT_EQ(view.preview.PreviewBuyBtn.label.Text(), action);
    EXPECT_EQ(view.preview.PreviewBuyBtn.IsInteractable(), pressable);
    tile.Destroy();
  }
}

TEST_F(Hub, ALastSeenRowReadsTheLongCodeAndGoesWithoutOne) {
  Node& root = StartScratch();
  const auto statusFor = [&](const std::string& code) {
    auto& row = root.AddChild<FriendsMockScript>("row");
    // Must be set before SetPlayerInfo, which measures the age of the code against it.
    row.ServerTime = backend::ToUnixTime(ManualClock::kDefaultStart);
    row.SetPlayerInfo({.contactEmails = {code + "@players.invalid"}});
    // A row that cannot read its code removes itself, so its label is read only while it is alive.
    return row.IsAlive() ? row.PlayerActivityStatus.Text() : "gone";
  };
  // The code holds year, month, day, hour, minute and, last, an activity. With the clock at noon,
  // 0 falls back to the age: 11:58 gives 2 minutes, and 09:30 is cut from two and a half hours to
  // 2. A full day gives no number.
  EXPECT_EQ(statusFor("3|2030|01|15|11|59|4"), "Practicing Hazari");
  EXPECT_EQ(statusFor("3|2030|01|15|11|59|9"), "Unavailable");
  EXPECT_EQ(statusFor("3|2030|01|15|11|58|0"), "2 Minutes Ago");
  EXPECT_EQ(statusFor("3|2030|01|15|09|30|0"), "2 Hours Ago");
  EXPECT_EQ(statusFor("3|2030|01|14|12|00|0"), "A While Ago");
  EXPECT_EQ(statusFor("3|3|"), "gone");
}

}  // namespace
}  // namespace orlimar
