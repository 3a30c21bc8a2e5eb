/*
 * Appends lines to one file and moves it aside once the next line would not fit.
 */
#include "platform/telemetry/bounded_file.hpp"

#include <fstream>

#include "base/log.hpp"

namespace orlimar {

void BoundedFile::Append(std::string_view line) {
  if (line.size() >= maxBytes) return;
  std::error_code absent;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, absent);
  // Equality leaves no room for the newline: at a limit of 100, 60 bytes and a line of 40 move the
  // file aside, while 39 still fits.
  if (!absent && size + line.size() >= maxBytes) std::filesystem::rename(file, file.string() + ".old", error);

  // Flushed before it is judged: a full disk shows only then.
  const bool written = !error && std::ofstream(file, std::ios::app) << line << '\n' << std::flush;
  if (!written && !failureReported) LogWarning("Cannot write to {}", file.string());
  failureReported = !written;
}

}  // namespace orlimar
