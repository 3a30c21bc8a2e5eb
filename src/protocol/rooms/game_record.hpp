#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/rooms/games.hpp"
#include "rules/card.hpp"

// The JSON forms of cards and of a decided deal, which room events carry as text.
namespace orlimar {

struct SeatCards {
  int seat = 0;
  Cards cards;

  bool operator==(const SeatCards&) const = default;
};

struct SeatScore {
  int seat = 0;
  int score = 0;

  bool operator==(const SeatScore&) const = default;
};

struct LeadRecord {
  // In the order of play.
  std::vector<SeatCards> PlayedCards;
  int WinnerPlayerIndex = -1;

  // Empty when the seat has no entry.
  Cards CardsOf(int seat) const;
  bool operator==(const LeadRecord&) const = default;
};

struct GameRecord {
  std::vector<LeadRecord> AllRoundData;
  // Hazari: the points of this deal. Nine Card: the leads won.
  std::vector<SeatScore> ScoreOfAllPlayers;

  // The seat's cards over all leads, in lead order.
  Cards HandOf(int seat) const;
  bool operator==(const GameRecord&) const = default;
};

using HazariRoundData = LeadRecord;
using NinecardRoundData = LeadRecord;
using HazariGameData = GameRecord;
using NinecardGameData = GameRecord;

// "IndexPerHand" is each card's place in the list.
std::string CardsToJson(std::span<const Card> cards);
// A card is known by its suit and value alone. Nothing if one is not of the 52 or comes twice.
std::optional<Cards> CardsFromJson(std::string_view json);

std::string GameRecordToJson(const GameRecord& record);
// Nothing unless the record is complete for that game: every lead, every seat in each, a winner, and every score.
std::optional<GameRecord> GameRecordFromJson(std::string_view json, const RoomGame& game);

}  // namespace orlimar
