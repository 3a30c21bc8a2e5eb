// The whole server as the app runs it inside itself, on a manual clock, played by two players over six links. Each line
// of the input is one message: its first byte, from '0', picks the link or advances the clock. In the rest, $T stands
// for the session ticket of the link's player, $A and $B for the two players' ids, and $V for the last voice token
// that A's room link was given. A voice message that starts with # is sent as the bytes after it.
#include <cstdint>
#include <list>
#include <string_view>

#include "protocol/backend/sign_in.hpp"
#include "protocol/presence.hpp"
#include "protocol/rooms/messages.hpp"
#include "protocol/session.hpp"
#include "protocol/voice/messages.hpp"
#include "server/built_in_server.hpp"
#include "support/temp_folder.hpp"
#include "support/wire_client.hpp"

using namespace orlimar;

namespace {

struct Player {
  std::string id;
  std::string ticket;
};

class World {
 public:
  World() {
    server.Attach(connector);
    for (Player* player : {&a, &b}) {
      WireClient client(connector, JoinAddress(kBuiltInAddress, backend::kBackendPath),
                        [this](const auto&) { Settle(); });
      const backend::Session session =
          client.Do(backend::LoginWithCustomId{player == &a ? "device-a" : "device-b", true});
      *player = {session.playerId, session.ticket};
    }
  }

  void Play(std::string_view input) {
    std::array<std::unique_ptr<RecordedLink>, 6> links;
    for (std::string_view rest = input; !rest.empty();) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      const std::string_view line = rest.substr(0, end);
      rest.remove_prefix(std::min(end + 1, rest.size()));
      if (line.empty()) continue;

      const unsigned choice = static_cast<unsigned char>(line[0] - '0') % 7;
      if (choice == 6) {
        clock.Advance(static_cast<unsigned char>(line.size() > 1 ? line[1] : 0) / 8.0);
      } else {
        auto& link = links[choice];
        const Player& player = choice == 1 ? b : a;
        if (!link) link = Open(choice, player);
        std::string message = Fill(line.substr(1), player);
        if (choice == 5 && !message.empty() && message[0] == '#') {
          link->link->Send(LinkMessage::Binary(message.substr(1)));
        } else {
          link->Send(std::move(message));
        }
      }
      Settle();
      if (links[0]) KeepVoiceToken(*links[0]);
    }
    for (auto& link : links) link.reset();
    Settle();
  }

 private:
  // 0 and 1 are the rooms of A and B; then A's backend, sign-in, presence and voice.
  std::unique_ptr<RecordedLink> Open(unsigned choice, const Player& player) {
    LinkHeaders session{{kSessionHeader, player.ticket}};
    std::string path;
    switch (choice) {
      case 0:
      case 1:
        path = rooms::kPath;
        break;
      case 2:
        path = backend::kBackendPath, session = {};
        break;
      case 3:
        path = backend::kSignInPath, session = {};
        break;
      case 4:
        path = "?userId=" + player.id;
        break;
      default:
        path = voice::kPath;
        break;
    }
    auto link = std::make_unique<RecordedLink>(connector, JoinAddress(kBuiltInAddress, path), std::move(session));
    Settle();
    return link;
  }

  void KeepVoiceToken(RecordedLink& rooms) {
    for (const std::string& text : std::exchange(rooms.heard, {})) {
      const auto notice = rooms::ReadNotice(text);
      const auto* token = notice ? std::get_if<rooms::VoiceToken>(&*notice) : nullptr;
      if (token && token->token) voiceToken = *token->token;
    }
  }

  std::string Fill(std::string_view text, const Player& player) const {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::string_view pair = text.substr(i, 2);
      if (pair == "$T" || pair == "$A" || pair == "$B" || pair == "$V") {
        filled += pair == "$T" ? player.ticket : pair == "$A" ? a.id : pair == "$B" ? b.id : voiceToken;
        ++i;
      } else {
        filled += text[i];
      }
    }
    return filled;
  }

  void Settle() {
    for (bool busy = true; busy;) {
      server.Step();
      const auto tasks = mainLoop.TakeAll();
      for (const auto& task : tasks) task();
      busy = !tasks.empty();
    }
  }

  TempFolder data;
  ManualClock clock;
  TaskQueue mainLoop;
  BuiltInServer server{clock, ServerOptions{.dataFolder = data.Path(), .seed = 1, .stepped = true}};
  Connector connector{mainLoop};
  Player a, b;
  std::string voiceToken;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  world.Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
