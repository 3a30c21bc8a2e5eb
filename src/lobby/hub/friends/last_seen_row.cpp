/*
 * Fills a friend's row from a backend profile alone, by reading the avatar code held in the first
 * contact email. The code is split into pieces, its date is compared with ServerTime, and the row
 * then shows either the current activity or the time since the login. PlayfabID and ServerTime
 * must be set before SetPlayerInfo, which relies on both.
 */
#include "lobby/hub/friends/last_seen_row.hpp"

#include <cmath>

#include "account/profile/faces.hpp"
#include "base/text.hpp"
#include "lobby/hub/friends/friends_panel.hpp"

namespace orlimar {
namespace {

// Places in the split code. The last entry is their count, 7, so a code with at least that many
// pieces can be indexed by any of them.
enum Piece : std::size_t { kAvatar, kYear, kMonth, kDay, kHour, kMinute, kActivity, kPieceCount };

constexpr double kOnlineSeconds = 90;

// By the session's activity number.
constexpr std::pair<const char*, const char*> kActivities[] = {
    {"In Lobby", "লবিতে আছেন"},
    {"In Matchmaking", "ম্যাচ খুঁজছেন"},
    {"Playing Hazari", "হাজারি খেলছেন"},
    {"Playing NineCard", "নাইন কার্ড খেলছেন"},
    {"Practicing Hazari", "হাজারি অনুশীলন করছেন"},
    {"Practicing NineCard", "নাইন কার্ড অনুশীলন করছেন"},
};

std::vector<std::string> PiecesOf(const backend::Profile& profile) {
  return SplitAvatarCode(profile.contactEmails.empty() ? "" : profile.contactEmails.front());
}

std::optional<backend::UnixTime> LastLogin(const std::vector<std::string>& pieces) {
  using namespace std::chrono;
  if (pieces.size() < kPieceCount) return std::nullopt;
  // An unreadable piece counts as 0. For a month or day that makes the date invalid and gives no
  // login time, while for an hour or minute it just means the start of the day or hour.
  const auto number = [&](Piece piece) { return ParseInt(pieces[piece]).value_or(0); };
  const year_month_day date = year(number(kYear)) / number(kMonth) / number(kDay);
  if (!date.ok()) return std::nullopt;
  // The pieces are taken as UTC, which yields seconds since 1970, the scale that ServerTime is
  // compared on.
  const sys_seconds time = sys_days(date) + hours(number(kHour)) + minutes(number(kMinute));
  return time.time_since_epoch().count();
}

// The unit is chosen before rounding. 91 seconds is 1.52 minutes and reads as 2 minutes, and 100
// minutes is 1.67 hours and reads as 2 hours.
Caption Ago(double seconds) {
  const double minutes = seconds / 60;
  const double hours = minutes / 60;
  if (minutes < 60) return Caption("{} Minutes Ago", "{} মিনিট আগে").With(std::lrint(minutes));
  if (hours < 24) return Caption("{} Hours Ago", "{} ঘণ্টা আগে").With(std::lrint(hours));
  return {"A While Ago", "অনেক আগে"};
}

}  // namespace

FriendsMockScript::FriendsMockScript(Node& parent, std::string name)
    : FriendRow(parent, std::move(name)), onlineColor(theme::kGreen), offlineColor(theme::kRed) {
  ChallengeButton.SetActive(false);
  if (const auto panel = PlayfabFriendsInfo::Instance()) {
    panel->OnOnlineFriendReload.Connect(*this, [this] { AutoDestroy(); });
  }
}

void FriendsMockScript::SetPlayerInfo(const backend::Profile& profile) {
  const std::string& ownId = PlayfabConstants::Instance()->MyPlayfabID;
  const std::vector<std::string> pieces = PiecesOf(profile);
  // The player's own row goes too. An own id that is still empty is not compared, since it would
  // match a row whose id was never set.
  if (pieces.size() < kPieceCount || (!ownId.empty() && PlayfabID == ownId)) return AutoDestroy();

  const bool online = IsOnline(profile);
  ActivityIcon.SetTint(online ? onlineColor : offlineColor);
  if (online) SetCurrentOnlineState(pieces[kActivity]);
  PlayerName.SetText(profile.displayName.value_or(""));
  ShowAvatar(PlayerAvatar, ParseInt(pieces[kAvatar]).value_or(kStartingAvatar), profile.avatarUrl);
  ShowFlag(PlayerCountryFlag, CountryOf(profile));
}

// Besides answering, this writes the elapsed time to the status label when the login is too old.
// Without a valid date the answer is no and the label is left alone.
bool FriendsMockScript::IsOnline(const backend::Profile& profile) {
  const std::optional<backend::UnixTime> lastLogin = LastLogin(PiecesOf(profile));
  if (!lastLogin) return false;
  // The code carries no seconds, so the difference counts from the start of the login's minute. A
  // login ahead of ServerTime gives a negative number and passes as online.
  const auto seconds = static_cast<double>(ServerTime - *lastLogin);
  if (seconds <= kOnlineSeconds) return true;
  SetCaption(PlayerActivityStatus, Ago(seconds));
  return false;
}

void FriendsMockScript::SetCurrentOnlineState(std::string_view text) {
  // Text that is not a number becomes -1 and gets the same caption as a number past the table.
  const int number = ParseInt(text).value_or(-1);
  const bool known = number >= 0 && number < std::ssize(kActivities);
  SetCaption(PlayerActivityStatus, known ? Caption(kActivities[number].first, kActivities[number].second)
                                         : Caption("Unavailable", "পাওয়া যাচ্ছে না"));
}

}  // namespace orlimar
