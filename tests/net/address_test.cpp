#include "net/address.hpp"

#include <gtest/gtest.h>

#include "net/service.hpp"

namespace orlimar {
namespace {

TEST(LinkAddress, ReadsHostPortAndTarget) {
  const std::tuple<const char*, const char*, int, const char*> cases[] = {
      {"ws://host:4000", "host", 4000, "/"},
      {"wss://host/backend", "host", 443, "/backend"},
      {"ws://host?userId=a:b", "host", 80, "/?userId=a:b"},
      {"ws://[::1]:4000/rooms?x=1", "::1", 4000, "/rooms?x=1"},
      {"ws://[::1]", "::1", 80, "/"},
  };
  for (const auto& [text, host, port, target] : cases) {
    const LinkAddress address = ParseLinkAddress(text).value_or(LinkAddress());
    EXPECT_EQ(std::tie(address.host, address.port, address.target), std::tie(host, port, target)) << text;
  }
  for (const char* text : {"", "host:4000", "http://host", "ws://", "ws://:1", "ws://h:", "ws://h:65536", "ws://h:-1",
                           "ws://h/a\r\nb: c"}) {
    EXPECT_FALSE(ParseLinkAddress(text)) << text;
  }
}

TEST(Handshake, FindsAQueryValueByItsWholeName) {
  const Handshake handshake{.target = "/a?userIdx=1&flag&userId=2"};
  EXPECT_EQ(handshake.Path(), "/a");
  EXPECT_EQ(handshake.Query("userId"), "2");
  EXPECT_EQ(handshake.Query("flag"), "");
}

}  // namespace
}  // namespace orlimar
