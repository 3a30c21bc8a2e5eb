/*
 * Chooses the app's folders and makes them. OfUser follows the XDG variables and falls back on
 * places under HOME, while Under puts everything below one given folder and ignores the
 * environment. Made throws when a folder cannot be had; OfUser's runtime folder does not go
 * through it.
 */
#include "platform/device/folders.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace orlimar {
namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty path, just as an empty one does.
fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

fs::path UserFolder(const char* variable, const char* underHome) {
  // A relative path is passed over as if unset. XDG_DATA_HOME=/srv/data gives /srv/data/orlimar;
  // without it, HOME=/home/player gives /home/player/.local/share/orlimar.
  if (const fs::path chosen = FromEnvironment(variable); chosen.is_absolute()) return chosen / "orlimar";
  const fs::path home = FromEnvironment("HOME");
  if (home.empty()) throw StartError(fmt::format("Neither {} nor HOME names a folder for Orlimar's files.", variable));
  return home / underHome / "orlimar";
}

fs::path Made(const fs::path& folder) {
  std::error_code error;
  // True only if the folder is new, so one that was there keeps its permissions. The last folder
  // alone is closed to others, not the parents made on the way.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) throw StartError(fmt::format("Cannot make the folder {}: {}.", folder.string(), error.message()));
  // An absolute path still holds if the working directory changes later.
  return fs::absolute(folder);
}

}  // namespace

Folders Folders::OfUser() {
  Folders folders;
  folders.config = Made(UserFolder("XDG_CONFIG_HOME", ".config"));
  folders.data = Made(UserFolder("XDG_DATA_HOME", ".local/share"));
  folders.cache = Made(UserFolder("XDG_CACHE_HOME", ".cache"));
  folders.state = Made(UserFolder("XDG_STATE_HOME", ".local/state"));
  // It has no fallback under the home folder, which may be shared between machines.
  // Without it the app still plays, so a failure here is only logged, by the lock that wanted it.
  if (const fs::path runtime = FromEnvironment("XDG_RUNTIME_DIR"); runtime.is_absolute()) {
    folders.runtime = runtime / "orlimar";
    std::error_code error;
    // Makes this one level only: the runtime directory itself must exist already.
    if (fs::create_directory(folders.runtime, error)) fs::permissions(folders.runtime, fs::perms::owner_all, error);
  }
  return folders;
}

Folders Folders::Under(const fs::path& home) {
  Folders folders;
  folders.config = Made(home / "config");
  folders.data = Made(home / "data");
  folders.cache = Made(home / "cache");
  folders.state = Made(home / "state");
  // Here the runtime folder is required like the rest, and failing to make it throws.
  folders.runtime = Made(home / "runtime");
  return folders;
}

}  // namespace orlimar
