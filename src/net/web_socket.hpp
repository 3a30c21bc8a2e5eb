#pragma once

// What the two ends of a WebSocket share. Slow to compile: only listener.cpp and socket_dialer.cpp include it.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <list>

#include "net/message.hpp"

namespace orlimar::sockets {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Failure = boost::system::error_code;
using Tcp = asio::ip::tcp;

using PlainStream = Tcp::socket::rebind_executor<asio::io_context::executor_type>::other;
using SecureStream = beast::ssl_stream<PlainStream>;

inline constexpr std::chrono::seconds kHandshakeLimit(8);
inline constexpr std::size_t kMostUnsentBytes = 2 * 1024 * 1024;
inline constexpr std::size_t kReadBufferKept = 2048;

// One open WebSocket: reads without pause and writes in order. `End` derives from it, has shared_from_this, and hears
// Arrived(message) and, once, Ended(failure).
template <typename End, typename Stream>
class WebSocket {
 protected:
  template <typename... Arguments>
  explicit WebSocket(Arguments&&... arguments) : socket(std::forward<Arguments>(arguments)...) {}

  // A ping goes out after half of `silenceLimit` without a sign of life.
  void Configure(std::chrono::seconds silenceLimit) {
    socket.set_option(beast::websocket::stream_base::timeout{kHandshakeLimit, silenceLimit, true});
    socket.read_message_max(kMaxMessageBytes);
    socket.auto_fragment(false);
    Failure ignored;
    Wire().set_option(Tcp::no_delay(true), ignored);
  }

  void Start() {
    started = true;
    Read();
    WriteNext();
  }

  // May be called before Start.
  void Queue(LinkMessage message) {
    if (closing) return;
    unsentBytes += Weight(message);
    if (message.data.size() > kMaxMessageBytes || unsentBytes > kMostUnsentBytes) return Cut();
    outbox.push_back(std::move(message));
    WriteNext();
  }

  void CloseAfterQueued() {
    if (!std::exchange(closing, true)) WriteNext();
  }

  void Cut() {
    closing = true;
    Failure ignored;
    Wire().close(ignored);
  }

  PlainStream& Wire() { return beast::get_lowest_layer(socket); }

  beast::websocket::stream<Stream, false> socket;
  beast::flat_buffer inbox;
  bool started = false;

 private:
  static std::size_t Weight(const LinkMessage& message) { return sizeof message + message.data.size(); }

  auto Self() { return std::static_pointer_cast<End>(static_cast<End*>(this)->shared_from_this()); }

  void Read() {
    socket.async_read(inbox, [this, self = Self()](Failure failure, std::size_t size) {
      if (failure) {
        Cut();
        return self->Ended(failure);
      }
      const LinkMessage message{{static_cast<const char*>(inbox.data().data()), size}, socket.got_binary()};
      inbox.clear();
      if (inbox.capacity() > kReadBufferKept) inbox.shrink_to_fit();
      if (!closing) self->Arrived(message);
      Read();
    });
  }

  void WriteNext() {
    if (!started || writing || (outbox.empty() && !closing)) return;
    writing = true;
    if (outbox.empty()) return socket.async_close(beast::websocket::normal, [self = Self()](Failure) {});
    socket.binary(outbox.front().binary);
    socket.async_write(asio::buffer(outbox.front().data), [this, self = Self()](Failure failure, std::size_t) {
      if (failure) return Cut();
      unsentBytes -= Weight(outbox.front());
      outbox.pop_front();
      writing = false;
      WriteNext();
    });
  }

  // A list, which unlike a deque costs nothing while empty.
  std::list<LinkMessage> outbox;
  std::size_t unsentBytes = 0;
  bool writing = false;
  bool closing = false;
};

}  // namespace orlimar::sockets
