/*
 * Runs a small HTTP server on a thread of its own so that a test can point a client at it, with a
 * helper that turns the test's task queue meanwhile. The constructor has the port open before the
 * thread starts, and the thread then answers one connection at a time from a map that nothing
 * changes. Only the request counter is written while others may read it.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "base/crypto.hpp"
#include "base/task_queue.hpp"

namespace orlimar {

// Three by two red pixels.
inline std::string SmallPng() {
  return *FromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAEElEQVR42mP4z8AAQQxwFgBB0gX7b/EWxwAAAABJRU5ErkJggg==");
}

// Serves fixed answers by path on a loopback port. An empty answer is never sent, and other paths are not found.
class WebSite {
 public:
  using Pages = std::map<std::string, std::string>;

  static std::string Page(const std::string& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; }
  static std::string Redirection(const std::string& to) { return "HTTP/1.0 302 Found\r\nLocation: " + to + "\r\n\r\n"; }

  explicit WebSite(Pages pages) : pages(std::move(pages)) {
    // The port stays 0, so the system picks a free one, and getsockname writes it back into
    // `address` for `port`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener, generic, size) || ::listen(listener, SOMAXCONN) || ::getsockname(listener, generic, &size)) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    server = std::thread([this] { Serve(); });
  }
  // Shutting the listener down makes the waiting accept fail, which ends Serve. The descriptor is
  // closed only when the thread no longer uses it.
  ~WebSite() {
    ::shutdown(listener, SHUT_RDWR);
    server.join();
    ::close(listener);
  }

  std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  int Requests() const { return requests; }

 private:
  void Serve() {
    for (int peer; (peer = ::accept(listener, nullptr, nullptr)) >= 0; ::close(peer)) {
      std::string request;
      char byte = 0;
      while (!request.ends_with("\r\n\r\n") && ::read(peer, &byte, 1) == 1) request += byte;
      ++requests;
      // In "GET /a HTTP/1.1", start is 4 and the next space is at 6, which leaves "/a". A query
      // would stay part of the key.
      const std::size_t start = request.find(' ') + 1;
      const auto page = pages.find(request.substr(start, request.find(' ', start) - start));
      const std::string answer = page == pages.end() ? "HTTP/1.0 404 Not Found\r\n\r\n" : page->second;
      if (answer.empty()) ::recv(peer, &byte, 1, 0);  // until the client gives up
      ::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  }

  Pages pages;
  int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port = 0;
  std::atomic<int> requests = 0;
  std::thread server;
};

// Runs what other threads post until `done` holds. False if it does not within a generous time.
template <typename Done>
bool RunTasksUntil(TaskQueue& queue, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    queue.RunAll();
  }
  // Asked again, as the last tasks may have met the condition just when the time ran out.
  return done();
}

}  // namespace orlimar
