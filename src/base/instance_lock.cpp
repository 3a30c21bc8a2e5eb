#include "base/instance_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/start_error.hpp"

namespace orlimar {
namespace {

// A file that cannot be written can still be locked.
int OpenToLock(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  return descriptor >= 0 ? descriptor : ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) : descriptor(OpenToLock(dataFolder / "app.lock")) {
  if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  if (descriptor >= 0) ::close(descriptor);
  throw StartError(error == EWOULDBLOCK
                       ? fmt::format("Orlimar is already running on {}.", dataFolder.string())
                       : fmt::format("Cannot use the folder {}: {}.", dataFolder.string(), std::strerror(error)));
}

InstanceLock::~InstanceLock() { ::close(descriptor); }

}  // namespace orlimar
