#pragma once

#include <filesystem>
#include <functional>

#include "engine/stage_object.hpp"
#include "services/settings/record.hpp"

namespace orlimar {

// Records kept as JSON in the data folder, a file for each key: `PlayerSettings(*this).Load<ViewSettings>("View")`.
class PlayerSettings {
 public:
  static constexpr char firstLoad[] = "firstLoad";

  explicit PlayerSettings(const StageObject& user) : user(user) {}

  // Nothing if there is no file, or a damaged one, which is reported. The first load of a key since installation
  // deletes whatever an earlier installation left under it.
  template <Record T>
  std::optional<T> Load(const std::string& key) const {
    T record;
    if (!LoadFields(key, record.Fields())) return std::nullopt;
    return record;
  }

  // A failure is logged, and leaves the old file.
  template <Record T>
  bool Save(const std::string& key, T data) const {
    return SaveFields(key, data.Fields());
  }

  bool HasKey(const std::string& key) const;
  void DeleteData(const std::string& key) const;

 private:
  bool LoadFields(const std::string& key, const RecordFields& fields) const;
  bool SaveFields(const std::string& key, const RecordFields& fields) const;
  std::filesystem::path FileOf(const std::string& key) const;

  const StageObject& user;
};

}  // namespace orlimar
