/*
 * Reads the player's file from the data folder and reports only whether it holds a CBOR object,
 * since the returned PlayerData has no fields.
 */
#include "lobby/hub/profile/saved_player.hpp"

#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/stored_json.hpp"

namespace orlimar {

std::optional<PlayerData> SaveSystem::LoadPlayer(const std::filesystem::path& dataFolder) {
  const std::optional<std::string> bytes = ReadFile(dataFolder / kFileName);
  if (!bytes) {
    LogDebug("Save file not found");
    return std::nullopt;
  }
  const auto record = ReadStoredCbor(*bytes);
  // A record that is some other CBOR value, such as an array or a number, counts as none.
  return record && record->is_object() ? std::optional(PlayerData{}) : std::nullopt;
}

}  // namespace orlimar
