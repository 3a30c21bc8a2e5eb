// Rooms and voice over loopback sockets, against a server of one thread in a process of its own.
// usage: rooms_bench [ROOMS]

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>
#include <list>
#include <thread>

#include "base/text.hpp"
#include "bench/figures.hpp"
#include "engine/audio/audio.hpp"
#include "net/listener.hpp"
#include "platform/voice/voice_client.hpp"
#include "support/room_server.hpp"

namespace orlimar {
namespace {

constexpr int kDefaultRooms = 2'500;
constexpr char kEchoPath[] = "/echo";
constexpr double kFrameSeconds = 0.02;

class Echo final : public Service {
  Admission Opened(Peer&, const Handshake&) override { return Admission::kAdmitted; }
  void Received(Peer& peer, const LinkMessage& message) override { peer.Send(message); }
  void Closed(Peer&) override {}
};

// Make it before any thread.
class ServerProcess {
 public:
  // A fork carries over only the calling thread, and locks held by others would stay locked in the
  // child.
  ServerProcess() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot start the server");
    id = fork();
    if (id < 0) throw std::runtime_error("cannot start the server");
    if (id == 0) Serve(ends[1]);
    // With this end still open here, the read below would never see the end of a child that died
    // before writing.
    close(ends[1]);
    // Blocks until the child has reported, then cuts the 64 spaces down to what was read; a result
    // of -1 becomes an empty address.
    address.resize(std::max<ssize_t>(0, read(ends[0], address.data(), address.size())));
    close(ends[0]);
  }
  ~ServerProcess() {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
  }

  double ProcessorSeconds() const {
    clockid_t clock;
    timespec used{};
    if (clock_getcpuclockid(id, &clock) == 0) clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec * 1e-9;
  }

  std::string address = std::string(64, ' ');

 private:
  [[noreturn]] static void Serve(int report) {
    // Ends the server with its parent, even when no destructor gets to run.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    SystemClock clock;
    Echo echo;
    RoomServer server(clock);
    server.router.Mount(kEchoPath, echo);
    const Listener listener(server.loop, server.router, {.address = "127.0.0.1:0"});
    // Written only once the listener is made, so the parent can connect as soon as it has read the
    // address.
    if (write(report, listener.Address().data(), listener.Address().size()) > 0) server.loop.Run();
    // Leaves without the parent's exit handlers and without flushing output buffers copied by the
    // fork.
    _exit(0);
  }

  pid_t id = 0;
};

// The clients' side of one measurement.
struct Crowd : Tracked {
  explicit Crowd(const ServerProcess& server) : server(server) {}

  // One turn runs the posted tasks and then the due timers, for all clients on this thread. It
  // sleeps only if there was no task, so a busy run is not slowed by it.
  void RunUntil(const std::function<bool()>& done, double limit = 30) {
    for (const double end = clock.Elapsed() + limit; !done();) {
      if (clock.Elapsed() > end) throw std::runtime_error("the server did not answer in time");
      const auto tasks = mainLoop.TakeAll();
      for (const auto& task : tasks) task();
      timers.RunDue();
      if (tasks.empty()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  void RunFor(double seconds) {
    RunUntil([this, end = clock.Elapsed() + seconds] { return clock.Elapsed() >= end; }, seconds + 30);
  }

  // Fills that many rooms, a hundred at a time. A room's members follow each other in `players`, its master first.
  void Gather(int roomCount, int size) {
    static constexpr int kWave = 100;
    for (int first = 0; first < roomCount; first += kWave) {
      const int end = std::min(first + kWave, roomCount);
      // A whole wave takes its first places before any second one, so the rooms exist when others
      // come to join them.
      for (int place = 0; place < size; ++place) {
        players.resize(end * size);
        for (int room = first; room < end; ++room) players[room * size + place] = Enter(room, place == 0);
        // With four seats, the first place of the second wave waits for 100 * 4 + 1 * 100 = 500
        // entries.
        RunUntil([&] { return entered == first * size + (place + 1) * (end - first); });
      }
    }
  }

  std::unique_ptr<RoomClient> Enter(int room, bool create) {
    const std::string id = fmt::format("P{}", ++arrived);
    auto player = std::make_unique<RoomClient>(connector, clock, [this, id] {
      return RoomEndpoint{server.address, OpenDirectory::SessionOf(id)};
    });
    // The client lives on the heap, so `self` stays valid when its pointer moves into `players`.
    player->connected.Connect(*this, [&self = *player, create, name = fmt::format("{}-{}", tag, room)] {
      create ? self.CreateRoom(RoomOptions::Hidden(kHazariRoom, name)) : self.JoinRoom(name);
    });
    player->joinedRoom.Connect(*this, [this] { ++entered; });
    player->disconnected.Connect(*this, [](auto) { throw std::runtime_error("a player lost the connection"); });
    player->SetNickname("Bench " + id);
    player->Connect();
    KeepAlive(*player);
    return player;
  }

  // Sets itself again after each update, at random gaps, which keeps thousands of clients from
  // updating in the same turn.
  void KeepAlive(RoomClient& player) {
    player.Update();
    timers.After(player, random.Between(0.5f, 1.5f), [this, &player] { KeepAlive(player); });
  }

  const ServerProcess& server;
  SystemClock clock;
  Random random{1};
  Timers timers{clock};
  TaskQueue mainLoop;
  Connector connector{mainLoop};
  std::vector<std::unique_ptr<RoomClient>> players;
  // The time in the room names keeps a crowd's rooms apart from those of an earlier crowd on the
  // same server.
  std::string tag = std::to_string(clock.Now().time_since_epoch().count());
  int arrived = 0;
  int entered = 0;
};

// Messages delivered for each second of the server's processor time, while `delivered` counts them.
double Rate(Crowd& crowd, const long& delivered) {
  crowd.RunFor(0.5);
  const long before = delivered;
  const double start = crowd.server.ProcessorSeconds();
  crowd.RunFor(3);
  // 90,000 messages for 1.5 s of processor time give 60,000, however long the server sat idle in
  // between.
  return (delivered - before) / (crowd.server.ProcessorSeconds() - start);
}

// Every client keeps one message of this size on its way.
constexpr int kBusyClients = 200;
const RoomEvent kSmallEvent{.code = 99, .content = std::string(32, 'x')};

double EchoRate(const ServerProcess& server) {
  Crowd crowd(server);
  // The same request that a relay client sends, so that the two rates can be compared.
  const LinkMessage message = LinkMessage::Text(WriteRequest(rooms::RaiseEvent{kSmallEvent}));
  long delivered = 0;
  // Sized at once, since the callbacks keep references to the elements.
  std::vector<std::unique_ptr<Link>> links(kBusyClients);
  for (std::unique_ptr<Link>& link : links) {
    link = crowd.connector.Connect(JoinAddress(server.address, kEchoPath), {},
                                   {.opened = [&] { link->Send(message); },
                                    .received = [&](const LinkMessage&) { ++delivered, link->Send(message); }});
  }
  return Rate(crowd, delivered);
}

double RelayRate(const ServerProcess& server, int roomSize) {
  Crowd crowd(server);
  long delivered = 0;
  // A list, as the callbacks keep references to the links and adding more must not move them.
  std::list<RoomLink> links;
  for (int i = 0; i < kBusyClients; ++i) {
    const std::string id = fmt::format("P{}", i);
    // With four to a room, clients 0 to 3 share room 0, and 200 clients fill 50 rooms.
    const std::string room = fmt::format("{}-{}", crowd.tag, i / roomSize);
    RoomLink& link = links.emplace_back(crowd.connector, crowd.clock);
    link.opened.Connect(crowd, [&link, id, room] {
      link.Send(rooms::Connect{"Bench " + id});
      // Every member asks to create the room before joining it, so none has to wait for another.
      link.Send(rooms::CreateRoom{RoomOptions::Hidden(kHazariRoom, room)});
      link.Send(rooms::JoinRoom{room});
    });
    link.received.Connect(crowd, [&, heard = 0](const rooms::Notice& notice) mutable {
      crowd.entered += std::holds_alternative<rooms::JoinedRoom>(notice);
      if (!std::holds_alternative<rooms::EventRaised>(notice)) return;
      ++delivered;
      // One send for each round heard. In a room of four, four events arrive for each one sent, so
      // every client keeps one under way, and four sends count as 16 deliveries.
      if (++heard % roomSize == 0) link.Send(rooms::RaiseEvent{kSmallEvent});
    });
    link.Open({server.address, OpenDirectory::SessionOf(id)});
  }
  crowd.RunUntil([&] { return crowd.entered == kBusyClients; });
  // Starts once all have joined, since the rounds need every member to hear each event.
  for (RoomLink& link : links) link.Send(rooms::RaiseEvent{kSmallEvent});
  return Rate(crowd, delivered);
}

void MeasureThroughput(const ServerProcess& server) {
  const double echo = EchoRate(server);
  fmt::print("bare echo: {:.0f} messages delivered a processor second\n", echo);
  for (const int size : {1, kRoomSeats}) {
    const double relay = RelayRate(server, size);
    fmt::print("relay in rooms of {}: {:.0f}\n", size, relay);
    PrintFigure(fmt::format("rooms of {}: relay against the bare echo", size), relay / echo, "x", 0.5, Better::kHigher);
  }
}

// People take 5 to 25 s over a hand and watch the replay for 26 s. Timed: a hand, from its sender to each other seat.
void MeasurePlay(const ServerProcess& server, int roomCount) {
  Crowd crowd(server);
  crowd.Gather(roomCount, kRoomSeats);
  std::vector<std::array<double, kRoomSeats>> sentAt(roomCount);
  std::vector<double> delays;
  int deals = 0;
  for (std::size_t i = 0; i < crowd.players.size(); ++i) {
    RoomClient& player = *crowd.players[i];
    auto& sent = sentAt[i / kRoomSeats];
    player.On<events::CardsDealt>(crowd, [&](const events::CardsDealt& deal) {
      if (deal.seat != player.LocalSeat()) return;
      crowd.timers.After(crowd, crowd.random.Between(5, 25), [&, deal] {
        // All clients share one clock, so the sender's time can be taken straight from the
        // receiver's.
        sent[deal.seat] = crowd.clock.Elapsed();
        player.Raise(events::HandReady{deal.seat, deal.cards});
      });
    });
    player.On<events::HandReady>(crowd, [&](const events::HandReady& hand) {
      if (hand.seat != player.LocalSeat()) delays.push_back(crowd.clock.Elapsed() - sent[hand.seat]);
    });
    player.On<events::GameDecided>(crowd, [&] {
      // Only the master adds one, so a deal counts once a room.
      deals += player.IsMaster();
      crowd.timers.After(crowd, 26, [&] { player.Raise(events::ReplayFinished{*player.LocalSeat()}); });
    });
    player.StartTable();
    if (player.IsMaster())
      crowd.timers.After(crowd, crowd.random.Between(0, 15), [&] { player.Raise(events::StartGame()); });
  }
  static constexpr double kSeconds = 60;
  const double start = server.ProcessorSeconds();
  crowd.RunFor(kSeconds);
  fmt::print("{} rooms of four, {} deals judged, server {:.0f}% busy: a hand is relayed in {:.2f} ms at the median\n",
             roomCount, deals, 100 * (server.ProcessorSeconds() - start) / kSeconds, 1000 * Percentile(delays, 50));
  PrintFigure(fmt::format("{} rooms: a hand relayed, p99", roomCount), 1000 * Percentile(delays, 99), "ms", 20);
}

// An app that talks: like the real one, it looks at its links and its sound once a frame.
struct Phone {
  // Has a loop and connector of its own, so what arrives waits for the phone's next frame, and
  // that wait is part of the measured delay.
  Phone(Crowd& crowd, RoomClient& rooms, double firstFrame)
      : crowd(crowd), audio(crowd.clock, AudioOutput::kSilent), voice(connector, crowd.clock, rooms, audio) {
    voice.Login(rooms.Nickname(), "Bench", [&](const auto&) { voice.JoinChannel({rooms.CurrentRoom()->name}); });
    crowd.timers.After(voice, firstFrame, [this] { RunFrame(); });
  }
  void RunFrame() {
    mainLoop.RunAll();
    voice.Update();
    crowd.timers.After(voice, kFrameSeconds, [this] { RunFrame(); });
  }

  Crowd& crowd;
  TaskQueue mainLoop;
  Connector connector{mainLoop};
  Audio audio;
  VoiceClient voice;
};

// A beep starts every half second; timed until its first loud sample is due at the other's speaker.
void MeasureVoice(const ServerProcess& server) {
  // Not a multiple of the 20 ms frame: successive beeps fall 3 ms further into it, so the delays
  // cover early and late points of a frame.
  static constexpr double kPeriod = 0.503;
  static constexpr double kBeep = 0.1;
  static constexpr double kRadiansPerSecond = 5'000;
  static constexpr int kLoud = 3'000;
  Crowd crowd(server);
  crowd.Gather(1, 2);
  Phone speaker(crowd, *crowd.players[0], 0);
  Phone listener(crowd, *crowd.players[1], kFrameSeconds / 2);
  speaker.audio.microphoneSignal = [](double time) {
    return time > 1 && std::fmod(time, kPeriod) < kBeep ? 0.5 * std::sin(kRadiansPerSecond * time) : 0;
  };
  std::vector<double> delays;
  double due = 0;
  double lastLoud = 0;
  listener.audio.streamed.Connect(crowd, [&](std::span<const std::int16_t> samples) {
    // When the next sample plays: after those already queued, or now if the queue ran dry.
    due = std::max(due, crowd.clock.Elapsed());
    for (const std::int16_t sample : samples) {
      due += 1.0 / voice::kSampleRate;
      // A loud sample more than 0.2 s after the last one is a new beep. Beeps start at multiples
      // of the period, so one due at 5.11 s is 5.11 - 5.03 = 0.08 s late. This tells delays apart
      // only below one period.
      if (sample > kLoud && due - std::exchange(lastLoud, due) > 2 * kBeep) delays.push_back(std::fmod(due, kPeriod));
    }
  });
  crowd.RunFor(11);
  fmt::print("voice, microphone to speaker without the sound card: {:.0f} ms at the median of {} beeps\n",
             1000 * Percentile(delays, 50), delays.size());
  PrintFigure("voice: microphone to speaker, at worst", 1000 * Percentile(delays, 100), "ms", 150);
}

}  // namespace
}  // namespace orlimar

int main(int argc, char** argv) try {
  using namespace orlimar;
  // Comes before the fork, as a child inherits its parent's resource limits.
  AllowManySockets();
  const ServerProcess server;
  MeasureVoice(server);
  MeasureThroughput(server);
  MeasurePlay(server, argc > 1 ? ParseInt(argv[1]).value() : kDefaultRooms);
} catch (const std::exception& error) {
  fmt::print(stderr, "rooms_bench: {}\n", error.what());
  return 1;
}
