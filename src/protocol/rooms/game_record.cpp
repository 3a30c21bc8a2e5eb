/*
 * Converts hands and whole game records to JSON and back. The objects keyed by seat pass through
 * as raw values, so that the order of their members, which is the order of play, survives both
 * ways. Ranks and indices are derived when writing and dropped when reading, where only suit and
 * value count. A record read back must have sound scores, leads and winners before its cards are
 * held against the game's rules as a whole.
 */
#include "protocol/rooms/game_record.hpp"

#include <algorithm>
#include <bitset>

#include "base/text.hpp"
#include "protocol/codec.hpp"

namespace orlimar {
namespace {

using wire::Value;

struct WireCard {
  Card card;
  int rank = 0;
  int colorRank = 0;
  int indexPerHand = 0;

  void Fields(auto& field) {
    field("CardType", card.suit), field("Value", card.value), field("Rank", rank), field("ColorRank", colorRank);
    field("IndexPerHand", indexPerHand);
  }
};

// The maps by seat stay raw values: the order of their keys is the order of play.
struct WireLead {
  Value playedCards;
  int winner = -1;

  void Fields(auto& field) { field("PlayedCards", playedCards), field("WinnerPlayerIndex", winner); }
};

struct WireRecord {
  std::vector<WireLead> leads;
  Value scores;

  void Fields(auto& field) { field("AllRoundData", leads), field("ScoreOfAllPlayers", scores); }
};

Value WriteCards(std::span<const Card> cards, int firstIndex) {
  std::vector<WireCard> list;
  // The index counts on from firstIndex: a group of three that starts at 3 gets 3, 4 and 5.
  for (const Card card : cards) list.push_back({card, card.Rank(), card.ColorRank(), firstIndex++});
  return wire::ToValue(list);
}

bool AreDistinctCards(std::span<const Card> cards) {
  std::bitset<kDeckSize + 1> seen;
  for (const Card card : cards) {
    // IsStandard comes first because the codec accepts any number for an enumeration, and the
    // bitset does not check its index. The extra bit in its size leaves room for an index equal to
    // kDeckSize.
    if (!card.IsStandard() || seen[card.ColorRank()]) return false;
    seen.set(card.ColorRank());
  }
  return true;
}

std::optional<Cards> ReadCards(const Value& from) {
  // Lenient reading lets the derived members be absent. A missing suit or value keeps the card's
  // default, which the check below then judges.
  const auto list = wire::FromValue<std::vector<WireCard>>(from, wire::Reading::kLenient);
  if (!list) return std::nullopt;
  Cards cards;
  for (const WireCard& read : *list) cards.push_back(read.card);
  return AreDistinctCards(cards) ? std::optional(std::move(cards)) : std::nullopt;
}

// A score must be a whole number that fits an int; a negative one passes.
std::optional<int> ReadScore(const Value& from) { return wire::FromValue<int>(from); }

// An object with exactly one member for each seat.
template <typename Entry>
std::optional<std::vector<Entry>> ReadBySeat(const Value& from, auto readMember) {
  const auto* members = from.As<Value::Object>();
  if (!members || members->size() != kRoomSeats) return std::nullopt;
  std::vector<Entry> entries;
  for (const auto& [key, value] : *members) {
    const int seat = ParseInt(key).value_or(-1);
    auto member = readMember(value);
    // A key that is no number has become -1, which is no seat. As the member count equals the seat
    // count, refusing strangers and repeats leaves every seat present exactly once.
    if (!member || !IsRoomSeat(seat) || std::ranges::count(entries, seat, &Entry::seat) > 0) return std::nullopt;
    entries.push_back({seat, std::move(*member)});
  }
  return entries;
}

bool PlaysWholeHands(const GameRecord& record, const LeadGame& rules) {
  // This also keeps the index into AllRoundData below within range.
  if (std::ssize(record.AllRoundData) != rules.LeadCount()) return false;
  Cards all;
  for (int lead = 0; lead < rules.LeadCount(); ++lead) {
    for (const SeatCards& played : record.AllRoundData[lead].PlayedCards) {
      if (std::ssize(played.cards) != rules.GroupSize(lead)) return false;
      all.insert(all.end(), played.cards.begin(), played.cards.end());
    }
  }
  // ReadCards has compared only the cards of one seat in one lead; a card repeated across seats or
  // leads shows up here.
  return AreDistinctCards(all);
}

}  // namespace

Cards LeadRecord::CardsOf(int seat) const {
  const auto found = std::ranges::find(PlayedCards, seat, &SeatCards::seat);
  return found == PlayedCards.end() ? Cards() : found->cards;
}

Cards GameRecord::HandOf(int seat) const {
  Cards hand;
  // The hand comes out in the order in which it was played, and a lead without this seat adds
  // nothing.
  for (const LeadRecord& lead : AllRoundData) std::ranges::copy(lead.CardsOf(seat), std::back_inserter(hand));
  return hand;
}

std::string CardsToJson(std::span<const Card> cards) { return wire::Print(WriteCards(cards, 0)); }

std::optional<Cards> CardsFromJson(std::string_view json) {
  const std::optional<Value> parsed = wire::Parse(json);
  return parsed ? ReadCards(*parsed) : std::nullopt;
}

std::string GameRecordToJson(const GameRecord& record) {
  WireRecord written;
  for (const LeadRecord& lead : record.AllRoundData) {
    // Taken before the lead is appended, so it counts the leads already written: the first starts
    // at 0, the third at twice kGroupSize.
    const auto firstIndex = static_cast<int>(kGroupSize * written.leads.size());
    Value::Object played;
    for (const auto& [seat, cards] : lead.PlayedCards) {
      played.emplace_back(std::to_string(seat), WriteCards(cards, firstIndex));
    }
    written.leads.push_back({{std::move(played)}, lead.WinnerPlayerIndex});
  }
  Value::Object scores;
  for (const auto& [seat, score] : record.ScoreOfAllPlayers) {
    scores.emplace_back(std::to_string(seat), wire::ToValue(score));
  }
  written.scores = {std::move(scores)};
  return wire::Encode(written);
}

std::optional<GameRecord> GameRecordFromJson(std::string_view json, const RoomGame& game) {
  // Read strictly, so each lead must name its winner and the record must have both its members.
  const std::optional<WireRecord> read = wire::Decode<WireRecord>(json);
  auto scores = read ? ReadBySeat<SeatScore>(read->scores, ReadScore) : std::nullopt;
  if (!scores) return std::nullopt;

  GameRecord record{.ScoreOfAllPlayers = std::move(*scores)};
  for (const WireLead& lead : read->leads) {
    auto played = ReadBySeat<SeatCards>(lead.playedCards, ReadCards);
    if (!played || !IsRoomSeat(lead.winner)) return std::nullopt;
    record.AllRoundData.push_back({std::move(*played), lead.winner});
  }
  // The rules come last because they need all the leads together.
  return PlaysWholeHands(record, game.rules) ? std::optional(std::move(record)) : std::nullopt;
}

}  // namespace orlimar
