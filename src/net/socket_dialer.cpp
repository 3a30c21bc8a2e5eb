/*
 * Dials WebSocket links from the client's side and runs them all on the loop of the dialer's own
 * thread. Dial returns a SocketTransport, which touches no socket itself but posts the making,
 * sending and closing to that loop. There a ClientSocket goes through Begin, Connect, Secure and
 * Upgrade, and then starts reading and writing. A failed step, the deadline and an early close all
 * meet in End, which reports the end of the link once.
 */
#include "net/socket_dialer.hpp"

#include <fmt/core.h>

#include <boost/asio/connect.hpp>

#include "base/log.hpp"
#include "net/web_socket.hpp"

namespace orlimar {
namespace {

using namespace sockets;

// A ping goes out after 10 s of silence, and the link ends after 20.
constexpr std::chrono::seconds kSilenceLimit(20);
constexpr std::chrono::milliseconds kGraceAtExit(250);

struct Dialling {
  LinkAddress address;
  LinkHeaders headers;
  LinkEvents events;
  // Its value is never read: the number of copies tells ~SocketDialer whether sockets remain.
  std::shared_ptr<const bool> tally;
};

// Lives on the dialer's thread.
template <typename Stream>
class ClientSocket final : public std::enable_shared_from_this<ClientSocket<Stream>>,
                           public WebSocket<ClientSocket<Stream>, Stream> {
 public:
  template <typename... Tls>
  ClientSocket(EventLoop& loop, Dialling dialling, Tls&... tls)
      : WebSocket<ClientSocket, Stream>(loop.Sockets().get_executor(), tls...),
        loop(loop),
        resolver(loop.Sockets()),
        dialling(std::move(dialling)) {}

  void Begin() {
    // One deadline of 8 s covers lookup, connecting, TLS and upgrade together, until Upgrade
    // resets it.
    deadline = loop.After(kHandshakeLimit.count(), [this] { Ended(asio::error::timed_out); });
    resolver.async_resolve(dialling.address.host, std::to_string(dialling.address.port),
                           Then([this](const Tcp::resolver::results_type& found) { Connect(found); }));
  }

  void Send(LinkMessage message) { this->Queue(std::move(message)); }
  // Before Start nothing queued could be written, so there is nothing to wait for and the link
  // ends at once.
  void Close() { this->started ? this->CloseAfterQueued() : Ended(asio::error::operation_aborted); }

  void Arrived(const LinkMessage& message) { dialling.events.received(message); }

  void Ended(Failure failure) { End(failure == beast::websocket::error::closed ? kClosedByServer : failure.message()); }

 private:
  // The handler of one step of opening the link.
  template <typename Next>
  auto Then(Next next) {
    return [self = this->shared_from_this(), next](Failure failure, const auto&... results) {
      if (failure) self->Ended(failure);
      // Checked after a success too, since the deadline or Close may have ended the link while
      // this handler was waiting to run.
      if (!self->ended) next(results...);
    };
  }

  void End(const std::string& reason) {
    // Cutting the socket and cancelling the lookup make outstanding handlers return with failures,
    // which lead back here; only the first reason is reported.
    if (std::exchange(ended, true)) return;
    this->Cut();
    resolver.cancel();
    dialling.events.closed(reason);
  }

  void Connect(const Tcp::resolver::results_type& found) {
    asio::async_connect(this->Wire(), found, Then([this](const auto&) { Secure(); }));
  }

  void Secure() {
    if constexpr (std::same_as<Stream, SecureStream>) {
      SecureStream& stream = this->socket.next_layer();
      SSL_set_tlsext_host_name(stream.native_handle(), dialling.address.host.c_str());
      // Verifying the chain alone would accept a trusted certificate made out to another host.
      stream.set_verify_callback(asio::ssl::host_name_verification(dialling.address.host));
      stream.async_handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    this->Configure(kSilenceLimit);
    this->socket.set_option(beast::websocket::stream_base::decorator([this](beast::websocket::request_type& request) {
      for (const auto& [name, value] : dialling.headers) request.set(name, value);
    }));
    const LinkAddress& address = dialling.address;
    // Filled while the handshake runs, so the handler shares it to keep it alive. A refusal with
    // 401, say, is then reported with that status.
    auto answer = std::make_shared<beast::websocket::response_type>();
    this->socket.async_handshake(*answer, fmt::format("{}:{}", address.host, address.port), address.target,
                                 [this, self = this->shared_from_this(), answer](Failure failure) {
                                   if (failure == beast::websocket::error::upgrade_declined)
                                     return End(RefusedReason(answer->result_int()));
                                   if (failure) return Ended(failure);
                                   if (ended) return;
                                   deadline.Reset();
                                   // Raised before Start, so that it precedes any `received`.
                                   // Start then writes what was queued during the handshake.
                                   dialling.events.opened();
                                   this->Start();
                                 });
  }

  EventLoop& loop;
  Tcp::resolver resolver;
  Dialling dialling;
  Subscription deadline;
  bool ended = false;
};

template <typename Stream>
class SocketTransport final : public Transport {
 public:
  template <typename... Tls>
  SocketTransport(EventLoop& loop, Dialling dialling, Tls&... tls) : loop(loop) {
    // Holds the slot and not `this`, as the transport may be gone before the task runs.
    loop.Post([&loop, slot = slot, dialling = std::move(dialling), &tls...] {
      *slot = std::make_shared<ClientSocket<Stream>>(loop, dialling, tls...);
      (*slot)->Begin();
    });
  }

  ~SocketTransport() override {
    // Once the slot is empty, the socket's own pending handlers keep it alive while it sends what
    // is queued.
    loop.Post([slot = slot] {
      if (*slot) std::exchange(*slot, nullptr)->Close();
    });
  }

  void Send(LinkMessage message) override {
    loop.Post([slot = slot, message = std::move(message)]() mutable { (*slot)->Send(std::move(message)); });
  }

 private:
  using Slot = std::shared_ptr<ClientSocket<Stream>>;

  EventLoop& loop;
  // Filled and emptied on the loop, so that no other thread ever touches the socket.
  std::shared_ptr<Slot> slot = std::make_shared<Slot>();
};

}  // namespace

SocketDialer::SocketDialer(std::filesystem::path trusted) : trusted(std::move(trusted)) {}

SocketDialer::~SocketDialer() {
  const auto giveUp = std::chrono::steady_clock::now() + kGraceAtExit;
  // The loop still runs during this wait, because `thread` is destroyed only after this body. A
  // link that will not finish costs at most about 250 ms.
  while (tally.use_count() > 1 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::unique_ptr<Transport> SocketDialer::Dial(const LinkAddress& address, LinkHeaders headers, LinkEvents events) {
  Dialling dialling{address, std::move(headers), std::move(events), tally};
  if (address.scheme == LinkAddress::Scheme::kSecure) {
    return std::make_unique<SocketTransport<SecureStream>>(thread.loop, std::move(dialling), Tls());
  }
  return std::make_unique<SocketTransport<PlainStream>>(thread.loop, std::move(dialling));
}

asio::ssl::context& SocketDialer::Tls() {
  if (tls) return *tls;
  tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
  tls->set_verify_mode(asio::ssl::verify_peer);
  Failure failure;
  // Each also returns the failure that it leaves in `failure`.
  tls->set_default_verify_paths(failure);                         // NOLINT(bugprone-unused-return-value)
  if (!trusted.empty()) tls->load_verify_file(trusted, failure);  // NOLINT(bugprone-unused-return-value)
  // Dialling goes on regardless: a server whose certificate cannot be verified then fails its own
  // handshake.
  if (failure) LogError("Could not load the certificates to trust {}: {}", trusted.string(), failure.message());
  return *tls;
}

}  // namespace orlimar
