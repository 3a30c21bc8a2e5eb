#include "platform/telemetry/bounded_file.hpp"

#include <fstream>

#include "base/log.hpp"

namespace orlimar {

void BoundedFile::Append(std::string_view line) {
  if (line.size() >= maxBytes) return;
  std::error_code absent;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, absent);
  if (!absent && size + line.size() >= maxBytes) std::filesystem::rename(file, file.string() + ".old", error);

  const bool written = !error && std::ofstream(file, std::ios::app) << line << '\n';
  if (!written && !failureReported) LogWarning("Cannot write to {}", file.string());
  failureReported = !written;
}

}  // namespace orlimar
