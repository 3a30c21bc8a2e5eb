/*
 * Runs the monthly ranking, with a global and a friends board. Opening the screen and pressing
 * retry both pass a gate that lets a refresh through at most once in five seconds. A refresh puts
 * boards without rows into a waiting state, then asks for the server's time, the player's own rank
 * and both boards. Each answer fills its own part of the screen, so their order does not matter.
 * Rows are created when first needed and reused afterwards.
 */
#include "lobby/hub/leaderboard/leaderboard_screen.hpp"

#include "account/back_key.hpp"
#include "account/login/social_login.hpp"
#include "account/profile/faces.hpp"
#include "account/profile/leaderboard.hpp"
#include "account/session.hpp"
#include "lobby/hub/figures.hpp"
#include "lobby/hub/leaderboard/month_countdown.hpp"
#include "platform/device/preferences.hpp"
#include "services/analytics/custom_event_sys.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

constexpr double kGateSeconds = 5;
// Longer than the gate's 5 seconds, so the retry button can already be pressed when the wait runs
// out.
constexpr double kSecondsBeforeRetry = 10;
constexpr int kCountdownStep = 30;
constexpr std::size_t kFewestGlobalEntries = 2;

// These numbers also index kTabNames, so the names must keep the same order.
constexpr int kGlobalTab = 0;
constexpr int kFriendsTab = 1;
constexpr const char* kTabNames[] = {"global", "friends"};

}  // namespace

LeaderboardScreen::LeaderboardScreen(Node& node, LeaderboardView view)
    : Singleton(node), view(view), global{view.global}, friends{view.friends} {
  view.close.OnClick(*this, [this] { HideLeaderBoardPanel(); });
  PressOnBackKey(view.dialog, view.close);
  view.globalLeaderboardButton.OnClick(*this, [this] { GlobalOrFriendsButtonClick(kGlobalTab); });
  view.friendsLeaderboardButton.OnClick(*this, [this] { GlobalOrFriendsButtonClick(kFriendsTab); });
  view.leaderBoardFacebookLogInButton.OnClick(*this,
                                              [] { FacebookLogInByButton::Instance()->FaceBookLogInByButtonFunc(); });
  for (Board* board : {&global, &friends}) board->view.retry.OnClick(*this, [this] { RefreshThroughGate(); });
  // Calls ShowTab and not the click handler, which would record this as the player's first choice.
  ShowTab(kGlobalTab);
}

void LeaderboardScreen::Start() {
  // Shows the rank the session already holds until the backend answers.
  view.leaderboardPlayerRank.SetText(std::to_string(PlayfabConstants::Instance()->PlayerGlobalRank()));
}

void LeaderboardScreen::ShowLeaderboardPanel() {
  for (Board* board : {&global, &friends}) board->view.list.ScrollTo(0);
  FadeDialogIn(view.dialog);
  // Noted at opening because the chosen tab survives from the last visit. The event sent on
  // closing reports it beside the first tab pressed.
  DefaultLeaderBoard = kTabNames[view.global.page.IsActive() ? kGlobalTab : kFriendsTab];
  RefreshThroughGate();
}

void LeaderboardScreen::HideLeaderBoardPanel() {
  PlayClick();
  FadeDialogOut(view.dialog);
  const auto& preferences = Use<Preferences>();
  if (!preferences.HasKey(PlayfabConstants::PlayerGlobalRankKey)) return;
  CustomEventSys::LeaderBoardEvent(preferences.GetInt(PlayfabConstants::PlayerGlobalRankKey), DefaultLeaderBoard,
                                   FirstClickInLeaderboard ? kTabNames[*FirstClickInLeaderboard] : "null");
  // Cleared after the report, so the next visit records its own first press.
  FirstClickInLeaderboard.reset();
}

void LeaderboardScreen::GlobalOrFriendsButtonClick(int index) {
  // Later presses do not replace it: friends and then global is reported as "friends".
  if (!FirstClickInLeaderboard) FirstClickInLeaderboard = index;
  ShowTab(index);
}

void LeaderboardScreen::ShowTab(int index) {
  view.global.page.SetActive(index == kGlobalTab);
  view.friends.page.SetActive(index == kFriendsTab);
  index == kGlobalTab ? ShowChosenTab(view.globalLeaderboardButton, view.friendsLeaderboardButton)
                      : ShowChosenTab(view.friendsLeaderboardButton, view.globalLeaderboardButton);
}

void LeaderboardScreen::RefreshThroughGate() {
  // A refresh asked for while the gate is closed is dropped, not queued. Reopening the screen
  // after 3 seconds shows what is already there.
  if (!refreshLeaderboardAllowed) return;
  NewLeaderboardSystem();
  SetGateOpen(false);
  After(kGateSeconds, [this] { SetGateOpen(true); });
}

void LeaderboardScreen::SetGateOpen(bool open) {
  refreshLeaderboardAllowed = open;
  // The buttons follow the gate, so a press on retry is not silently ignored.
  for (Board* board : {&global, &friends}) board->view.retry.SetInteractable(open);
}

void LeaderboardScreen::NewLeaderboardSystem() {
  // Comes before the login check, so that a player who is not logged in still gets the offline
  // note and a retry button on an empty board.
  for (Board* board : {&global, &friends}) Await(*board);
  if (!Use<BackendClient>().IsLoggedIn()) return;

  PlayfabLeaderboard& calls = *PlayfabLeaderboard::Instance();
  const std::string statistic = PlayfabLeaderboard::LEADERBOARD_NAME;
  CallBackend(*this, backend::GetServerTime{}, [this](backend::UnixTime now) { StartCountdown(now); });
  // A span of one entry leaves just the player's own, which is why the handler reads the front.
  calls.GetLeaderboardAroundPlayer(1, Guard([this](const auto& answer) { PlayerRankInLeaderBoard(answer); }), {},
                                   statistic);
  calls.GetGlobalLeaderboard(kMostRows, Guard([this](const auto& answer) { OnGlobalLeaderBoardResult(answer); }), {},
                             statistic);
  calls.GetFriendsLeaderboard(kMostRows, Guard([this](const auto& answer) { OnFriendsLeaderBoardResult(answer); }), {},
                              statistic);
}

void LeaderboardScreen::Await(Board& board) {
  // A board with rows keeps showing them during a refresh, with no note and no timer.
  if (!board.rows.empty()) return;
  // An older timer would otherwise announce a failure too early in the new wait.
  board.patience.Stop();
  board.view.retry.SetActive(!IsLoggedInAndOnline(*this));
  if (board.view.retry.IsActive()) return board.view.note.SayOffline();
  board.view.note.SayWaiting({"Loading the rankings…", "তালিকা আসছে…"});
  board.patience = After(kSecondsBeforeRetry, [&board] { OfferRetry(board); });
}

void LeaderboardScreen::OfferRetry(Board& board) {
  board.view.note.Say("icons/warning", {"The rankings could not be loaded.", "তালিকাটি আনা যায়নি।"});
  board.view.retry.SetActive(true);
}

void LeaderboardScreen::PlayerRankInLeaderBoard(const backend::Leaderboard& answer) {
  if (answer.empty()) return;
  // Positions count from zero, so position 0 is rank 1.
  const int rank = answer.front().position + 1;
  PlayfabConstants::Instance()->SetPlayerGlobalRank(rank);
  view.leaderboardPlayerRank.SetText(std::to_string(rank));
  view.leaderboardPlayerCointAmount.SetText(std::to_string(answer.front().value));
}

void LeaderboardScreen::OnGlobalLeaderBoardResult(const backend::Leaderboard& answer) {
  // A lone entry is treated like an empty answer, in line with the note that asks for two players.
  if (answer.size() < kFewestGlobalEntries) return Fill(global, {});
  Fill(global, answer);
  // Bounded by both sizes. An answer shorter than the podium leaves the remaining places as they
  // were.
  for (std::size_t i = 0; i < std::min(answer.size(), view.podium.size()); ++i) {
    view.podium[i].top3RankPlayerMoneyAmount.SetText(PodiumAmount(answer[i].value));
    ShowAvatar(view.podium[i].top3RankPlayerAvatar, answer[i].profile, /*cached=*/false);
  }
}

void LeaderboardScreen::OnFriendsLeaderBoardResult(const backend::Leaderboard& answer) { Fill(friends, answer); }

void LeaderboardScreen::Fill(Board& board, const backend::Leaderboard& answer) {
  // Any answer, even an empty one, ends the wait and withdraws the retry button.
  board.patience.Stop();
  board.view.retry.SetActive(false);
  if (answer.empty()) {
    // An empty answer does not wipe rows from an earlier one.
    if (!board.rows.empty()) return;
    return board.view.note.Say("icons/trophy", {"The ranking opens once two players are on it this month.",
                                                "এই মাসে তালিকায় দুজন খেলোয়াড় উঠলেই তালিকা দেখা যাবে।"});
  }
  board.view.note.SetActive(false);
  // Rows are hidden and not destroyed. If 40 were shown and 25 come back, the other 15 stay hidden
  // for later use.
  for (LeaderboardRankPlayerScript* row : board.rows) row->SetActive(false);
  for (int i = 0; i < std::min<int>(kMostRows, std::ssize(answer)); ++i) {
    // The index rises by one at a time, so the pool is never more than one row short here.
    if (i == std::ssize(board.rows)) board.rows.push_back(&AddRankRow(board.view.list.content));
    LeaderboardRankPlayerScript& row = *board.rows[i];
    row.SetActive(true);
    row.SetPlayerInfo(answer[i].profile);
    // The rank is the place within this answer, so friends are numbered among themselves from 1.
    row.SetStanding(i + 1, answer[i]);
  }
  board.view.list.ScrollTo(0);
}

void LeaderboardScreen::StartCountdown(backend::UnixTime now) {
  SetCaption(view.LeaderboardMonth, MonthName(now));
  // Without this, a second refresh would leave two countdowns writing to the same label.
  countdown.Stop();
  countdown = StartRoutine(TimeChanger(SecondsToMonthEnd(now)));
}

Routine LeaderboardScreen::TimeChanger(long long totalSeconds) {
  while (totalSeconds > 0) {
    // Counts its own steps down from the server's figure, so the device's clock plays no part. The
    // step is taken off before the text is set: 3600 seconds shows as 3570 at first.
    totalSeconds -= kCountdownStep;
    SetCaption(view.LeaderboardTimer, ResetsIn(totalSeconds));
    co_await Seconds(kCountdownStep);
  }
}

}  // namespace orlimar
