#pragma once

#include <filesystem>

namespace orlimar {

// Keeps a second copy of the app, or of the server, off a data folder. It ends with its process, however that ends.
class InstanceLock {
 public:
  // Throws StartError if another copy holds the folder.
  explicit InstanceLock(const std::filesystem::path& dataFolder);
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  int descriptor;
};

}  // namespace orlimar
