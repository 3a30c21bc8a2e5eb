#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/handle.hpp"
#include "net/service.hpp"

namespace orlimar {

// The server's end of one link, which says what a fuzzer's input says: a line of it when the link opens and one
// whenever the client has sent something, and on SendRest all that is left. A line that starts with # is sent as the
// bytes after it.
class ScriptedService final : public Service {
 public:
  // The lines of the input that start with `mark`, without it.
  void Load(std::string_view input, std::string_view mark = "") {
    script.clear();
    for (std::string_view rest = input; !rest.empty();) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      const std::string_view line = rest.substr(0, end);
      if (line.starts_with(mark)) script.emplace_back(line.substr(mark.size()));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }

  void SendRest() {
    while (!script.empty() && client) SendNext();
  }

  Admission Opened(Peer& peer, const Handshake&) override {
    client = peer;
    SendNext();
    return Admission::kAdmitted;
  }
  void Received(Peer&, const LinkMessage&) override { SendNext(); }
  void Closed(Peer&) override {}

 private:
  void SendNext() {
    if (script.empty() || !client) return;
    std::string& line = script.front();
    client->Send(line.starts_with('#') ? LinkMessage::Binary(line.substr(1)) : LinkMessage::Text(std::move(line)));
    script.pop_front();
  }

  std::deque<std::string> script;
  Handle<Peer> client;
};

}  // namespace orlimar
