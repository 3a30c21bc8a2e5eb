/*
 * Holds the SQL that gives a database file its tables, for Database::Open to choose from by the
 * file's user_version. A file at 0 gets kSchema whole, and one at an older version N runs the
 * upgrades from kUpgrades[N - 1] on. Each step sets user_version in its own transaction, so an
 * interrupted upgrade resumes at the step that was not finished. A new file skips the upgrades, so
 * a change to the tables belongs both in kSchema and in a new last entry of kUpgrades.
 */
#pragma once

#include <iterator>

namespace orlimar {

// Raise this by one with each change to the tables, since a file already at this number is left as
// it is. At 2, Open runs one upgrade on a file at 1 and refuses a file at 3.
inline constexpr int kSchemaVersion = 2;

// Columns named *_hash hold the SHA-256 of a secret. Times are seconds since 1970.
inline constexpr char kSchema[] = R"sql(
CREATE TABLE accounts (
  id TEXT PRIMARY KEY,
  custom_hash TEXT UNIQUE,
  social_id TEXT UNIQUE,
  push_hash TEXT UNIQUE,
  display_name TEXT,
  avatar_url TEXT NOT NULL DEFAULT '',
  contact_email TEXT,
  country INTEGER NOT NULL,
  created INTEGER NOT NULL,
  last_login INTEGER NOT NULL
) WITHOUT ROWID;

CREATE TABLE sessions (serial INTEGER PRIMARY KEY, ticket_hash TEXT NOT NULL UNIQUE, player TEXT NOT NULL);
CREATE INDEX sessions_of_player ON sessions (player, serial);

CREATE TABLE player_data (
  player TEXT, read_only INTEGER, key TEXT, value TEXT NOT NULL, PRIMARY KEY (player, read_only, key)
) WITHOUT ROWID;

-- A currency without a row is at 0.
CREATE TABLE balances (player TEXT, code TEXT, amount INTEGER NOT NULL, PRIMARY KEY (player, code)) WITHOUT ROWID;
CREATE TABLE items (player TEXT, item TEXT, PRIMARY KEY (player, item)) WITHOUT ROWID;
-- Each id with the time when its change was applied, until backend/applied_changes.hpp forgets it. No index on the
-- time: it would cost every change more than the hourly walk through the ids costs.
CREATE TABLE applied_changes (id TEXT PRIMARY KEY, applied INTEGER NOT NULL) WITHOUT ROWID;

-- See backend/rankings.hpp.
CREATE TABLE scores (
  board TEXT, player TEXT, value INTEGER NOT NULL, rank_key INTEGER NOT NULL, PRIMARY KEY (board, player)
) WITHOUT ROWID;
CREATE INDEX scores_in_order ON scores (board, rank_key, player, value);
CREATE TABLE score_counts (
  board TEXT, shift INTEGER, bucket INTEGER, players INTEGER NOT NULL, PRIMARY KEY (board, shift, bucket)
) WITHOUT ROWID;

CREATE TABLE friends (player TEXT, friend TEXT, PRIMARY KEY (player, friend)) WITHOUT ROWID;
CREATE TABLE group_members (group_id TEXT, player TEXT, PRIMARY KEY (group_id, player)) WITHOUT ROWID;
CREATE TABLE invitations (player TEXT, group_id TEXT, PRIMARY KEY (player, group_id)) WITHOUT ROWID;
CREATE INDEX invitations_to_group ON invitations (group_id);

CREATE TABLE sign_ins (
  id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, password TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE sign_in_tokens (serial INTEGER PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, sign_in TEXT NOT NULL);
CREATE INDEX tokens_of_sign_in ON sign_in_tokens (sign_in, serial);
)sql";

// What brings a database of each older version one version up, from version 1. The ids that a database of version 1
// holds are kept as if applied at the upgrade.
inline constexpr const char* kUpgrades[] = {
    R"sql(
ALTER TABLE applied_changes ADD COLUMN applied INTEGER NOT NULL DEFAULT 0;
UPDATE applied_changes SET applied = CAST(strftime('%s', 'now') AS INTEGER);
)sql",
};
// Version 2 needs one step, at index 0. If the version were raised without adding a step, the loop
// in Open would read past the end of the array.
static_assert(std::size(kUpgrades) == kSchemaVersion - 1);

}  // namespace orlimar
