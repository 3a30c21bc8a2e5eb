#include <gmock/gmock.h>

#include "net/connector.hpp"
#include "net/event_loop.hpp"
#include "net/listener.hpp"
#include "net/router.hpp"
#include "support/certificate.hpp"
#include "support/raw_socket.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;

// Greets with the handshake's "x-name" and echoes, but for three words.
struct Echo final : Service {
  Admission Opened(Peer& peer, const Handshake& handshake) override {
    if (handshake.Query("admit") == "no") return Admission::kNotYours;
    if (handshake.Query("admit") == "throw") throw std::runtime_error("on purpose");
    peer.Send(LinkMessage::Text("hello " + std::string(handshake.Header("x-name"))));
    return Admission::kAdmitted;
  }
  void Received(Peer& peer, const LinkMessage& message) override {
    ++received;
    if (message.data == "throw") throw std::runtime_error("on purpose");
    peer.Send(message.data == "flood" ? LinkMessage::Text(std::string(kMaxMessageBytes, 'x')) : message);
    if (message.data == "bye") peer.Close();
  }
  void Closed(Peer&) override { ++closed; }

  std::atomic<int> received = 0;
  std::atomic<int> closed = 0;
};

struct EchoServer {
  explicit EchoServer(const Certificate* certificate)
      : listener(loop, router,
                 {"127.0.0.1:0", certificate ? certificate->file : "", certificate ? certificate->key : ""}) {
    router.Mount("/echo", echo);
    thread = std::jthread([this] { loop.Run(); });
  }
  ~EchoServer() {
    loop.Stop();
    thread.join();
    router.Clear();
  }

  SystemClock clock;
  Echo echo;
  EventLoop loop{clock};
  Router router;
  Listener listener;
  std::string address = listener.Address();
  std::jthread thread;
};

// Writes down a link's events.
struct Client {
  Client(Connector& connector, const std::string& address)
      : link(connector.Connect(
            address, {{"x-name", "Rumi"}},
            {.opened = [this] { events.emplace_back("opened"); },
             .received = [this](const auto& got) { events.push_back(got.binary ? "#" + got.data : got.data); },
             .closed =
                 [this](const std::string& why) {
                   events.emplace_back("closed");
                   reason = why;
                 }})) {}

  void Say(std::string text) { link->Send(LinkMessage::Text(std::move(text))); }

  std::unique_ptr<Link> link;
  std::vector<std::string> events;
  std::string reason;
};

class LinkFixture : public testing::Test {
 protected:
  bool Hears(const Client& client, const std::string& event) {
    return Eventually([&] {
      mainLoop.RunAll();
      return std::ranges::count(client.events, event) > 0;
    });
  }

  std::optional<Certificate> certificate;
  TaskQueue mainLoop;
  std::optional<EchoServer> server;
  Connector connector{mainLoop};
};

// What holds for every kind of link.
class AnyLink : public LinkFixture, public testing::WithParamInterface<std::string> {
 protected:
  AnyLink() {
    if (GetParam() == "wss") connector.Trust(certificate.emplace().file);
    server.emplace(certificate ? &*certificate : nullptr);
    connector.UseBuiltIn(server->loop, server->router);
    address = GetParam() == "local" ? kBuiltInAddress : server->address;
  }

  std::string address;
};

INSTANTIATE_TEST_SUITE_P(Over, AnyLink, testing::Values("local", "ws", "wss"), [](auto& kind) { return kind.param; });

TEST_P(AnyLink, CarriesMessagesWholeAndInOrderUntilTheServerCloses) {
  Client client(connector, address + "/echo");
  ASSERT_TRUE(Hears(client, "opened"));
  const std::string largest(kMaxMessageBytes, 'y');
  const std::string bytes("\0\xff", 2);
  client.Say(largest);
  client.link->Send(LinkMessage::Binary(bytes));
  for (const char* text : {"", "হাজারি", "bye", "too late"}) client.Say(text);
  ASSERT_TRUE(Hears(client, "closed"));
  EXPECT_THAT(client.events, ElementsAre("opened", "hello Rumi", largest, "#" + bytes, "", "হাজারি", "bye", "closed"));
  EXPECT_TRUE(Eventually([&] { return server->echo.closed == 1; }));
}

TEST_P(AnyLink, ADestroyedLinkStillDeliversWhatWasSentAndFallsSilent) {
  Client client(connector, address + "/echo");
  ASSERT_TRUE(Hears(client, "hello Rumi"));
  for (int i = 0; i < 20; ++i) client.Say("last words");
  client.link.reset();
  ASSERT_TRUE(Eventually([&] { return server->echo.closed == 1; }));
  EXPECT_EQ(server->echo.received, 20);
  mainLoop.RunAll();
  EXPECT_THAT(client.events, ElementsAre("opened", "hello Rumi"));
}

TEST_P(AnyLink, ARefusedLinkClosesWithoutOpeningAndSaysWhy) {
  const std::pair<std::string, std::string> refusals[] = {
      {address + "/nowhere", RefusedReason(404)},
      {address + "/echo?admit=no", RefusedReason(403)},
      {address + "/echo?admit=throw", RefusedReason(500)},
      {"no address", "not the address of a server: no address"},
  };
  for (const auto& [target, reason] : refusals) {
    Client client(connector, target);
    ASSERT_TRUE(Hears(client, "closed"));
    EXPECT_THAT(client.events, ElementsAre("closed")) << target;
    EXPECT_EQ(client.reason, reason) << target;
  }
  EXPECT_EQ(server->echo.closed, 0);
}

TEST_P(AnyLink, AFailingOrOversizedMessageEndsOnlyItsOwnLink) {
  Client bystander(connector, address + "/echo");
  for (const std::string& message : {std::string("throw"), std::string(kMaxMessageBytes + 1, 'x')}) {
    Client client(connector, address + "/echo");
    ASSERT_TRUE(Hears(client, "opened"));
    client.Say(message);
    EXPECT_TRUE(Hears(client, "closed"));
  }
  ASSERT_TRUE(Hears(bystander, "opened"));
  bystander.Say("still here");
  EXPECT_TRUE(Hears(bystander, "still here"));
}

TEST_P(AnyLink, SwitchingTheNetworkOffEndsLinksAndKeepsNewOnesOut) {
  Client before(connector, address + "/echo");
  ASSERT_TRUE(Hears(before, "opened"));
  connector.SetEnabled(false);
  Client during(connector, address + "/echo");
  connector.SetEnabled(true);
  Client after(connector, address + "/echo");
  ASSERT_TRUE(Hears(after, "opened"));
  EXPECT_EQ(std::ranges::count(before.events, "closed"), 1);
  EXPECT_THAT(during.events, ElementsAre("closed"));
}

using SocketLink = LinkFixture;

TEST_F(SocketLink, ACertificateMustBeTrustedAndNameTheHost) {
  const Certificate right;
  const Certificate otherHost("DNS:elsewhere.invalid");
  for (const auto& [shown, trusted] : {std::pair(&right, &otherHost), std::pair(&otherHost, &otherHost)}) {
    server.emplace(shown);
    Connector wary(mainLoop);
    wary.Trust(trusted->file);
    Client client(wary, server->address + "/echo");
    ASSERT_TRUE(Hears(client, "closed"));
    EXPECT_THAT(client.events, ElementsAre("closed"));
  }
}

const std::string kUpgrade =
    "GET /echo HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n";

// A short text frame, masked with zeros.
std::string Frame(const std::string& text) {
  return std::string{'\x81', static_cast<char>(0x80 | text.size()), 0, 0, 0, 0} + text;
}

TEST_F(SocketLink, BytesThatBreakTheProtocolGetAClosedConnection) {
  server.emplace(nullptr);
  Client bystander(connector, server->address + "/echo");
  const std::pair<bool, std::string> cases[] = {
      {false, "\x16\x03\x01 junk\r\n\r\n"},
      {false, "GET /echo HTTP/1.1\r\n\r\n"},
      {false, "GET /echo HTTP/1.1\r\nLong: " + std::string(20'000, 'x')},
      {true, "\x81\x02hi"},
      {true, Frame("\xff\xfe")},
      {true, std::string("\x82\xff\0\0\1\0\0\0\0\0mask", 14)},
  };
  for (const auto& [upgraded, bytes] : cases) {
    const RawSocket socket;
    ASSERT_TRUE(socket.Connect(server->address));
    if (upgraded) {
      socket.Write(kUpgrade);
      ASSERT_TRUE(socket.Read().starts_with("HTTP/1.1 101"));
    }
    socket.Write(bytes);
    while (!socket.Read().empty()) {
    }
  }
  EXPECT_EQ(server->echo.received, 0);
  ASSERT_TRUE(Hears(bystander, "opened"));
  bystander.Say("still here");
  EXPECT_TRUE(Hears(bystander, "still here"));
}

TEST_F(SocketLink, AClientThatDoesNotReadIsDropped) {
  server.emplace(nullptr);
  const RawSocket socket;
  ASSERT_TRUE(socket.Connect(server->address) && socket.Write(kUpgrade));
  ASSERT_TRUE(socket.Read().starts_with("HTTP/1.1 101"));
  // It keeps talking, so it is not its silence that ends the link.
  EXPECT_TRUE(Eventually([&] {
    socket.Write(Frame("flood"));
    return server->echo.closed == 1;
  }));
  EXPECT_LT(server->echo.received, 200);
}

}  // namespace
}  // namespace orlimar
