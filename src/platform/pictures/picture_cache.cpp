/*
 * Keeps each picture as a file named by the SHA-256 of its address in hex, so any address gives a
 * usable file name. The modification time stands for the last use: Read renews it, and Trim, run
 * after each Write, removes files from the oldest end. One mutex is held through the whole of a
 * Read or Write.
 */
#include "platform/pictures/picture_cache.hpp"

#include <algorithm>
#include <vector>

#include "base/crypto.hpp"
#include "base/files.hpp"
#include "base/log.hpp"

namespace orlimar {

namespace fs = std::filesystem;

std::optional<std::string> PictureCache::Read(std::string_view address) {
  const std::lock_guard lock(mutex);
  const fs::path file = FileOf(address);
  std::error_code absent;
  fs::last_write_time(file, fs::file_time_type::clock::now(), absent);
  return ReadFile(file);
}

void PictureCache::Write(std::string_view address, std::string_view bytes) {
  const std::lock_guard lock(mutex);
  if (const auto error = WriteFileSafely(FileOf(address), bytes)) {
    LogWarning("Cannot keep a picture in {}: {}", folder.string(), error.message());
  }
  Trim();
}

fs::path PictureCache::FileOf(std::string_view address) const { return folder / ToHex(Sha256(address)); }

// Expects the caller to hold the mutex.
void PictureCache::Trim() {
  std::error_code error;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  for (fs::directory_iterator file(folder, error); !error && file != fs::directory_iterator(); file.increment(error)) {
    files.emplace_back(file->last_write_time(error), file->path());
  }
  // Newest first, so that the total passes the limit among the oldest files.
  std::ranges::sort(files, std::greater());
  std::uintmax_t total = 0;
  for (const auto& [used, file] : files) {
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error) total += size;
    // A removed file stays in the total, so all older ones go too. With a limit of 10 and sizes 6,
    // 5 and 3, the totals are 6, 11 and 14, and only the first stays.
    if (total > maxBytes) fs::remove(file, error);
  }
}

}  // namespace orlimar
