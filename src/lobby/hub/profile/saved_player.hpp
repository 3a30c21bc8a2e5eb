#pragma once

#include <filesystem>
#include <optional>

namespace orlimar {

// A player's record on the device. It holds nothing yet.
struct PlayerData {};

struct SaveSystem {
  static constexpr char kFileName[] = "PlayerData.zarvo";

  // Nothing if the file is missing or holds no record.
  static std::optional<PlayerData> LoadPlayer(const std::filesystem::path& dataFolder);
};

}  // namespace orlimar
