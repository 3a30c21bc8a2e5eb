#include "lobby/hub/profile/saved_player.hpp"

#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/log.hpp"

namespace orlimar {

std::optional<PlayerData> SaveSystem::LoadPlayer(const std::filesystem::path& dataFolder) {
  const std::optional<std::string> bytes = ReadFile(dataFolder / kFileName);
  if (!bytes) {
    LogDebug("Save file not found");
    return std::nullopt;
  }
  const auto record = nlohmann::json::from_cbor(*bytes, /*strict=*/true, /*allow_exceptions=*/false);
  return record.is_object() ? std::optional(PlayerData{}) : std::nullopt;
}

}  // namespace orlimar
