/*
 * Accepts WebSocket connections, with TLS if a certificate is given, and hands each to the router
 * as a peer. A peer goes through the TLS handshake, reads the HTTP request, asks the router for
 * admission and then either completes the upgrade or answers with a refusal. It has no owner but
 * its pending handlers, which hold it through shared_from_this, so a connection that stops waiting
 * for anything frees itself. One deadline covers the steps in which a slow client could hold the
 * connection open.
 */
#include "net/listener.hpp"

#include <fmt/core.h>
#include <sys/resource.h>

#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "base/log.hpp"
#include "base/start_error.hpp"
#include "base/text.hpp"
#include "net/address.hpp"
#include "net/event_loop.hpp"
#include "net/router.hpp"
#include "net/web_socket.hpp"

namespace orlimar {
namespace {

using namespace sockets;

constexpr std::chrono::seconds kSilenceLimit(40);
constexpr double kPauseAfterFailedAccept = 0.1;

template <typename Stream>
class SocketPeer final : public RoutedPeer, public WebSocket<SocketPeer<Stream>, Stream> {
 public:
  template <typename... Arguments>
  SocketPeer(EventLoop& loop, Router& router, Arguments&&... stream)
      : WebSocket<SocketPeer, Stream>(std::forward<Arguments>(stream)...), loop(loop), router(router) {}

  // Kept apart from the constructor, because shared_from_this needs a shared_ptr that already owns
  // the peer.
  void Begin() {
    this->Configure(kSilenceLimit);
    CutUnlessDoneSoon();
    if constexpr (std::same_as<Stream, SecureStream>) {
      this->socket.next_layer().async_handshake(asio::ssl::stream_base::server,
                                                [this, self = shared_from_this()](Failure failure) {
                                                  // After a failure nothing is started, so the last
                                                  // reference goes with this handler.
                                                  if (!failure) ReadRequest();
                                                });
    } else {
      ReadRequest();
    }
  }

  void Send(LinkMessage message) override { this->Queue(std::move(message)); }

  void Close() override {
    this->CloseAfterQueued();
    // A client that does not take the queued messages or answer the close is cut off in the end.
    CutUnlessDoneSoon();
    // Posted, so the service does not hear of the end from inside its own call to Close.
    loop.Post([self = shared_from_this()] { self->Finish(); });
  }

  void Arrived(const LinkMessage& message) { Deliver(message); }
  void Ended(Failure) { Finish(); }

 private:
  using Request = beast::http::request<beast::http::empty_body>;

  void CutUnlessDoneSoon() {
    // A running deadline is not extended: TLS handshake and request share a single limit. The
    // callback may use a bare `this`, as the subscription is a member and ends with the peer.
    if (!deadline) deadline = loop.After(kHandshakeLimit.count(), [this] { this->Cut(); });
  }

  void ReadRequest() {
    // Shared with the handler, because the read fills it after this method has returned.
    auto request = std::make_shared<Request>();
    beast::http::async_read(this->socket.next_layer(), this->inbox, *request,
                            [this, self = shared_from_this(), request](Failure failure, std::size_t) {
                              // A plain HTTP request gets no answer; the connection ends with the
                              // peer.
                              if (!failure && beast::websocket::is_upgrade(*request)) Consider(*request);
                            });
  }

  void Consider(const Request& request) {
    // The client may be gone by now. With an error code to fill, the lookup gives an unspecified
    // address instead of throwing.
    Failure ignored;
    Handshake handshake{.target = request.target(),
                        .remote = this->Wire().remote_endpoint(ignored).address().to_string()};
    // Names are put in lower case, so a lookup does not depend on the client's spelling. If a
    // header is repeated, the last value stays.
    for (const auto& header : request) handshake.headers[ToLower(header.name_string())] = header.value();
    this->inbox = {};
    // The request arrived in time. Left running, the deadline would cut the connection after it
    // was admitted.
    deadline.Reset();
    if (const Admission answer = Admit(router, handshake); answer != Admission::kAdmitted) {
      return Refuse(request, answer);
    }
    // The request has been read already, so it is passed on for the upgrade instead of being
    // awaited again.
    this->socket.async_accept(
        request, [this, self = shared_from_this()](Failure failure) { failure ? Finish() : this->Start(); });
  }

  // Answers in HTTP, so that the client can tell why, and hangs up.
  void Refuse(const Request& request, Admission answer) {
    // The values of Admission serve as HTTP status codes. The response is shared with the write
    // handler, since it must last until it has been written.
    auto refusal = std::make_shared<beast::http::response<beast::http::empty_body>>(
        static_cast<beast::http::status>(answer), request.version());
    refusal->set(beast::http::field::connection, "close");
    refusal->prepare_payload();
    // The earlier deadline was reset, so the refusal gets one of its own in case the client does
    // not read it.
    CutUnlessDoneSoon();
    beast::http::async_write(this->socket.next_layer(), *refusal,
                             [this, self = shared_from_this(), refusal](Failure, std::size_t) { this->Cut(); });
  }

  EventLoop& loop;
  Router& router;
  Subscription deadline;
};

Tcp::endpoint ParseEndpoint(const std::string& text) {
  // The scheme is added so that the link parser can be used, which also takes the brackets off an
  // IPv6 address.
  const std::optional<LinkAddress> address = ParseLinkAddress("ws://" + text);
  Failure failure;
  const auto ip = asio::ip::make_address(address ? address->host : "", failure);
  if (failure || !text.ends_with(fmt::format(":{}", address->port))) {
    throw StartError(fmt::format("Cannot listen on {}: give an IP address and a port, as in 127.0.0.1:4000.", text));
  }
  return Tcp::endpoint(ip, address->port);
}

std::optional<asio::ssl::context> LoadCertificate(const ListenerOptions& options) {
  // No certificate means plain "ws".
  if (options.certificateFile.empty()) return std::nullopt;
  asio::ssl::context tls(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  Failure failure;
  // Each also returns the failure that it leaves in `failure`.
  tls.use_certificate_chain_file(options.certificateFile, failure);  // NOLINT(bugprone-unused-return-value)
  if (!failure) {
    // NOLINTNEXTLINE(bugprone-unused-return-value)
    tls.use_private_key_file(options.keyFile, asio::ssl::context::pem, failure);
  }
  // The two files can each be readable and still not match, which the second check finds.
  if (failure || SSL_CTX_check_private_key(tls.native_handle()) != 1) {
    throw StartError(
        fmt::format("Cannot use the certificate {} with the key {}: they must be readable PEM files that "
                    "belong together.",
                    options.certificateFile, options.keyFile));
  }
  return tls;
}

}  // namespace

class Listener::Port : public Tracked {
 public:
  // The certificate is loaded before the acceptor is opened, so a bad one throws before the port
  // is taken.
  Port(EventLoop& loop, Router& router, const ListenerOptions& options)
      : loop(loop), router(router), tls(LoadCertificate(options)), acceptor(loop.Sockets()) {
    try {
      acceptor = Tcp::acceptor(loop.Sockets(), ParseEndpoint(options.address));
    } catch (const boost::system::system_error& error) {
      throw StartError(fmt::format("Cannot listen on {}: {}.", options.address, error.code().message()));
    }
    Accept();
  }

  std::string Address() const {
    // Asked of the socket and not of the options: for port 0 the system picks one, and this tells
    // which.
    const Tcp::endpoint bound = acceptor.local_endpoint();
    const std::string ip = bound.address().to_string();
    return fmt::format("{}://{}:{}", tls ? "wss" : "ws", bound.address().is_v6() ? "[" + ip + "]" : ip, bound.port());
  }

 private:
  void Accept() {
    acceptor.async_accept(loop.Sockets(), [this, port = MakeWatch()](Failure failure, PlainStream stream) {
      // The handler can still run after the port is destroyed, so this comes before any use of its
      // members.
      if (!port.IsAlive()) return;
      if (failure) {
        LogWarning("Could not take a connection: {}", failure.message());
        // The pause keeps a lasting failure, such as having no file descriptors left, from turning
        // into a busy loop.
        return loop.After(*this, kPauseAfterFailedAccept, [this] { Accept(); });
      }
      // Waits for the next client first, so trouble with this one cannot end the listening.
      Accept();
      if (tls) return std::make_shared<SocketPeer<SecureStream>>(loop, router, std::move(stream), *tls)->Begin();
      std::make_shared<SocketPeer<PlainStream>>(loop, router, std::move(stream))->Begin();
    });
  }

  EventLoop& loop;
  Router& router;
  std::optional<asio::ssl::context> tls;
  Tcp::acceptor acceptor;
};

Listener::Listener(EventLoop& loop, Router& router, const ListenerOptions& options)
    : port(std::make_unique<Port>(loop, router, options)) {}

Listener::~Listener() = default;

std::string Listener::Address() const { return port->Address(); }

// Each connection takes a file descriptor, so the soft limit is raised to the hard one, which
// needs no privileges. If the limits cannot be read, they stay as they are.
void AllowManySockets() {
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace orlimar
