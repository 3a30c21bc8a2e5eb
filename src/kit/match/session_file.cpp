/*
 * Turns a list of games into CBOR bytes and back by way of a JSON tree. Encoding writes one object
 * per game under four fixed keys. Decoding parses the bytes, checks the number pairs of each
 * record and only then fills a GameData, so a single bad record rejects the whole list.
 */
#include "kit/match/session_file.hpp"

#include <nlohmann/json.hpp>

#include "base/stored_json.hpp"

namespace orlimar {
namespace {

using Json = nlohmann::ordered_json;

// These four keys are part of the stored bytes. FromJson asks for each with at(), so renaming one
// makes lists that were written before undecodable.
constexpr const char* kScores = "scoreOfAllPlayers";
constexpr const char* kExtras = "extraDataOfAllPlayers";
constexpr const char* kNames = "nameOfAllPlayers";
constexpr const char* kImages = "imageOfAllPlayers";

Json ToJson(const GameData& game) {
  Json record;
  record[kScores] = game.scoreOfAllPlayers;
  // A game without extras still gets the key, with null under it, because FromJson needs the key
  // to be present and reads null as no map.
  record[kExtras] = game.extraDataOfAllPlayers ? Json(*game.extraDataOfAllPlayers) : Json();
  record[kNames] = game.nameOfAllPlayers;
  record[kImages] = game.imageOfAllPlayers;
  return record;
}

// The library writes a map with integer keys as a list of pairs.
template <typename Value>
bool PairsFit(const Json& pairs) {
  if (!pairs.is_array()) return true;
  return std::ranges::all_of(pairs, [](const Json& pair) {
    return !pair.is_array() || pair.size() < 2 || (StoredNumberFits<int>(pair[0]) && StoredNumberFits<Value>(pair[1]));
  });
}

GameData FromJson(const Json& record) {
  GameData game;
  record.at(kScores).get_to(game.scoreOfAllPlayers);
  if (!record.at(kExtras).is_null()) record.at(kExtras).get_to(game.extraDataOfAllPlayers.emplace());
  record.at(kNames).get_to(game.nameOfAllPlayers);
  record.at(kImages).get_to(game.imageOfAllPlayers);
  return game;
}

}  // namespace

std::string EncodeGames(const std::vector<GameData>& games) {
  Json list = Json::array();
  for (const GameData& game : games) list.push_back(ToJson(game));
  std::string bytes;
  Json::to_cbor(list, bytes);
  return bytes;
}

std::optional<std::vector<GameData>> DecodeGames(std::string_view bytes) {
  try {
    const std::optional<Json> list = ReadStoredCbor(bytes);
    if (!list || !list->is_array()) return std::nullopt;
    std::vector<GameData> games;
    for (const Json& record : *list) {
      // A missing key passes this check as null; at() in FromJson then throws, and the catch below
      // answers nullopt.
      const bool fits = record.is_object() && PairsFit<int>(record.value(kScores, Json())) &&
                        PairsFit<float>(record.value(kExtras, Json())) && PairsFit<int>(record.value(kNames, Json())) &&
                        PairsFit<int>(record.value(kImages, Json()));
      if (!fits) return std::nullopt;
      games.push_back(FromJson(record));
    }
    return games;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace orlimar
