#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace orlimar {

// Downloaded files under the hash of their address. When it is full, those unused the longest go. For any thread.
class PictureCache {
 public:
  PictureCache(std::filesystem::path folder, std::uintmax_t maxBytes) : folder(std::move(folder)), maxBytes(maxBytes) {}

  std::optional<std::string> Read(std::string_view address);
  void Write(std::string_view address, std::string_view bytes);

 private:
  std::filesystem::path FileOf(std::string_view address) const;
  void Trim();

  std::filesystem::path folder;
  std::uintmax_t maxBytes;
  std::mutex mutex;
};

}  // namespace orlimar
