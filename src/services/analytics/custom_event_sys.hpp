/*
 * Offers static functions that each build one event from their arguments and send it at once, so
 * no object is needed. Some take the event's name from the caller, and others choose it from the
 * constants by a flag or by the running game.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace orlimar {

// Builds the match, round, session and leaderboard events. Lists of cards and scores are by seat.
struct CustomEventSys {
  // These strings are sent as they stand, so changing one makes the service see a new event.
  struct EventNames {
    static constexpr char Hazari_Match_Start[] = "hazari_match_start";
    static constexpr char Hazari_Match_Complete[] = "hazari_match_complete";
    static constexpr char Hazari_Round_Start[] = "hazari_round_start";
    static constexpr char Hazari_Round_Complete[] = "hazari_round_complete";
    static constexpr char Hazari_Session_Time[] = "hazari_session_time";
    static constexpr char Ninecard_Match_Start[] = "ninecard_match_start";
    static constexpr char Ninecard_Match_Complete[] = "ninecard_match_complete";
    static constexpr char Ninecard_Lead_Start[] = "ninecard_lead_start";
    static constexpr char Ninecard_Lead_Complete[] = "ninecard_lead_complete";
    static constexpr char Ninecard_Session_Time[] = "ninecard_session_time";
    static constexpr char Hazari_Resume[] = "hazari_resume";
    static constexpr char Hazari_Restart[] = "hazari_restart";
    static constexpr char Leaderboard_Visit[] = "leaderboard_visit";
  };

  using Text = const std::string&;

  // The flag sets how many hands are sent at most: four for Hazari, three otherwise.
  static void DistributedCardEvent(Text eventName, int matchId, const std::vector<std::string>& playersRecevingCards,
                                   Text playerPlayedCard, bool hazari);
  static void FacebookLoginButtonEvent(Text eventName);
  static void LeaderBoardEvent(int playerPosition, Text byDefaultLeaderboard, Text clicklLeaderboardButton);
  static void SendingPlayerTotalCoinAndGameCost(Text eventName, int totalCoin, int gameCost);
  static void EmoteClickEvent(int emoteNo, int matchId);
  static void PlayerScoreEvent(int matchId, const std::map<int, int>& scores);
  // The number of arguments picks the overload. An int as the second of two arguments turns into
  // the flag, so ("90", 1) reports a Hazari session lasting "90".
  static void SessionTimeEvent(Text sessionTime, bool hazariGame);
  static void SessionTimeEvent(Text matchId, int sessionTime, Text gameMode);
  static void XpEvent(int xpCount, bool hazariGame);
  // Unlike the two below, this sends an event whichever game is running.
  static void MatchStartEvent(Text matchId, Text gameMode, int totalCoin, int matchCoin, int xpCount);

  // These two send nothing unless the running game profile is Hazari.
  static void MatchCompleteEvent(Text matchId, int totalCoin, Text status, const std::vector<int>& playersFinalScore,
                                 int playerFinalPosition, int xpCount, Text gameMode);
  static void RoundStartEvent(Text matchId, int roundCount, const std::vector<std::string>& playersCardInText,
                              Text playerPlayingCards, Text gameMode);
};

}  // namespace orlimar
