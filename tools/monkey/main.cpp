/*
 * Turns command-line options into a session of random play, either run after run until enough game
 * time has been counted or one run that ends in SIGKILL. A single generator seeded from the
 * options makes the choices here and hands seeds to the driver, the monkey and the kill switch, so
 * adding, dropping or reordering a draw changes everything that follows for a given seed. The runs
 * share one home folder, and exceptions thrown during play end up in main.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "monkey/kill_switch.hpp"
#include "monkey/monkey.hpp"
#include "services/scenes/scene_names.hpp"

namespace orlimar {
namespace {

// These are seconds, so the longest absence of 2 * 24 * 3600 is 172800, two days.
constexpr float kLongestVisit = 400;
constexpr float kBriefVisit = 8;
constexpr float kLongestAbsence = 2 * 24 * 3600;
constexpr std::pair<int, int> kWindows[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

struct Outing {
  std::filesystem::path home;
  std::uint64_t seed = 1;
  double minutes = 30;
  std::vector<std::string> scenes = PlayableScenes();
  bool traced = false;
  bool killed = false;

  std::ostream* Trace() const { return traced ? &std::cerr : nullptr; }
};

// One run of the app, from its splash until it quits or is closed in the middle of whatever it does.
void PlayOneRun(const Outing& outing, Random& random, std::map<std::string, double>& played) {
  const auto [width, height] = random.Pick(kWindows);
  Driver driver({.home = outing.home,
                 .seed = random.Bits(),
                 .width = width,
                 .height = height,
                 .secondsAway = random.Chance(0.5f) ? random.Between(0, kLongestAbsence) : 0});
  Monkey monkey(driver, random.Bits(), outing.Trace());
  driver.Start();
  monkey.Play(random.Between(0, kBriefVisit));
  // If the app quits during a visit, the remaining ones fall through, because ReturnToLobby, Enter
  // and Play each do nothing after a quit.
  for (int visits = random.Range(0, 8); visits > 0; --visits) {
    monkey.ReturnToLobby();
    monkey.Enter(random.Pick(outing.scenes));
    monkey.Play(random.Between(0, random.Chance(0.4f) ? kBriefVisit : kLongestVisit));
  }
  for (const auto& [scene, seconds] : monkey.SecondsByScene()) played[scene] += seconds;
}

void PlayForMinutes(const Outing& outing) {
  Random random(outing.seed);
  std::map<std::string, double> played;
  const auto addSeconds = [](double sum, const auto& entry) { return sum + entry.second; };
  // The total is checked between runs, so the last run is played out and may overshoot: 30 minutes
  // asks for at least 1800 seconds.
  while (std::accumulate(played.begin(), played.end(), 0.0, addSeconds) < outing.minutes * 60) {
    PlayOneRun(outing, random, played);
  }
  for (const auto& [scene, seconds] : played) fmt::print("{:8.0f} s {}\n", seconds, scene);
}

[[noreturn]] void PlayUntilKilled(const Outing& outing) {
  Random random(outing.seed);
  Driver driver({.home = outing.home, .seed = random.Bits()});
  Monkey monkey(driver, random.Bits(), outing.Trace());
  // The lobby has to be up before the switch is made, since its constructor reads the wallet and
  // connects to the shop.
  driver.StartAt(scene::kLobby);
  const KillSwitch killSwitch(driver, random.Bits());
  // The loop has no exit of its own: the switch also kills the process at the end of a frame in
  // which the app has quit.
  while (true) {
    monkey.ReturnToLobby();
    monkey.Enter(random.Pick(outing.scenes));
    monkey.Play(random.Between(0, 5 * kBriefVisit));
  }
}

}  // namespace
}  // namespace orlimar

// What escapes ends the program with its message, which is the best that is left to do.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  orlimar::Outing outing;
  CLI::App parser("Plays Orlimar at random, until something goes wrong or the time is up.");
  parser.add_option("--home", outing.home, "The folder for all files of the run")->required();
  parser.add_option("--seed", outing.seed, "The same seed in a fresh home gives the same run")->capture_default_str();
  parser.add_option("--minutes", outing.minutes, "The least game time to play")->capture_default_str();
  parser.add_option("--scene", outing.scenes, "Enter only these")->check(CLI::IsMember(orlimar::PlayableScenes()));
  parser.add_flag("--trace", outing.traced, "Tell every move on standard error");
  parser.add_flag("--kill", outing.killed,
                  "Die of SIGKILL at a random moment, listing the last balances and what the server was told");
  // On a parse error or a request for help this macro returns from main, so nothing below runs.
  CLI11_PARSE(parser, argc, argv);

  try {
    outing.killed ? orlimar::PlayUntilKilled(outing) : orlimar::PlayForMinutes(outing);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "orlimar-monkey: seed " << outing.seed << ": " << error.what() << '\n';
    return 1;
  }
}
