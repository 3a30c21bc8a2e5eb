/*
 * Keeps a data folder to one running app and lets a later start pass texts to that app. The
 * constructor takes a lock on a file in the data folder and then, if there is a runtime folder,
 * binds a datagram socket there. HandOver works out the same socket address from the same two
 * folders and sends one text, which the holder collects with TakeHandedOver. The lock is what
 * counts: if the socket cannot be set up, the app still runs and only the handing over is lost.
 */
#include "base/instance_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "base/crypto.hpp"
#include "base/log.hpp"
#include "base/start_error.hpp"

namespace orlimar {
namespace {

namespace fs = std::filesystem;

// A file that cannot be written can still be locked.
int OpenToLock(const fs::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  return descriptor >= 0 ? descriptor : ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
}

// Why texts cannot be handed over in that folder, or nothing if they can: it has to be a folder of this user that
// nobody else can enter, so that nobody else can listen there in the holder's place, or write to it.
std::optional<std::string> Unfit(const fs::path& folder) {
  // Looks at the path itself and does not follow a link, so a symbolic link is refused even if it
  // leads to a fit folder.
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0) return std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return "it is not a folder";
  if (status.st_uid != ::geteuid()) return "it belongs to someone else";
  // Any permission bit for the group or for others is enough to refuse: mode 0700 passes, 0750
  // does not.
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) return "others may enter it";
  return std::nullopt;
}

// One for each data folder, so that copies on other folders do not meet.
std::optional<sockaddr_un> PostAddress(const fs::path& dataFolder, const fs::path& runtimeFolder) {
  // The path is made absolute and normalised first, so that data and ./data give one name. Sixteen
  // digits of the hash keep it at 21 characters however long the data folder's path is, as room in
  // a socket address is scarce.
  const std::string name = "link-" + ToHex(Sha256(fs::absolute(dataFolder).lexically_normal().string())).substr(0, 16);
  const std::string path = (runtimeFolder / name).string();
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // The path must leave one byte free for the closing zero, which the copy below includes.
  if (path.size() >= sizeof(address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

const sockaddr* AsSocketAddress(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast): the C API
}

}  // namespace

InstanceLock::InstanceLock(const fs::path& dataFolder, const fs::path& runtimeFolder)
    : descriptor(OpenToLock(dataFolder / "app.lock")) {
  // Does not wait for another holder. The system drops the lock when the holder's process ends,
  // even by a kill, so a lock file left behind blocks nobody.
  if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    if (!runtimeFolder.empty()) OpenPost(dataFolder, runtimeFolder);
    return;
  }
  // Saved at once, because the close below may change errno.
  const int error = errno;
  if (descriptor >= 0) ::close(descriptor);
  throw StartError(error == EWOULDBLOCK
                       ? fmt::format("Orlimar is already running on {}.", dataFolder.string())
                       : fmt::format("Cannot use the folder {}: {}.", dataFolder.string(), std::strerror(error)));
}

// The socket goes before the lock does. In the other order a new holder could bind its own socket
// at this path in between, and the unlink would then remove that one.
InstanceLock::~InstanceLock() {
  if (post >= 0) {
    ::close(post);
    ::unlink(postPath.c_str());
  }
  ::close(descriptor);
}

// Must run with the lock held, since it removes whatever socket it finds at the address. Each
// failure is logged and leaves post at -1, which makes TakeHandedOver return nothing and the
// destructor skip the socket.
void InstanceLock::OpenPost(const fs::path& dataFolder, const fs::path& runtimeFolder) {
  const auto refuse = [&](std::string_view why) {
    LogWarning("A later start cannot hand links over in {}: {}", runtimeFolder.string(), why);
  };
  if (const auto unfit = Unfit(runtimeFolder)) return refuse(*unfit);
  const std::optional<sockaddr_un> address = PostAddress(dataFolder, runtimeFolder);
  if (!address) return refuse("its name is too long for a socket");
  post = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Whoever held the lock before has gone, so a socket left there is theirs and no longer heard.
  struct stat left {};
  // Only a socket is removed. Anything else at that path stays, and the bind then fails and is
  // reported.
  if (::lstat(address->sun_path, &left) == 0 && S_ISSOCK(left.st_mode)) ::unlink(address->sun_path);
  const int on = 1;
  // SO_PASSCRED makes the kernel attach the sender's process and user to each message, which
  // TakeHandedOver needs to tell whose it is.
  if (post < 0 || ::bind(post, AsSocketAddress(*address), sizeof(*address)) != 0 ||
      ::setsockopt(post, SOL_SOCKET, SO_PASSCRED, &on, sizeof(on)) != 0) {
    const int error = errno;
    if (post >= 0) ::close(post);
    post = -1;
    return refuse(std::strerror(error));
  }
  postPath = address->sun_path;
}

// Never waits: it returns what has arrived, in the order received, or an empty list. Texts beyond
// kMaxHandedAtOnce stay in the socket for the next call.
std::vector<std::string> InstanceLock::TakeHandedOver() {
  std::vector<std::string> taken;
  while (post >= 0 && taken.size() < kMaxHandedAtOnce) {
    std::string text(kMaxHandedBytes, '\0');
    iovec part{.iov_base = text.data(), .iov_len = text.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
    msghdr message{.msg_name = nullptr,
                   .msg_namelen = 0,
                   .msg_iov = &part,
                   .msg_iovlen = 1,
                   .msg_control = control,
                   .msg_controllen = sizeof(control),
                   .msg_flags = 0};
    // With MSG_TRUNC the result is the full length of the message even when the buffer held less,
    // so a text that is too long is noticed and dropped whole instead of being taken cut short.
    const ssize_t length = ::recvmsg(post, &message, MSG_DONTWAIT | MSG_TRUNC | MSG_CMSG_CLOEXEC);
    // An empty queue ends the loop here, and so does any other error.
    if (length < 0) break;
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    ucred sender{};
    if (header && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_CREDENTIALS) {
      std::memcpy(&sender, CMSG_DATA(header), sizeof(sender));
    }
    if (!header || sender.uid != ::geteuid()) {
      LogWarning("Ignored a text handed over by another user");
    } else if ((message.msg_flags & MSG_TRUNC) != 0 || static_cast<std::size_t>(length) > kMaxHandedBytes) {
      LogWarning("Ignored a text of {} bytes handed over by a later start; at most {} are taken", length,
                 kMaxHandedBytes);
    } else {
      // The buffer was made at full size, so it is cut to what arrived. An empty message gives an
      // empty text.
      text.resize(static_cast<std::size_t>(length));
      taken.push_back(std::move(text));
    }
  }
  return taken;
}

// Returns true once the text is in the holder's queue, which does not mean that the holder has
// read it. It checks the runtime folder as the holder does, so that a text is not sent into a
// folder others can enter.
bool InstanceLock::HandOver(const fs::path& dataFolder, const fs::path& runtimeFolder, std::string_view text) {
  if (text.size() > kMaxHandedBytes || runtimeFolder.empty() || Unfit(runtimeFolder)) return false;
  const std::optional<sockaddr_un> address = PostAddress(dataFolder, runtimeFolder);
  if (!address) return false;
  const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  // Fails at once if nobody listens at the address or the holder's queue is full.
  const ssize_t sent = ::sendto(socket, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                                AsSocketAddress(*address), sizeof(*address));
  ::close(socket);
  // A datagram is sent whole or not at all, so the holder never sees part of a text.
  return sent == static_cast<ssize_t>(text.size());
}

}  // namespace orlimar
