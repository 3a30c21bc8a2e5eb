#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/handle.hpp"
#include "net/service.hpp"

namespace orlimar {

// The server's end of one link, which says what a fuzzer's input says: a line of it when the link opens and one
// whenever the client has sent something, and on SendRest all that is left.
class ScriptedService final : public Service {
 public:
  void Load(std::string_view input) {
    script.clear();
    for (std::string_view rest = input; !rest.empty();) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      script.emplace_back(rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }

  void SendRest() {
    while (!script.empty() && client) SendNext();
  }

  bool Opened(Peer& peer, const Handshake&) override {
    client = peer;
    SendNext();
    return true;
  }
  void Received(Peer&, const LinkMessage&) override { SendNext(); }
  void Closed(Peer&) override {}

 private:
  void SendNext() {
    if (script.empty() || !client) return;
    client->Send(LinkMessage::Text(std::move(script.front())));
    script.pop_front();
  }

  std::deque<std::string> script;
  Handle<Peer> client;
};

}  // namespace orlimar
