#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace orlimar {

// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file so that a kill at any moment leaves the old content or the new. Makes missing folders. Only the
// owner can read the result.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path& file, std::string_view content);

// Off, a safe write still survives a kill, though not a power cut: quicker, for runs whose files are throwaway.
void SetDiskSyncs(bool on);

// Renames a damaged file to a free name beside it, so that it can still be looked at.
std::error_code SetAside(const std::filesystem::path& file);

// The assets folder that belongs to the running program, built or installed.
const std::filesystem::path& AssetFolder();

}  // namespace orlimar
