// The backend of a real orlimar-server, held to one core, over loopback sockets.
// usage: server_bench [ACCOUNTS]

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <list>

#include "base/crypto.hpp"
#include "bench/figures.hpp"
#include "net/connector.hpp"
#include "net/listener.hpp"
#include "protocol/backend/envelope.hpp"
#include "protocol/backend/functions.hpp"
#include "protocol/presence.hpp"
#include "protocol/session.hpp"
#include "server/backend/rankings.hpp"
#include "server/store/secrets.hpp"
#include "support/server_process.hpp"

namespace orlimar {
namespace {

using namespace backend;

constexpr int kDefaultAccounts = 1'000'000;
constexpr int kConnectedPlayers = 10'000;
// Gather keeps about this many logins under way at a time, and MeasureAmong gathers just this many
// players to ask the server.
constexpr int kBusyClients = 200;
// Rate starts no new call after this time but still waits for the calls on their way, so its runs
// last slightly longer.
constexpr double kRateSeconds = 3;

// Answers are not matched to requests, so a player can have only one call on its way: a second Ask
// before the answer would overwrite the first one's continuation.
struct Player {
  // `next` gets the answer, which must be a success.
  template <typename Call>
  void Ask(const Call& call, std::function<void(const Answer&)> next, std::optional<std::string> changeId = {}) {
    Request request = MakeRequest(call);
    request.ticket = session.ticket;
    request.changeId = std::move(changeId);
    // Stored before the send, so that the answer finds it in place.
    answered = std::move(next);
    link->Send(LinkMessage::Text(wire::Encode(request)));
  }

  void Received(const LinkMessage& message) {
    // Anything but a readable Answer throws here and ends the bench.
    const Answer answer = std::get<Answer>(wire::Decode<ServerMessage>(message.data).value());
    if (answer.error) throw std::runtime_error(answer.error->message);
    // The member is emptied before the continuation runs, because the continuation may call Ask
    // again and store its successor there, as it does in Rate. MeasureDelay also takes an empty
    // member as the sign that the answer has come.
    std::exchange(answered, {})(answer);
  }

  Session session;
  std::unique_ptr<Link> link;
  std::unique_ptr<Link> presence;
  std::function<void(const Answer&)> answered;
};

// Populate gives the numbers from 0 to accounts - 1 to its accounts, so the number alone decides
// whether a login meets an account made there.
std::string DeviceOf(int number) { return fmt::format("device-{}", number); }

// On a busy machine the second figure tells what the first would be with the core to itself, but for the disk.
struct Pace {
  std::string Text() const { return fmt::format("{:.0f} a second ({:.0f} a processor second)", real, processor); }

  // Answers by the wall clock and by the server's processor time: 3,000 answers in 3 s that cost
  // the server 1.5 s of processor time are 1,000 and 2,000.
  double real;
  double processor;
};

// A server and its clients.
struct Run {
  explicit Run(const std::filesystem::path& dataFolder) : server(dataFolder) {
    cpu_set_t one;
    CPU_ZERO(&one);
    // The core this process is on right now. Only the server is bound to it; the clients may move
    // to another.
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(server.Id(), sizeof one, &one) != 0) throw std::runtime_error("cannot pin the server");
  }

  // Runs the tasks of `mainLoop` on the calling thread and checks `done` between batches, not
  // between tasks. The limit of 60 s is for the whole wait, and what a task throws leaves through
  // here.
  void Until(const std::function<bool()>& done) {
    for (const double end = clock.Elapsed() + 60; !done();) {
      if (clock.Elapsed() > end) throw std::runtime_error("the server did not answer in time");
      const auto tasks = mainLoop.TakeAll();
      for (const auto& task : tasks) task();
      // Sleeps only when there was nothing to do, so a busy loop goes straight on to the next
      // batch.
      if (tasks.empty()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  }

  // Logs in devices 0 and up, a wave at a time.
  void Gather(int count) {
    int entered = 0;
    for (int number = 0; number < count; ++number) {
      Player& player = players.emplace_back();
      // `number` is copied because the loop has moved on by the time the link opens, while
      // `player` can be a reference since list elements stay where they are.
      const auto logIn = [&, number] {
        player.Ask(LoginWithCustomId{DeviceOf(number)}, [&](const Answer& answer) {
          player.session = wire::FromValue<Session>(answer.result).value();
          ++entered;
        });
      };
      player.link = connector.Connect(server.address + kBackendPath, {{kPushHeader, NewSecret()}},
                                      {logIn, std::bind_front(&Player::Received, &player), Lost});
      // Once device 200 has been started, this waits until at least one login is through, and so
      // on with each further device.
      Until([&] { return entered + kBusyClients > number; });
    }
    // The callbacks count in a local variable, so this must not return before the last login is
    // answered.
    Until([&] { return entered == count; });
  }

  // Opens every player's presence link as well.
  void JoinPresence() {
    int asked = 0;
    int joined = 0;
    for (Player& player : players) {
      // Comes from the login's answer, so Gather must have finished. The callbacks use this
      // reference after the iteration has ended, which works because it names the player's own
      // string.
      const std::string& id = player.session.playerId;
      player.presence =
          connector.Connect(server.address + "?userId=" + id, {{kSessionHeader, player.session.ticket}},
                            {[&] { player.presence->Send(LinkMessage::Text(wire::Encode(StatusData{id}))); },
                             [&](const LinkMessage&) { ++joined; }, Lost});
      ++asked;
      Until([&] { return joined + kBusyClients > asked; });
    }
    Until([&] { return joined == asked; });
  }

  // Answers a second, while every player keeps one call on its way.
  Pace Rate(const std::function<void(Player&, std::function<void(const Answer&)>)>& ask) {
    const double start = clock.Elapsed();
    const double used = ProcessorSeconds();
    int answers = 0;
    int busy = players.size();
    // Each answer sends the same player's next call, until the time is up and the player leaves
    // `busy`. The function refers to itself and to the locals here, so Rate has to wait until
    // `busy` is 0.
    const std::function<void(Player&)> again = [&](Player& player) {
      if (clock.Elapsed() > start + kRateSeconds) return void(--busy);
      ask(player, [&](const Answer&) { ++answers, again(player); });
    };
    for (Player& player : players) again(player);
    Until([&] { return busy == 0; });
    // Late answers count, and so does the time until the last one: 6,150 answers in 3.075 s are
    // 2,000 a second, and with 2.5 s of processor time 2,460 a processor second.
    return {answers / (clock.Elapsed() - start), answers / (ProcessorSeconds() - used)};
  }

  // The first field is the time spent on the processor in nanoseconds, and stod stops at the space
  // after it.
  double ProcessorSeconds() const { return std::stod(ProcessFile("schedstat")) * 1e-9; }

  double ResidentKilobytes() const {
    // The second field counts resident pages. With pages of 4,096 bytes, 25,000 of them are
    // 102,400 kB, at 1,000 bytes each.
    return std::stod(Split(ProcessFile("statm"), ' ').at(1)) * sysconf(_SC_PAGESIZE) / 1000;
  }

  std::string ProcessFile(const char* name) const {
    return ReadFile(fmt::format("/proc/{}/{}", server.Id(), name)).value();
  }

  static void Lost(const std::string& reason) { throw std::runtime_error("a link ended: " + reason); }

  // Members are destroyed from the last to the first: the players with their links, then the
  // connector, then the queue it refers to, and the server at the end.
  ServerProcess server;
  SystemClock clock;
  TaskQueue mainLoop;
  Connector connector{mainLoop};
  // A list, since callbacks keep references to players while more are added.
  std::list<Player> players;
};

// Presence is measured on half as many players, so that 20,000 open files are enough.
void MeasureMemory() {
  for (const bool withPresence : {false, true}) {
    const TempFolder folder;
    Run run(folder.Path());
    const int count = withPresence ? kConnectedPlayers / 2 : kConnectedPlayers;
    // Taken before the first login, so that the server's own size is not charged to the players.
    // Each round has a fresh server and folder for the same reason.
    const double before = run.ResidentKilobytes();
    run.Gather(count);
    if (withPresence) run.JoinPresence();
    PrintFigure(fmt::format("server memory, {} players logged in{}", count, withPresence ? " and in presence" : ""),
                (run.ResidentKilobytes() - before) / count, "kB a player", 16);
  }
}

void MeasureLogins(Run& run, int accounts) {
  Random random(2);
  // The first number Populate has not used: with 1,000,000 accounts, the first new login is
  // device-1000000.
  int unused = accounts;
  const Pace fresh = run.Rate([&](Player& one, auto next) { one.Ask(LoginWithCustomId{DeviceOf(unused++)}, next); });
  const Pace known = run.Rate([&](Player& one, auto next) {
    one.Ask(LoginWithCustomId{DeviceOf(random.Range(0, accounts)), false}, next);
  });
  fmt::print("logins to new accounts: {}; to known ones: {}\n", fresh.Text(), known.Text());
  PrintFigure("server: logins to new accounts", fresh.real, "a second", 2000, Better::kHigher);
  PrintFigure("server: logins to known accounts", known.real, "a second", 2000, Better::kHigher);
}

double SingleCommitRate(const std::filesystem::path& file) {
  Database database(file, Database::Durability::kPowerCut);
  database.Run("INSERT INTO balances VALUES ('player', 'GD', 0)");
  const SystemClock clock;
  int commits = 0;
  // Without a BEGIN, each UPDATE is a transaction of its own and has to be committed before the
  // next starts.
  for (; clock.Elapsed() < kRateSeconds; ++commits) database.Run("UPDATE balances SET amount = amount + 1");
  return commits / clock.Elapsed();
}

void MeasureChanges(Run& run, const TempFolder& folder) {
  // Measured before the clients get busy, and in the server's folder, so that both rates meet the
  // same disk without competing for it.
  const double single = SingleCommitRate(folder / "single.db");
  const Pace changes = run.Rate([&](Player& player, auto next) {
    // New for each call: the time in at least nine hex digits, so that 1,700,000,000 becomes
    // 06553f100, and random bytes after it.
    const std::string id = fmt::format("{:09x}{}", ToUnixTime(run.clock.Now()), ToHex(SecretBytes(12)));
    player.Ask(AddCurrency{kCoins, 1}, next, id);
  });
  fmt::print("durable coin changes from {} clients: {}, against {:.0f} single commits\n", run.players.size(),
             changes.Text(), single);
  // A ratio, so that the speed of the disk weighs less: 6,000 changes a second against 1,500
  // single commits are 4.
  PrintFigure("server: durable coin changes against single commits", changes.real / single, "x", 2, Better::kHigher);
}

// Each player asks once, and nobody else meanwhile.
template <typename Call>
void MeasureDelay(Run& run, const std::string& what, const Call& call) {
  std::vector<double> delays;
  const double used = run.ProcessorSeconds();
  for (Player& player : run.players) {
    const double start = run.clock.Elapsed();
    player.Ask(call, [&](const Answer&) { delays.push_back(1000 * (run.clock.Elapsed() - start)); });
    // Received empties `answered` and runs the continuation in one go, so the delay has been noted
    // by the time this ends.
    run.Until([&] { return !player.answered; });
  }
  fmt::print("{}: {:.2f} ms at the median, {:.2f} ms of processor time\n", what, Percentile(delays, 50),
             1000 * (run.ProcessorSeconds() - used) / delays.size());
  PrintFigure(fmt::format("server: {}, p99", what), Percentile(delays, 99), "ms", 10);
}

// Every other account has just its starting coins, as a great tie is the hard case for finding a position.
void Populate(const std::filesystem::path& file, int accounts) {
  Database database(file, Database::Durability::kKill);
  // A negative size is in KiB, which makes this a cache of about 1 GB.
  database.Run("PRAGMA cache_size = -1000000");
  // One transaction for all rows, as a commit for each would take far longer.
  database.Run("BEGIN");
  Ranking ranking(database, "total");
  Random random(1);
  for (int number = 0; number < accounts; ++number) {
    const std::string id = DrawId(random);
    // Odd accounts form the tie. Even ones draw the size of their bound first, 256 for an 8 and
    // 1,048,576 for a 20, so that small fortunes are as well represented as large ones.
    const int coins = number % 2 ? 2000 : random.Range(0, 1 << random.Range(8, 26));
    database.Run(
        "INSERT INTO accounts (id, custom_hash, display_name, country, created, last_login) VALUES (?, ?, ?, 18, 0, 0)",
        {id, StoredForm(DeviceOf(number)), fmt::format("Player {}", number)});
    database.Run("INSERT INTO balances VALUES (?, ?, ?)", {id, kCoins, coins});
    ranking.Set(id, coins);
  }
  database.Run("COMMIT");
}

// The logins come last because they add accounts, after which the count in the other figures'
// names would no longer hold.
void MeasureAmong(int accounts) {
  const TempFolder folder;
  Populate(folder / "orlimar.db", accounts);
  ::sync();
  const SystemClock sinceStart;
  Run run(folder.Path());
  fmt::print("with {} accounts, the server listens after {:.1f} s\n", accounts, sinceStart.Elapsed());
  run.Gather(kBusyClients);
  const std::string among = fmt::format(" among {}", accounts);
  MeasureDelay(run, "a leaderboard page" + among, GetLeaderboard{kTotalCoins});
  MeasureDelay(run, "a player's own position" + among, GetLeaderboardAroundPlayer{kTotalCoins});
  MeasureChanges(run, folder);
  MeasureLogins(run, accounts);
}

}  // namespace
}  // namespace orlimar

int main(int argc, char** argv) try {
  using namespace orlimar;
  AllowManySockets();
  MeasureMemory();
  // An argument that is not a number throws here and is reported below.
  MeasureAmong(argc > 1 ? ParseInt(argv[1]).value() : kDefaultAccounts);
} catch (const std::exception& error) {
  fmt::print(stderr, "server_bench: {}\n", error.what());
  return 1;
}
