/*
 * Connects a client to a server in the same process, without a socket. The client's transport
 * posts what it does to the server's loop, where the peer passes it to the router's service and
 * answers through the client's events. Tasks run in the order posted, so opening comes first, then
 * the messages, then the close.
 */
#include "net/event_loop.hpp"
#include "net/router.hpp"
#include "net/transport.hpp"

namespace orlimar {
namespace {

// Lives on the server's loop.
class InProcessPeer final : public RoutedPeer {
 public:
  InProcessPeer(EventLoop& loop, LinkEvents client) : loop(loop), client(std::move(client)) {}

  void Open(Router& router, const Handshake& handshake) {
    // The service may already send or close during Admit. Messages then wait in `greetings`, and a
    // close just sets `ended`.
    if (const Admission answer = Admit(router, handshake); answer != Admission::kAdmitted) {
      return End(RefusedReason(static_cast<int>(answer)));
    }
    client.opened();
    open = true;
    for (const LinkMessage& message : std::exchange(greetings, {})) client.received(message);
    // A close during Admit could not be told before `opened`, so it is told here, after the
    // greetings.
    if (ended) client.closed(kClosedByServer);
  }

  void Receive(const LinkMessage& message) {
    // Close sets `ended`, so the oversized message is dropped by the next check.
    if (message.data.size() > kMaxMessageBytes) Close();
    if (!ended) Deliver(message);
  }

  void Send(LinkMessage message) override {
    if (message.data.size() > kMaxMessageBytes) Close();
    if (ended) return;
    open ? client.received(message) : greetings.push_back(std::move(message));
  }

  void Close() override {
    if (std::exchange(ended, true)) return;
    if (open) client.closed(kClosedByServer);
    // Posted, since the service may be in the middle of a call that led here. `self` keeps the
    // peer alive until then.
    loop.Post([self = shared_from_this()] { self->Finish(); });
  }

 private:
  void End(const std::string& reason) {
    ended = true;
    client.closed(reason);
  }

  EventLoop& loop;
  LinkEvents client;
  // Sent while the service was still deciding whether to let the client in.
  std::vector<LinkMessage> greetings;
  bool open = false;
  bool ended = false;
};

class InProcessTransport final : public Transport {
 public:
  InProcessTransport(EventLoop& loop, std::shared_ptr<InProcessPeer> peer) : loop(loop), peer(std::move(peer)) {}
  ~InProcessTransport() override {
    // Queued behind the messages already sent, so the peer receives those before it closes.
    loop.Post([peer = std::move(peer)] { peer->Close(); });
  }

  void Send(LinkMessage message) override {
    loop.Post([peer = peer, message = std::move(message)] { peer->Receive(message); });
  }

 private:
  EventLoop& loop;
  std::shared_ptr<InProcessPeer> peer;
};

}  // namespace

std::unique_ptr<Transport> DialInProcess(EventLoop& loop, Router& router, const LinkAddress& address,
                                         LinkHeaders headers, LinkEvents events) {
  auto peer = std::make_shared<InProcessPeer>(loop, std::move(events));
  Handshake handshake{.target = address.target, .headers = std::move(headers)};
  // Posted first, so the peer opens before it can receive anything, and no event comes during this
  // call.
  loop.Post([peer, &router, handshake = std::move(handshake)] { peer->Open(router, handshake); });
  return std::make_unique<InProcessTransport>(loop, std::move(peer));
}

}  // namespace orlimar
