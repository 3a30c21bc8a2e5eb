/*
 * Tests the turn order, saving and event log of a match, with small subclasses in place of a real
 * game's rules. A seat plays within the call that asks it, and the round and the scoreboard report
 * at once, so StartGame runs a whole game before it returns and Play needs no waiting. Deal builds
 * the parts from the round up to the GameManager, and a test then looks at the lead order, the
 * starters, the records or the logged events.
 */
#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "kit/match/game_manager.hpp"
#include "services/profiles/game_profiles.hpp"
#include "support/kit_fixture.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;

// A match of three seats and four games. Each game has two leads, and the seat that plays last wins a lead.
constexpr int kSeats = 3, kGames = 4, kLeads = 2;

class QuickSeat : public Player {
 public:
  using Player::Player;

 private:
  void OnCardsSet() override {}
  void GetPlayingCards(const std::vector<RoundData>&, const RoundData&, CardsCallback played) override {
    played(distributedCards);
  }
};

class QuickSeats : public PlayerPool {
 public:
  using PlayerPool::PlayerPool;
  void InitAllPlayers() override {
    for (int seat = 0; seat < kSeats; ++seat) AddPlayer<QuickSeat>(PlayerType::AI, {});
  }
};

class QuickRound : public Round {
 public:
  using Round::Round;
  std::string order;

 private:
  int GetWinnerPlayerIndex() override { return currentRoundData.playOrder.back(); }
  void TakeAwayPlayedCards() override {
    for (int seat : currentRoundData.playOrder) order += std::to_string(seat);
    order += ' ';
    ReportRound();
  }
};

class QuickGame : public Game {
 public:
  using Game::DismissGame;
  using Game::Game;
  std::vector<int> starters;

 private:
  void DistributeCards() override {
    starters.push_back(gameStarterIndex);
    for (Player* seat : players) seat->SetCards({ShuffledCards()[seat->indexInPlayerPool]});
  }
  bool ProceedToNextRound() override { return previousRoundData.size() < kLeads; }
  std::map<int, int> CalculateScore(const std::vector<RoundData>& leads) override {
    return {{leads.back().winnerPlayerIndex, 10}};
  }
  void ShowScoreboard(Callback done) override { done(); }
};

class QuickMatch : public GameController {
 public:
  using GameController::GameController;

 private:
  bool ProceedToNextGame() override { return gameDatas.size() < kGames; }
  void FinalScoreCalculation() override {}
};

class Match : public KitTest {
 protected:
  // A profile is put in place before the match is built, by choosing its game type and then
  // overwriting the chosen profile. Without one, whatever an earlier Deal set would stay, so a
  // case with no profile has to come first. The events of the setup are cleared at the end.
  void Deal(std::optional<GameProfile> profile = {}) {
    if (profile) {
      GameProfileSystem::Instance()->SetCurrentProfile(profile->gameType, TableType::OFFLINE);
      *GameProfileSystem::Instance()->GetCurrentGameProfile() = *profile;
    }
    round = root->AddComponent<QuickRound>();
    game = root->AddComponent<QuickGame>(*round);
    match = root->AddComponent<QuickMatch>(*game, "quick");
    root->AddComponent<GameManager>(std::make_unique<Deck>(root->GetRandom()), root->AddComponent<QuickSeats>(), *match,
                                    "q");
    driver->RunFrame();
    events.clear();
  }
  void Play(int games) {
    while (games-- > 0) game->StartGame();
  }
  bool IsSaved() const { return std::filesystem::exists(match->SessionDataLocation()); }

  Handle<QuickRound> round;
  Handle<QuickGame> game;
  Handle<QuickMatch> match;
};

TEST_F(Match, TheWinnerLeadsNextAndTheDealGoesRound) {
  Deal();
  Play(2);
  // Game 1 starts with seat 0: 012 is won by 2, who leads 201, won by 1. Game 2 starts with the
  // next seat: 120 is won by 0, who leads 012.
  EXPECT_EQ(round->order, "012 201 120 012 ");
  game->DismissGame();
  driver->Wait(1.1);
  Play(2);
  // Play starts four games and the list has five starters, as one more deal comes after the
  // dismissal. Four games are on record.
  EXPECT_THAT(game->starters, ElementsAre(0, 1, 2, 2, 0));
  EXPECT_EQ(match->gameDatas.size(), kGames);
}

TEST_F(Match, OnlyAPaidHazariMatchIsSavedAndOnlyAFreeTableCountsAsPractice) {
  struct Case {
    std::optional<GameProfile> profile;
    bool saved;
    std::string prefix;
  };
  for (const Case& table : {Case{std::nullopt, false, "q"}, Case{GameProfile{.entryCost = 250}, true, "q"},
                            Case{GameProfile{}, false, "q_practice"},
                            Case{GameProfile{.gameType = GameType::NINE_CARD, .perHandCost = 10}, false, "q"},
                            Case{GameProfile{.gameType = GameType::NINE_CARD}, false, "q_practice"}}) {
    Deal(table.profile);
    Play(kGames - 1);
    // After three of the four games the match with an entry cost has its file, and the end of the
    // fourth deletes it.
    EXPECT_EQ(IsSaved(), table.saved);
    events.clear();
    Play(1);
    EXPECT_FALSE(IsSaved());
    EXPECT_THAT(events, ElementsAre(table.prefix + "_lead_complete", table.prefix + "_match_complete",
                                    table.prefix + "_game_end"));
  }
}

TEST_F(Match, TheRecordReadsBackADamagedOneIsIgnoredAndARestartDeletesIt) {
  Deal(GameProfile{.entryCost = 250});
  Play(2);
  // Empties gameDatas, so that what is compared below must have come from the file.
  const std::vector<GameData> played = std::exchange(match->gameDatas, {});
  ASSERT_TRUE(match->LoadGameData());
  EXPECT_EQ(match->gameDatas, played);

  const auto& file = match->SessionDataLocation();
  const std::string whole = *ReadFile(file);
  // The last has a seat whose number is no integer that a seat can have.
  const nlohmann::ordered_json game = {{"scoreOfAllPlayers", {{5e16, 1}}},
                                       {"extraDataOfAllPlayers", nullptr},
                                       {"nameOfAllPlayers", nlohmann::ordered_json::array()},
                                       {"imageOfAllPlayers", nlohmann::ordered_json::array()}};
  const std::vector<std::uint8_t> farSeat = nlohmann::ordered_json::to_cbor(nlohmann::ordered_json::array({game}));
  // A record cut after 9 bytes, one byte a million times over, and CBOR that is well formed but
  // holds the seat 5e16.
  for (const std::string& damaged :
       {whole.substr(0, 9), std::string(1'000'000, '\x81'), std::string(farSeat.begin(), farSeat.end())}) {
    // A false result means that the damaged record was written. The failed load must then leave
    // gameDatas as it was, without half a record.
    ASSERT_FALSE(WriteFileSafely(file, damaged));
    EXPECT_FALSE(match->LoadGameData());
    EXPECT_EQ(match->gameDatas, played);
  }

  GameManager::Instance()->Restart();
  EXPECT_FALSE(IsSaved());
  EXPECT_EQ(events.back(), "q_match_restart");
}

}  // namespace
}  // namespace orlimar
