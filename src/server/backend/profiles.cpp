/*
 * Reads and edits the profile in the accounts table, and keeps small key and value texts per
 * player. Those texts carry the side that wrote them: players read both kinds through separate
 * calls, but SetUserData writes only their own. Sizes are checked before a write; the number of
 * keys is checked after it, so a refusal must undo the running transaction.
 */
#include "server/backend/profiles.hpp"

#include "protocol/backend/functions.hpp"

namespace orlimar {
namespace {

using namespace backend;

// These text limits are in bytes, unlike a name's, which counts characters.
constexpr std::size_t kLongestUrl = 512;
constexpr std::size_t kLongestAddress = 254;
constexpr std::size_t kLongestKey = 64;
constexpr std::size_t kLongestValue = 1024;
constexpr std::size_t kMostKeys = 64;

}  // namespace

void Profiles::AddCalls(CallTable& calls) {
  calls.Add<GetProfile>(
      [this](const PlayerId& player, const auto& call) { return Read(call.playerId.value_or(player), call.parts); });
  calls.Add<SetDisplayName>([this](const PlayerId& player, const auto& call) {
    RequireName(call.name);
    database.Run("UPDATE accounts SET display_name = ? WHERE id = ?", {call.name, player});
  });
  calls.Add<SetAvatarUrl>([this](const PlayerId& player, const auto& call) {
    RequireLine(call.url, kLongestUrl);
    database.Run("UPDATE accounts SET avatar_url = ? WHERE id = ?", {call.url, player});
  });
  calls.Add<SetContactEmail>([this](const PlayerId& player, const auto& call) {
    RequireLine(call.address, kLongestAddress);
    database.Run("UPDATE accounts SET contact_email = ? WHERE id = ?", {call.address, player});
  });
  AddDataCalls(calls);
}

void Profiles::AddDataCalls(CallTable& calls) {
  calls.Add<GetUserData>(
      [this](const PlayerId& player, const auto& call) { return ReadData(player, kPlayer, call.keys); });
  calls.Add<GetReadOnlyData>(
      [this](const PlayerId& player, const auto& call) { return ReadData(player, kServer, call.keys); });
  calls.Add<SetUserData>([this](const PlayerId& player, const auto& call) { WriteData(player, kPlayer, call.data); });
  // The time comes from the server's clock and is stored on the read-only side, so SetUserData
  // cannot change it.
  calls.Add<SetSpinTime>([this](const PlayerId& player, const auto&) {
    WriteData(player, kServer, {{"LAST_SPIN_TIME", FormatTime(ToUnixTime(clock.Now()))}});
  });
}

Profile Profiles::Read(const PlayerId& player, const ProfileParts& parts) {
  Rows row = database.Query(
      "SELECT display_name, avatar_url, last_login, contact_email, country FROM accounts WHERE id = ?", {player});
  // Has to come before the columns are read: it moves to the row and refuses if there is none.
  Require(row.Next(), ErrorCode::kAccountNotFound, "There is no such player.");
  Profile profile{.playerId = player};
  // A part that was not asked for keeps the profile's default, and so does a display name that is
  // null.
  if (parts.displayName && !row.IsNull(0)) profile.displayName = row.Text(0);
  if (parts.avatarUrl) profile.avatarUrl = row.Text(1);
  if (parts.lastLogin) profile.lastLogin = row.Int(2);
  if (parts.contactEmails && !row.IsNull(3)) profile.contactEmails.push_back(row.Text(3));
  if (parts.locations) profile.locations.push_back(row.Int(4));
  return profile;
}

TextMap Profiles::ReadData(const PlayerId& player, Writer writer, const std::vector<std::string>& keys) {
  TextMap data;
  Rows rows = database.Query("SELECT key, value FROM player_data WHERE player = ? AND read_only = ?", {player, writer});
  while (rows.Next()) {
    // Keys without a row are left out of the answer, and an empty list of keys yields nothing.
    if (std::ranges::count(keys, rows.Text(0)) > 0) data[rows.Text(0)] = rows.Text(1);
  }
  return data;
}

void Profiles::WriteData(const PlayerId& player, Writer writer, const TextMap& data) {
  for (const auto& [key, value] : data) {
    RequireLine(key, kLongestKey);
    RequireLine(value, kLongestValue);
    // The writer is bound as 0 for kPlayer and 1 for kServer, the value that ReadData filters on
    // as read_only.
    database.Run("REPLACE INTO player_data VALUES (?, ?, ?, ?)", {player, writer, key, value});
    // Both writers share the limit: 63 keys of the player's and LAST_SPIN_TIME make 64, and one
    // more new key is refused.
    Require(database.Int("SELECT count(*) FROM player_data WHERE player = ?", {player}) <= std::int64_t{kMostKeys},
            ErrorCode::kLimitReached, "Too many keys.");
  }
}

}  // namespace orlimar
