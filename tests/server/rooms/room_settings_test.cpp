/*
 * Reads the rooms section of the server settings and checks that unfit times are refused with a
 * StartError.
 */
#include "server/rooms/room_settings.hpp"

#include <gtest/gtest.h>

namespace orlimar {
namespace {

RoomSettings Read(const std::string& section) {
  ServerSettings settings = ServerSettings::FromText(R"({"rooms":)" + section + "}");
  return RoomSettings::Read(settings);
}

TEST(RoomSettings, RefuseTimesThatWouldBreakATable) {
  EXPECT_EQ(Read(R"({"hazariArranging":30})").hazariArranging, 30);
  // Each text sets one time and leaves the others at their defaults.
  for (const char* bad : {R"({"silence":0})", R"({"computerReadyEarliest":3})", R"({"computerReadyLatest":5})"}) {
    EXPECT_THROW(Read(bad), StartError) << bad;
  }
}

}  // namespace
}  // namespace orlimar
