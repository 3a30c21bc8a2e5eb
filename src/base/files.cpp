/*
 * Reads and replaces whole files through POSIX descriptors, moves damaged ones out of the way and
 * finds the assets. A safe write goes to a temporary file beside the target, is synced and is then
 * renamed over it, so the target's name never leads to half a file.
 */
#include "base/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace orlimar {
namespace {

namespace fs = std::filesystem;

// Owns one open file and closes it at the end of its scope. It cannot be copied, as two owners
// would close the same number twice.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) ::close(number);
  }

  const int number;
};

std::atomic<bool> diskSyncs = true;

bool Sync(const Descriptor& file) { return !diskSyncs || ::fsync(file.number) == 0; }

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(const fs::path& path, std::string_view content) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.number < 0) return LastError();
  while (!content.empty()) {
    // A write may take only part of the content, so the loop goes on with the rest, and an
    // interrupted call is tried again.
    const ssize_t written = ::write(file.number, content.data(), content.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) content.remove_prefix(written);
  }
  // The content must be on disk before the caller renames the file, or a power cut could leave the
  // new name on missing data.
  return Sync(file) ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  const Descriptor source(file, O_RDONLY);
  if (source.number < 0) return std::nullopt;
  std::string content;
  std::array<char, 16384> block;
  // Zero is the end of the file. An interrupted read goes round again.
  while (const ssize_t count = ::read(source.number, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(block.data(), count);
  }
  return content;
}

std::error_code WriteFileSafely(const fs::path& file, std::string_view content) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const fs::path temporary = file.string() + ".tmp";
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) error = WriteAndSync(temporary, content);
  if (!error) fs::rename(temporary, file, error);
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  // The rename itself survives a power cut only once the folder is synced.
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  // A failure here is not reported, because the new content is already in place.
  if (directory.number >= 0) Sync(directory);
  return {};
}

void SetDiskSyncs(bool on) { diskSyncs = on; }

std::error_code SetAside(const fs::path& file) {
  std::error_code error;
  fs::path target = file.string() + ".damaged";
  // For a file named save, the names tried are save.damaged, save.damaged2, save.damaged3 and so
  // on.
  for (int number = 2; fs::exists(target, error); ++number) {
    target = file.string() + ".damaged" + std::to_string(number);
  }
  fs::rename(file, target, error);
  return error;
}

const fs::path& AssetFolder() {
  // A program at /opt/x/bin/app gets /opt/x/share/orlimar. The link is read once, at the first
  // call.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "orlimar";
  return folder;
}

}  // namespace orlimar
