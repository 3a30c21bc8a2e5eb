#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orlimar {

// Keeps a second copy of the app, or of the server, off a data folder. It ends with its process, however that ends.
//
// Given a runtime folder, the holder also takes short texts that a later start on the same data folder hands over to
// it: through a socket in that folder, which only the user can reach, from processes of the same user alone.
class InstanceLock {
 public:
  // The longest text that can be handed over.
  static constexpr std::size_t kMaxHandedBytes = 2048;
  // Taken at most in one call of TakeHandedOver; the rest wait for the next.
  static constexpr std::size_t kMaxHandedAtOnce = 8;

  // Throws StartError if another copy holds the folder. Without a usable runtime folder nothing can be handed over,
  // and the log says why.
  explicit InstanceLock(const std::filesystem::path& dataFolder, const std::filesystem::path& runtimeFolder = {});
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // What later starts have handed over since the last call, oldest first. It never waits.
  std::vector<std::string> TakeHandedOver();

  // From a later start: gives the text to the copy that holds the data folder. False if no copy takes texts there, or
  // the text is longer than kMaxHandedBytes.
  static bool HandOver(const std::filesystem::path& dataFolder, const std::filesystem::path& runtimeFolder,
                       std::string_view text);

 private:
  void OpenPost(const std::filesystem::path& dataFolder, const std::filesystem::path& runtimeFolder);

  int descriptor;
  int post = -1;
  std::filesystem::path postPath;
};

}  // namespace orlimar
