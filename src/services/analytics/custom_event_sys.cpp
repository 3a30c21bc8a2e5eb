/*
 * Turns matches, rounds, scores and clicks into named events with parameters and passes them to
 * the free LogEvent functions. It keeps no state. Events with a parameter list reach the analytics
 * service alone, while the login button event, a bare name, also goes to the app-event log.
 * Whether an event counts as Hazari or Nine Card comes from a flag of the caller in some functions
 * and from the current game profile in others.
 */
#include "services/analytics/custom_event_sys.hpp"

#include <fmt/core.h>

#include <array>

#include "services/analytics/analytics_manager.hpp"
#include "services/profiles/game_profiles.hpp"

namespace orlimar {
namespace {

constexpr std::size_t kHazariSeats = 4;
constexpr std::size_t kNineCardSeats = 3;

// Having no current profile counts as not Hazari. The profile system itself must already exist
// when this is called.
bool IsHazariRunning() {
  const GameProfile* profile = GameProfileSystem::Instance()->GetCurrentGameProfile();
  return profile && profile->gameType == GameType::HAZARI;
}

// Adds one parameter per seat and then the played cards. The smaller of the two counts wins: four
// hands with three seats send three, and two hands with four seats send two. The seat count must
// not exceed the four keys.
void AppendCards(ParamPairs& params, const std::vector<std::string>& hands, std::size_t seats,
                 const std::string& played) {
  // The keys alternate between Card and Cards, so they cannot be built from the seat number alone.
  static constexpr std::array kKeys{"player0Card", "player1Cards", "player2Card", "player3Cards"};
  for (std::size_t seat = 0; seat < std::min(seats, hands.size()); ++seat) params.push_back({kKeys[seat], hands[seat]});
  params.push_back({"playerPlayingCard", played});
}

}  // namespace

void CustomEventSys::DistributedCardEvent(Text eventName, int matchId,
                                          const std::vector<std::string>& playersRecevingCards, Text playerPlayedCard,
                                          bool hazari) {
  ParamPairs params{{"matchId", std::to_string(matchId)}};
  AppendCards(params, playersRecevingCards, hazari ? kHazariSeats : kNineCardSeats, playerPlayedCard);
  LogEvent(eventName, params);
}

void CustomEventSys::FacebookLoginButtonEvent(Text eventName) { LogEvent(eventName); }

void CustomEventSys::LeaderBoardEvent(int playerPosition, Text byDefaultLeaderboard, Text clicklLeaderboardButton) {
  LogEvent(EventNames::Leaderboard_Visit, {{"global_position", playerPosition},
                                           {"default_leaderboard", byDefaultLeaderboard},
                                           {"click_leaderboard_button", clicklLeaderboardButton}});
}

// Both amounts go out as text, whereas MatchStartEvent sends its coins as whole numbers.
void CustomEventSys::SendingPlayerTotalCoinAndGameCost(Text eventName, int totalCoin, int gameCost) {
  LogEvent(eventName, {{"total_coin", std::to_string(totalCoin)}, {"match_start_coin", std::to_string(gameCost)}});
}

void CustomEventSys::EmoteClickEvent(int emoteNo, int matchId) {
  LogEvent("emote_click", {{"type", std::to_string(emoteNo)}, {"matchId", std::to_string(matchId)}});
}

void CustomEventSys::PlayerScoreEvent(int matchId, const std::map<int, int>& scores) {
  ParamPairs params{{"matchId", std::to_string(matchId)}};
  // The number in the key is the map's own key, not a running count: {0: 120, 2: 95} sends
  // player0Score and player2Score, in rising order.
  for (const auto& [seat, score] : scores) params.push_back({fmt::format("player{}Score", seat), score});
  LogEvent("player_scores", params);
}

void CustomEventSys::SessionTimeEvent(Text sessionTime, bool hazariGame) {
  LogEvent(hazariGame ? EventNames::Hazari_Session_Time : EventNames::Ninecard_Session_Time,
           {{"sessionTime", sessionTime}});
}

// This overload always reports a Hazari session and sends the time as a number; the other one
// sends it as text.
void CustomEventSys::SessionTimeEvent(Text matchId, int sessionTime, Text gameMode) {
  LogEvent(EventNames::Hazari_Session_Time, {{"matchId", matchId}, {"mode", gameMode}, {"sessionTime", sessionTime}});
}

// The names are those of the match-complete events, so hazari_match_complete can arrive from here
// with xpCount alone, as text, and from MatchCompleteEvent with the full set.
void CustomEventSys::XpEvent(int xpCount, bool hazariGame) {
  LogEvent(hazariGame ? EventNames::Hazari_Match_Complete : EventNames::Ninecard_Match_Complete,
           {{"xpCount", std::to_string(xpCount)}});
}

void CustomEventSys::MatchStartEvent(Text matchId, Text gameMode, int totalCoin, int matchCoin, int xpCount) {
  // Without a current profile this sends the Nine Card name, while MatchCompleteEvent and
  // RoundStartEvent send nothing.
  LogEvent(IsHazariRunning() ? EventNames::Hazari_Match_Start : EventNames::Ninecard_Match_Start,
           {{"matchId", matchId},
            {"mode", gameMode},
            {"totalCoin", totalCoin},
            {"matchCoin", matchCoin},
            {"xpCount", xpCount}});
}

void CustomEventSys::MatchCompleteEvent(Text matchId, int totalCoin, Text status,
                                        const std::vector<int>& playersFinalScore, int playerFinalPosition, int xpCount,
                                        Text gameMode) {
  if (!IsHazariRunning()) return;
  ParamPairs params{{"matchId", matchId}, {"mode", gameMode}, {"totalCoin", totalCoin}, {"xpCount", xpCount}};
  // Players are numbered from 1 in list order, unlike the card keys, which start at 0. Scores of
  // 300 and 250 become player1Point and player2Point.
  for (int player = 1; const int score : playersFinalScore) {
    params.push_back({fmt::format("player{}Point", player++), score});
  }
  params.push_back({"player1Position", playerFinalPosition});
  params.push_back({"status", status});
  LogEvent(EventNames::Hazari_Match_Complete, params);
}

void CustomEventSys::RoundStartEvent(Text matchId, int roundCount, const std::vector<std::string>& playersCardInText,
                                     Text playerPlayingCards, Text gameMode) {
  if (!IsHazariRunning()) return;
  ParamPairs params{{"matchId", matchId}, {"mode", gameMode}, {"roundCount", roundCount}};
  // The Hazari seat count can be fixed here because the check above has already turned other games
  // away.
  AppendCards(params, playersCardInText, kHazariSeats, playerPlayingCards);
  LogEvent(EventNames::Hazari_Round_Start, params);
}

}  // namespace orlimar
