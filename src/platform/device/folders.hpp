#pragma once

#include <filesystem>

#include "base/start_error.hpp"

namespace orlimar {

// Where the app keeps its files. Both ways of getting them make the folders, or throw StartError.
struct Folders {
  // "orlimar" in each of the user's XDG folders.
  static Folders OfUser();
  // "config", "data", "cache", "state" and "runtime" under one folder.
  static Folders Under(const std::filesystem::path& home);

  std::filesystem::path config;  // what the user may edit
  std::filesystem::path data;    // what must not be lost
  std::filesystem::path cache;   // what can be fetched again
  std::filesystem::path state;   // logs
  // Where a later start finds this one, in the user's runtime folder. Empty when the user has none.
  std::filesystem::path runtime;
};

}  // namespace orlimar
