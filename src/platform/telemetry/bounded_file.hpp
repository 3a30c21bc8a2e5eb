#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace orlimar {

// A file of lines that never passes its size: when it is full it replaces "<name>.old" and starts again.
class BoundedFile {
 public:
  BoundedFile(std::filesystem::path file, std::uintmax_t maxBytes) : file(std::move(file)), maxBytes(maxBytes) {}

  // A line that cannot be written, or is longer than the file may be, is dropped.
  void Append(std::string_view line);

 private:
  std::filesystem::path file;
  std::uintmax_t maxBytes;
  bool failureReported = false;
};

}  // namespace orlimar
