#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.hpp"

// What the backend's calls answer.
namespace orlimar::backend {

// The currencies.
inline constexpr char kCoins[] = "GD";
inline constexpr char kExperience[] = "XP";
inline constexpr char kMatchesPlayed[] = "MP";
inline constexpr char kMatchesWon[] = "MW";
inline constexpr char kLikes[] = "LS";
inline constexpr char kHands[] = "HD";

// The statistics.
inline constexpr char kMonthlyWinnings[] = "MonthlyWinCoinLeaderboard";
inline constexpr char kTotalCoins[] = "TotalCurrencyBased_Global";

inline constexpr std::size_t kLongestName = 24;
inline constexpr int kLongestPage = 100;

using TextMap = std::map<std::string, std::string>;

// Times travel as whole seconds since 1970, UTC.
using UnixTime = std::int64_t;
inline WallTime ToWallTime(UnixTime time) { return WallTime(std::chrono::seconds(time)); }
inline UnixTime ToUnixTime(WallTime time) {
  return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

struct Done {};

struct Session {
  std::string playerId;
  std::string ticket;
  bool newlyCreated = false;

  void Fields(auto& field) {
    field("playerId", playerId), field("ticket", ticket), field("newlyCreated", newlyCreated);
  }
};

struct Profile {
  std::string playerId;
  // Absent until the player has set one.
  std::optional<std::string> displayName;
  std::string avatarUrl;
  UnixTime lastLogin = 0;
  // None or one.
  std::vector<std::string> contactEmails;
  // Country numbers; always one, if asked for.
  std::vector<int> locations;

  void Fields(auto& field) {
    field("playerId", playerId), field("displayName", displayName), field("avatarUrl", avatarUrl);
    field("lastLogin", lastLogin), field("contactEmails", contactEmails), field("locations", locations);
  }
};

// Which parts of a profile to fill in.
struct ProfileParts {
  bool displayName = true;
  bool avatarUrl = true;
  bool lastLogin = true;
  bool contactEmails = true;
  bool locations = true;

  void Fields(auto& field) {
    field("displayName", displayName), field("avatarUrl", avatarUrl), field("lastLogin", lastLogin);
    field("contactEmails", contactEmails), field("locations", locations);
  }
};

struct LeaderboardEntry {
  // Counted from 0.
  int position = 0;
  int value = 0;
  std::string playerId;
  std::optional<std::string> displayName;
  Profile profile;

  void Fields(auto& field) {
    field("position", position), field("value", value), field("playerId", playerId);
    field("displayName", displayName), field("profile", profile);
  }
};

// Highest value first; equal values by id.
using Leaderboard = std::vector<LeaderboardEntry>;

struct Inventory {
  std::vector<std::string> itemIds;
  // All six, by code.
  std::map<std::string, int> currencies;

  void Fields(auto& field) { field("itemIds", itemIds), field("currencies", currencies); }
};

struct Balance {
  int balance = 0;

  void Fields(auto& field) { field("balance", balance); }
};

struct StoreItem {
  std::string itemId;
  std::map<std::string, int> prices;

  void Fields(auto& field) { field("itemId", itemId), field("prices", prices); }
};

struct AccountInfo {
  std::string playerId;
  UnixTime created = 0;
  // The server keeps one game, so this is always the time above.
  UnixTime titleAccountCreated = 0;

  void Fields(auto& field) {
    field("playerId", playerId), field("created", created), field("titleAccountCreated", titleAccountCreated);
  }
};

}  // namespace orlimar::backend
