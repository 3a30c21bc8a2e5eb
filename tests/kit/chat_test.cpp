/*
 * Tests the way of a chat message from an emoji panel or a seat through ChatManager to the seats'
 * bubbles. ChattySeats seats ChattySeat players, who write what they show into one shared string
 * as seat number and message, so that a test can check who spoke and in what order. The last tests
 * drive the bubbles and EmojiVisual directly, with nobody seated.
 */
#include <set>

#include "kit/chat/chat_manager.hpp"
#include "kit/chat/emoji_panel.hpp"
#include "kit/chat/emoji_visual.hpp"
#include "kit/table/table_menu.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

class ChattySeat : public Player, public IPlayerChat {
 public:
  ChattySeat(Node& node, std::string& said) : Player(node), said(said), bubbles(AddChatVisual(node, {0, 0})) {}

  std::string GetReaction(const std::string&) override { return kLaugh; }
  // The note is made before the bubble plays, so the text holds even a message that is
  // interrupted. The callback goes on to the bubble and is not called here.
  void ShowChatMessageInUI(const std::string& message, std::function<void()> callback) override {
    said += std::to_string(indexInPlayerPool) + message + " ";
    bubbles.PlayMessageAnimation(message, callback);
  }

 private:
  void OnCardsSet() override {}
  void GetPlayingCards(const std::vector<RoundData>&, const RoundData&, CardsCallback) override {}

  std::string& said;
  ChatVisual& bubbles;
};

class ChattySeats : public PlayerPool {
 public:
  using PlayerPool::PlayerPool;
  void InitAllPlayers() override {
    // The person comes first and so has seat 0; the bots have 1 and up.
    AddPlayer<ChattySeat>(PlayerType::CLIENT, {}, said);
    for (int i = 0; i < botCount; ++i) AddPlayer<ChattySeat>(PlayerType::AI, {}, said);
  }

  int botCount = 0;
  std::string said;
};

class ChatTest : public AppTest {
 protected:
  void Seat(int botCount) {
    seats.botCount = botCount;
    seats.InitAllPlayers();
  }

  Node& root = StartScratch();
  ChattySeats& seats = root.AddComponent<ChattySeats>();
  // Members are built in the order they are declared: the manager needs the pool, which stays
  // empty until Seat fills it.
  ChatManager& chat = root.AddComponent<ChatManager>(seats);
};

TEST_F(ChatTest, AFaceOnThePanelIsShownWithItsSoundAndAnswered) {
  Seat(1);
  std::vector<std::string> sounds;
  Use<Audio>().played.Connect(root, [&](const PlayedSound& sound) { sounds.emplace_back(sound.clip); });
  AddEmojiPanel(root, At(300, 200)).ShowPanel();
  driver->Wait(0.2);
  driver->Tap("emoji_wink");
  driver->Wait(0.3);
  EXPECT_TRUE(driver->Shows("bubble_wink"));
  EXPECT_FALSE(driver->Shows("emoji_panel"));
  driver->Wait(3);
  EXPECT_EQ(seats.said, "0Wink 1Laugh ");
  EXPECT_THAT(sounds, testing::IsSupersetOf({"wink", "laugh"}));
  EXPECT_FALSE(driver->Shows("bubble_wink") || driver->Shows("bubble_laugh"));
}

TEST_F(ChatTest, TheTablesPanelClosesOnATapBesideItAndOnTheBackKey) {
  Seat(1);
  AddEmojiButton(AddTableMenu(root).corners, [](const std::string&) {});
  for (const bool byKey : {false, true}) {
    driver->Tap("emoji");
    driver->Wait(0.3);
    ASSERT_TRUE(driver->CanTap("emoji_wink"));
    if (byKey) {
      driver->PressKey(Key::kEscape);
    } else {
      driver->Tap(Vec2(0, 0));
    }
    driver->Wait(0.3);
    EXPECT_FALSE(driver->Shows("emoji_panel"));
    // The key must not reach the table menu as well, which would ask about leaving.
    EXPECT_FALSE(driver->Shows("confirmation_panel"));
  }
}

TEST_F(ChatTest, OnlyThePersonMayInterruptAndThePreferredSeatAnswers) {
  Seat(4);
  chat.reactionChance = 1;
  EXPECT_TRUE(chat.TrytoBroadcastMessage(1, kCry));
  // Bot 2 is refused while bot 1 speaks. Seat 0 gets through, and bot 1 goes without an answer:
  // the text has no reply between 1Cry and 0Angry.
  EXPECT_FALSE(chat.TrytoBroadcastMessage(2, kCry));
  EXPECT_TRUE(chat.TrytoBroadcastMessage(0, kAngry, seats.GetPlayers()[3]));
  driver->Wait(3);
  EXPECT_EQ(seats.said, "1Cry 0Angry 3Laugh ");
}

TEST_F(ChatTest, AnUnknownMessageWithNobodyToAnswerStillEndsTheExchange) {
  Seat(1);
  chat.reactionChance = 0;
  EXPECT_TRUE(chat.TrytoBroadcastMessage(1, "Hello"));
  driver->Wait(1.5);
  EXPECT_EQ(seats.said, "1Hello ");
  // This would be refused if the exchange of Hello were still open.
  EXPECT_TRUE(chat.TrytoBroadcastMessage(1, kCry));
}

TEST_F(ChatTest, ANewBubbleReplacesTheOldAndRestartsTheWait) {
  ChatVisual& bubbles = AddChatVisual(root, {0, 0});
  bubbles.PlayMessageAnimation(kAngry);
  driver->Wait(1.1);
  bubbles.PlayMessageAnimation(kAngry);
  // This is 2 s after the first bubble but 0.9 s after the second, so the wait must count from the
  // second.
  driver->Wait(0.9);
  EXPECT_FLOAT_EQ(driver->Get("bubble_angry").Scale().x, 1);
  bubbles.PlayMessageAnimation(kCry);
  EXPECT_FALSE(driver->Shows("bubble_angry"));
}

TEST_F(ChatTest, WinnersGloatAndOnlyOthersSulk) {
  ChatVisual& person = AddChatVisual(root, {0, 0});
  ChatVisual& first = AddChatVisual(root, {100, 0});
  ChatVisual& second = AddChatVisual(root, {200, 0});
  const auto reactionsTo = [&](int winner, const std::vector<ChatVisual*>& bots) {
    EmojiVisual& table = root.AddComponent<EmojiVisual>(person, bots);
    std::set<std::string> seen;
    for (int step = 0; step < 200; ++step) {
      // Asks 100 times, 1.2 s apart, since one asking need not bring out both faces of a bot.
      if (step % 2 == 0) table.AiWinningReaction(winner);
      driver->Wait(0.6);
      for (ChatVisual* bot : bots) {
        for (Node* bubble : bot->node.Children()) {
          if (bubble->IsActive()) seen.insert((bot == &first ? "1 " : "2 ") + bubble->Name());
        }
      }
    }
    return seen;
  };
  EXPECT_THAT(reactionsTo(0, {&first, &second}), testing::IsEmpty());
  EXPECT_THAT(reactionsTo(1, {&first}), testing::IsEmpty());
  // Seat 0 is the person, so winner 2 is the second bot. The set is sorted, which fixes the order
  // here.
  EXPECT_THAT(reactionsTo(2, {&first, &second}),
              testing::ElementsAre("1 bubble_angry", "1 bubble_cry", "2 bubble_laugh", "2 bubble_wink"));
}

}  // namespace
}  // namespace orlimar
