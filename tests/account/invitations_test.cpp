/*
 * Follows invitations from the push that carries them to the match-making scene, and private
 * tables from the panel to the same scene. The fixture logs the app in with only the table panels
 * in its scene, and makes its player and a second one friends in both directions. The tests let
 * that player invite, or tap through the panels themselves, and then read what the session holds.
 */
#include "account/account_fixture.hpp"
#include "account/invitations/invitation_receiver.hpp"
#include "account/invitations/private_table.hpp"
#include "account/invitations/table_cost_panel.hpp"
#include "services/profiles/environment_profiles.hpp"
#include "services/profiles/game_profiles.hpp"
#include "services/scenes/scene_names.hpp"

namespace orlimar {
namespace {

using namespace backend;

class Invitations : public AccountTest {
 protected:
  void SetUp() override {
    // An empty scene under the real name, so a test can see that the app went there without
    // starting a match.
    GetStage().scenes.Register(scene::kMatchMaking, [](Node&) {});
    StartLoggedIn(AddTablePanels);
    Ask(Other(), SetDisplayName{"KARIM"});
    Ask(Other(), AddFriend{Client().PlayerId()});
    Ask(Client(), AddFriend{Other().PlayerId()});
  }

  void BeInvited(int gameType, int cost) {
    Ask(Other(),
        InvitationRequest{Other().PlayerId(), Client().PlayerId(), FormatTime(0), cost, gameType, "1", "4321"});
    // Gives the push time to arrive and the panel time to open.
    Settle();
  }

  void Tap(std::initializer_list<const char*> buttons) {
    // Waits up to a second for each button, since one tap may open the panel that holds the next.
    for (const char* button : buttons) driver->TapWhenReady(1, button);
    Settle();
  }
};

TEST(InvitationPush, IsDroppedUnlessEveryNumberIsSound) {
  const TextMap sound{{"GROUP_ID", "P1"}, {"FourDigitRandomNumber", "1234"}, {"CoinAmount", "50"}, {"GameType", "1"}};
  EXPECT_TRUE(ReadInvitation(sound));
  for (const auto& [key, value] : {std::pair{"GROUP_ID", " "},
                                   {"FourDigitRandomNumber", "12x"},
                                   {"CoinAmount", "0"},
                                   {"CoinAmount", "99999999999"},
                                   {"GameType", "poker"}}) {
    // A fresh copy each time, so exactly one field is bad: a blank group, a number with a letter
    // in it, a cost of zero, a cost too large for a 32-bit int, or a game type that is no number.
    TextMap push = sound;
    push[key] = value;
    EXPECT_FALSE(ReadInvitation(push)) << key << " " << value;
  }
}

TEST_F(Invitations, AcceptingAtATableNeedsTheCoinsButNoLobby) {
  BeInvited(1, 50);
  EXPECT_EQ(driver->TextOf("sender"), "KARIM");
  EXPECT_EQ(driver->TextOf("game"), "Nine Card Multiplayer On");
  EXPECT_EQ(driver->TextOf("cost"), "50 TABLE");
  // One coin short of the cost of 50. The refusal leaves the invitation open, so the same button
  // works again once the wallet holds exactly 50.
  driver->SetCoins(49);
  Tap({"accept_invitation"});
  EXPECT_TRUE(driver->Shows("Not enough coin!!!"));

  driver->SetCoins(50);
  Tap({"accept_invitation"});
  driver->Until(5, scene::kMatchMaking);
  EXPECT_FALSE(Session().IsRandomMatchMaking);
  // The table is known by the inviter's id and the invitation's number, checked here as one
  // string.
  EXPECT_EQ(Session().MyGroupID + Session().FourDigitRandomNumber, Other().PlayerId() + "4321");
  const GameProfile& table = *GameProfileSystem::Instance()->GetCurrentGameProfile();
  EXPECT_EQ(table.gameType, GameType::NINE_CARD);
  EXPECT_EQ(table.perHandCost, 50);
  EXPECT_EQ(EnvironmentProfileSystem::Instance()->GetCurrentEnvironmentProfile()->NineCardGameCost, 50);
}

TEST_F(Invitations, OneIsShownAtATimeAndAWithdrawnOneLeadsNowhere) {
  BeInvited(0, 250);
  // Arrives while the first is on show and does not replace it. It isn't kept for later either:
  // after the first is ignored, the panel shows the next to arrive, at 1000.
  BeInvited(0, 500);
  EXPECT_EQ(driver->TextOf("cost"), "250 TABLE");
  Tap({"ignore_invitation"});
  BeInvited(0, 1000);
  EXPECT_EQ(driver->TextOf("cost"), "1000 TABLE");

  Ask(Client(), ResetInvitation{});
  Tap({"accept_invitation"});
  // Time for a wrong change of scene to happen before the scene is checked.
  driver->Wait(2);
  EXPECT_FALSE(driver->Shows("invitation"));
  EXPECT_EQ(driver->Scene(), kScratchScene);
}

TEST_F(Invitations, AChallengeCarriesTheChoiceEvenAfterThePanelOfferedToCreate) {
  TextMap push;
  const Subscription listener = Other().pushReceived.Subscribe([&](const TextMap& data) { push = data; });
  Ask(Other(), RegisterPush{Other().PushToken(), false});
  // Opened to create and closed first, so that a create button left over from that would show up
  // in the challenge below.
  SetTableCoinScript::Instance()->OpenToCreate();
  Tap({"close"});
  SetTableCoinScript::Instance()->OpenToChallenge(Other().PlayerId(), "KARIM");
  Tap({"cost_up", "choose_nine_card", "cost_down", "cost_up", "cost_up"});
  EXPECT_FALSE(driver->Shows("create_table"));
  Tap({"send_challenge"});
  driver->Until(5, scene::kMatchMaking);
  // Compares the whole map, so a missing or an extra key fails too. The number is chosen anew for
  // the challenge and is therefore read from the session.
  EXPECT_EQ(push, (TextMap{{"GROUP_ID", Client().PlayerId()},
                           {"GAME REQUEST", Client().PlayerId()},
                           {"FourDigitRandomNumber", Session().FourDigitRandomNumber},
                           {"CoinAmount", "50"},
                           {"GameType", "1"}}));
  EXPECT_FALSE(Session().IsRandomMatchMaking);
}

TEST_F(Invitations, APrivateTableIsCreatedOnlyAtACostThatCanBePaid) {
  PrivateTable::Instance()->Show();
  // Three steps up reach a cost that the wallet can't cover; one step down gives 1000, which it
  // can.
  Tap({"private_create", "cost_up", "cost_up", "cost_up", "create_table"});
  EXPECT_TRUE(driver->Shows("Not enough balance !!"));
  Tap({"cost_down", "create_table"});
  driver->Until(5, scene::kMatchMaking);
  // IsRandomMatchMaking is true for a table created here, though false after an invitation or a
  // challenge.
  EXPECT_TRUE(Session().IsPrivateTable && Session().IsCreateTable && Session().IsRandomMatchMaking);
  EXPECT_EQ(Session().TableAmount, 1000);
}

TEST_F(Invitations, ACodeHasSixCharactersAndIsPastedFromTheEndOfASharedText) {
  PrivateTable::Instance()->Show();
  Tap({"private_join"});
  driver->Type("ABCDE");
  Tap({"enter_code"});
  EXPECT_TRUE(driver->Shows("Invalid id"));
  // The code is in lower case with a line break after it. Pasting has to skip the break, take the
  // last six characters in upper case and replace the rejected ABCDE, which gives K7M2QX.
  Use<Device>().SetClipboard("Come and play at my table: k7m2qx\n");
  Tap({"paste_code", "enter_code"});
  driver->Until(5, scene::kMatchMaking);
  EXPECT_EQ(Session().RoomId, "K7M2QX");
  EXPECT_TRUE(Session().IsPrivateTable && !Session().IsCreateTable);
}

}  // namespace
}  // namespace orlimar
