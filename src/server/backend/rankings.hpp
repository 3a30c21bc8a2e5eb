#pragma once

#include "server/store/database.hpp"

namespace orlimar {

struct Score {
  std::string player;
  int value = 0;
};

// One board of scores, highest first and equal ones by player id.
//
// Counting the rows ahead of a player would take as long as the board is big. So each score has a rank key, made of its
// value and the first byte of the id, and the board keeps how many keys share their first 10, 20, 30 and all 40 bits.
// A position is then four sums of at most 1,024 counts, and a count among the few players with the very same key.
class Ranking {
 public:
  Ranking(Database& database, std::string board) : database(database), board(std::move(board)) {}

  std::optional<int> ValueOf(const std::string& player);
  // `player` starts with two upper-case hexadecimal digits.
  void Set(const std::string& player, int value);

  // Counted from 0. A player without a score comes after all who have one.
  int PositionOf(const std::string& player);
  std::vector<Score> Page(int start, int count);
  // The neighbours of a player, in the board's order.
  std::vector<Score> Ahead(const std::string& player, int count);
  std::vector<Score> Behind(const std::string& player, int count);

 private:
  std::int64_t KeyOf(const std::string& player);
  void Count(std::int64_t key, int by);

  Database& database;
  std::string board;
};

}  // namespace orlimar
