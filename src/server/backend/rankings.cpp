/*
 * Stores each score as a row with its rank key, and counts that key once at each of four bucket
 * widths in score_counts. Set writes both tables, and PositionOf is right only while they agree.
 * Pages and neighbours come straight from the rows, in the order of key and then id.
 */
#include "server/backend/rankings.hpp"

#include <algorithm>
#include <limits>

namespace orlimar {
namespace {

constexpr int kKeyBits = 40;
constexpr int kBitsPerLevel = 10;
// The lowest int gives a key of at most 2^40 - 1, so this lies above them all.
constexpr std::int64_t kAfterEveryKey = std::int64_t{1} << kKeyBits;

// A higher value gives a lower key. The highest int with an id that starts with 0A gives 10, and a
// value one lower gives 256 + 10 = 266. Throws if the id does not start with a hexadecimal digit.
std::int64_t RankKey(const std::string& player, int value) {
  return (std::int64_t{std::numeric_limits<int>::max()} - value) << 8 | std::stoi(player.substr(0, 2), nullptr, 16);
}

std::vector<Score> ReadScores(Rows rows) {
  std::vector<Score> scores;
  while (rows.Next()) scores.push_back({rows.Text(0), static_cast<int>(rows.Int(1))});
  return scores;
}

}  // namespace

std::optional<int> Ranking::ValueOf(const std::string& player) {
  return database.Int("SELECT value FROM scores WHERE board = ? AND player = ?", {board, player});
}

void Ranking::Set(const std::string& player, int value) {
  const std::optional<int> old = ValueOf(player);
  if (old == value) return;
  // The old key is worked out from the old value, so it must be counted out before the row is
  // replaced.
  if (old) Count(RankKey(player, *old), -1);
  Count(RankKey(player, value), 1);
  database.Run("REPLACE INTO scores VALUES (?, ?, ?, ?)", {board, player, value, RankKey(player, value)});
}

int Ranking::PositionOf(const std::string& player) {
  const std::int64_t key = KeyOf(player);
  std::int64_t ahead = *database.Int("SELECT count(*) FROM scores WHERE board = ? AND rank_key = ? AND player < ?",
                                     {board, key, player});
  // Each round counts the buckets before the key's own within the same parent, so no key is
  // counted twice. For key 2050, shift 0 adds keys 2048 and 2049, shift 10 adds buckets 0 and 1,
  // which are keys 0 to 2047, and the wider shifts add nothing.
  for (int shift = 0; shift < kKeyBits; shift += kBitsPerLevel) {
    const std::int64_t bucket = key >> shift;
    const bool topLevel = shift + kBitsPerLevel == kKeyBits;
    // The top level starts from 0 for the sake of kAfterEveryKey: its bucket there is 1024, which
    // rounds down to itself and would count nobody.
    const std::int64_t firstSibling = topLevel ? 0 : bucket >> kBitsPerLevel << kBitsPerLevel;
    ahead +=
        database
            .Int("SELECT sum(players) FROM score_counts WHERE board = ? AND shift = ? AND bucket >= ? AND bucket < ?",
                 {board, shift, firstSibling, bucket})
            .value_or(0);
  }
  return ahead;
}

std::vector<Score> Ranking::Page(int start, int count) {
  return ReadScores(
      database.Query("SELECT player, value FROM scores WHERE board = ? ORDER BY rank_key, player LIMIT ? OFFSET ?",
                     {board, count, start}));
}

std::vector<Score> Ranking::Ahead(const std::string& player, int count) {
  // Read backwards so that the limit keeps the nearest ones, then turned round into the board's
  // order.
  std::vector<Score> scores =
      ReadScores(database.Query("SELECT player, value FROM scores WHERE board = ? AND (rank_key, player) < (?, ?) "
                                "ORDER BY rank_key DESC, player DESC LIMIT ?",
                                {board, KeyOf(player), player, count}));
  std::ranges::reverse(scores);
  return scores;
}

std::vector<Score> Ranking::Behind(const std::string& player, int count) {
  return ReadScores(
      database.Query("SELECT player, value FROM scores WHERE board = ? AND (rank_key, player) > (?, ?) ORDER BY "
                     "rank_key, player LIMIT ?",
                     {board, KeyOf(player), player, count}));
}

std::int64_t Ranking::KeyOf(const std::string& player) {
  const std::optional<int> value = ValueOf(player);
  return value ? RankKey(player, *value) : kAfterEveryKey;
}

void Ranking::Count(std::int64_t key, int by) {
  for (int shift = 0; shift < kKeyBits; shift += kBitsPerLevel) {
    database.Run("INSERT INTO score_counts VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET players = players + ?4",
                 {board, shift, key >> shift, by});
    // Only a count that went down can have reached 0.
    if (by > 0) continue;
    database.Run("DELETE FROM score_counts WHERE board = ? AND shift = ? AND bucket = ? AND players = 0",
                 {board, shift, key >> shift});
  }
}

}  // namespace orlimar
