/*
 * Holds the names of the analytics events as compile-time constants, together with the call that
 * sends one. A name with a leading underscore is a suffix: LogMatchEvent puts the table's prefix
 * before it, while LogEvents sends the text just as it is given.
 */
#pragma once

#include <string>

namespace orlimar {

// Those that begin with an underscore go after the table's analytics prefix.
namespace AnalyticsEventNames {
// The controller sends this once for each recorded game, not for each RoundData.
inline constexpr const char* LEAD_COMPLETE = "_lead_complete";
inline constexpr const char* MATCH_START = "_match_start";
inline constexpr const char* MATCH_COMPLETE = "_match_complete";
inline constexpr const char* MATCH_RESTART = "_match_restart";
inline constexpr const char* MATCH_RESUME = "_match_resume";
inline constexpr const char* MATCH_WIN = "_match_win";
inline constexpr const char* MATCH_LOSE = "_match_lose";
inline constexpr const char* MATCH_SCORE = "_match_score";
// The practice names mirror the plain ones, and the sender has to choose between the two.
inline constexpr const char* PRACTICE_LEAD_COMPLETE = "_practice_lead_complete";
inline constexpr const char* PRACTICE_MATCH_START = "_practice_match_start";
inline constexpr const char* PRACTICE_MATCH_COMPLETE = "_practice_match_complete";
inline constexpr const char* PRACTICE_MATCH_RESTART = "_practice_match_restart";
inline constexpr const char* PRACTICE_MATCH_WIN = "_practice_match_win";
inline constexpr const char* PRACTICE_MATCH_LOSE = "_practice_match_lose";
inline constexpr const char* PRACTICE_MATCH_SCORE = "_practice_match_score";
// These carry their game's name already, so a prefix of "hazari" would double it to
// "hazarihazari_sort_button_clicked".
inline constexpr const char* SORT_BUTTON_CLICKED_IN_HAZARI = "hazari_sort_button_clicked";
inline constexpr const char* UNDO_BUTTON_CLICKED_IN_HAZARI = "hazari_undo_button_clicked";
inline constexpr const char* GROUP_BUTTON_CLICKED_IN_HAZARI = "hazari_group_button_clicked";
inline constexpr const char* SORT_BUTTON_CLICKED_IN_NINECARD = "ninecard_sort_button_clicked";
inline constexpr const char* UNDO_BUTTON_CLICKED_IN_NINECARD = "ninecard_undo_button_clicked";
inline constexpr const char* DISTRIBUTED_CARD = "_distributed_card";
// The same text as a prefix of "hazari" followed by MATCH_START.
inline constexpr const char* HAZARIMATCHSTART = "hazari_match_start";
inline constexpr const char* NINECARDMATCHSTART = "ninecard_match_start";
// Sent when the whole match finishes, right after the match complete event.
inline constexpr const char* GAME_END = "_game_end";
inline constexpr const char* PRACTICE_GAME_END = "_practice_game_end";
}  // namespace AnalyticsEventNames

namespace GameAnalytics {
// Sends an event that is only a name.
void LogEvents(const std::string& eventName);
}  // namespace GameAnalytics

}  // namespace orlimar
