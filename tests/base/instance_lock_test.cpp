/*
 * Checks how a later start passes texts to the InstanceLock that already holds the same data
 * folder. HandOver sends a text as a datagram through a Unix socket in the runtime folder, and the
 * holder collects what has come when TakeHandedOver is called. The tests also cover bounds, a
 * missing holder, a folder open to others and a socket file left behind.
 */
#include "base/instance_lock.hpp"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/start_error.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives the last entry that the listing yields, so it names the socket only while the folder holds
// nothing else. An empty folder gives an empty path.
fs::path SocketIn(const fs::path& folder) {
  fs::path found;
  for (const auto& entry : fs::directory_iterator(folder)) found = entry.path();
  return found;
}

sockaddr_un AddressOf(const fs::path& socket) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // Copies at most one byte less than the array holds, so the zero that ends the path stays.
  socket.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
  return address;
}

const sockaddr* AsSocketAddress(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast): the C API
}

class HandOverTest : public testing::Test {
 protected:
  HandOverTest() {
    fs::create_directories(data);
    fs::create_directories(runtime);
    // Handing over refuses a runtime folder that the group may enter, so the rights are narrowed
    // whatever the umask gave.
    fs::permissions(runtime, fs::perms::owner_all);
  }

  TempFolder home;
  fs::path data = home / "data";
  fs::path runtime = home / "runtime";
};

TEST_F(HandOverTest, ALaterStartHandsTextsToTheHolderInTurnAndBounded) {
  InstanceLock holder(data, runtime);
  EXPECT_THAT(holder.TakeHandedOver(), IsEmpty());
  EXPECT_THROW(InstanceLock(data, runtime), StartError);

  EXPECT_TRUE(InstanceLock::HandOver(data, runtime, "first"));
  EXPECT_TRUE(InstanceLock::HandOver(data, runtime, "second"));
  EXPECT_FALSE(InstanceLock::HandOver(data, runtime, std::string(InstanceLock::kMaxHandedBytes + 1, 'x')));
  EXPECT_THAT(holder.TakeHandedOver(), ElementsAre("first", "second"));
  EXPECT_THAT(holder.TakeHandedOver(), IsEmpty());

  // Sends one text more than a single take returns, numbered from 0, so the one left for the
  // second take is numbered kMaxHandedAtOnce.
  for (std::size_t i = 0; i <= InstanceLock::kMaxHandedAtOnce; ++i) {
    ASSERT_TRUE(InstanceLock::HandOver(data, runtime, std::to_string(i)));
  }
  EXPECT_EQ(holder.TakeHandedOver().size(), InstanceLock::kMaxHandedAtOnce);
  EXPECT_THAT(holder.TakeHandedOver(), ElementsAre(std::to_string(InstanceLock::kMaxHandedAtOnce)));
}

// A sender that does not keep to the size it is given is cut off, rather than read in part.
TEST_F(HandOverTest, TheHolderDropsAnOversizedTextThatComesAnyway) {
  InstanceLock holder(data, runtime);
  const sockaddr_un address = AddressOf(SocketIn(runtime));
  const int sender = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  // HandOver would refuse this length itself, so the text goes out through a bare socket.
  const std::string huge(InstanceLock::kMaxHandedBytes + 100, 'x');
  ::sendto(sender, huge.data(), huge.size(), 0, AsSocketAddress(address), sizeof(address));
  ::close(sender);
  ASSERT_TRUE(InstanceLock::HandOver(data, runtime, "after"));
  EXPECT_THAT(holder.TakeHandedOver(), ElementsAre("after"));
}

TEST_F(HandOverTest, NothingIsHandedWithoutAHolderOrThroughAFolderOthersMayEnter) {
  EXPECT_FALSE(InstanceLock::HandOver(data, runtime, "nobody listens"));
  { const InstanceLock gone(data, runtime); }
  EXPECT_FALSE(InstanceLock::HandOver(data, runtime, "it has gone"));
  {
    const InstanceLock noRuntime(data);
    EXPECT_FALSE(InstanceLock::HandOver(data, runtime, "it takes none"));
  }
  const fs::path otherData = home / "other";
  fs::create_directories(otherData);
  InstanceLock holder(data, runtime);
  // The holder shares the runtime folder but holds another data folder, so it must not receive
  // this text.
  EXPECT_FALSE(InstanceLock::HandOver(otherData, runtime, "another folder's copy"));

  fs::permissions(runtime, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_FALSE(InstanceLock::HandOver(data, runtime, "open folder"));
  InstanceLock::HandOver(data, runtime, "open folder");
  EXPECT_THAT(holder.TakeHandedOver(), IsEmpty());
}

TEST_F(HandOverTest, AHolderAfterACrashTakesThePlaceOfTheSocketLeftBehind) {
  fs::path socket;
  {
    const InstanceLock crashed(data, runtime);
    socket = SocketIn(runtime);
  }
  // What a killed holder leaves: the socket's file, heard by nobody.
  const int left = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  const sockaddr_un address = AddressOf(socket);
  // Binding fails if the path exists, so this also shows that the first lock removed its socket.
  // Closing the descriptor then leaves the file in place.
  ASSERT_EQ(::bind(left, AsSocketAddress(address), sizeof(address)), 0);
  ::close(left);
  ASSERT_TRUE(fs::exists(socket));
  EXPECT_FALSE(InstanceLock::HandOver(data, runtime, "to the dead"));

  InstanceLock holder(data, runtime);
  EXPECT_TRUE(InstanceLock::HandOver(data, runtime, "to the living"));
  EXPECT_THAT(holder.TakeHandedOver(), ElementsAre("to the living"));
}

}  // namespace
}  // namespace orlimar
