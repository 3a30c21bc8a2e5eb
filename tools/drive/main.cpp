/*
 * Runs the app's driver from standard input: each line goes to RunCommand, and its result goes to
 * standard output as a line before the next is read. The options are parsed first and fill the
 * DriverOptions from which Drive builds the driver. Script splits the input into lines and, when
 * the driver follows real time, runs frames while none has arrived. The end of the input ends the
 * run.
 */
#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <iostream>

#include "app/commands.hpp"
#include "base/text.hpp"

namespace orlimar {
namespace {

constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

// Standard input by lines. Beside a real server the app keeps running while it waits for the next.
class Script {
 public:
  explicit Script(Driver& driver) : driver(driver) {}

  std::optional<std::string> NextLine() {
    while (!Contains(unread, "\n")) {
      if (ReadMore()) continue;
      if (unread.empty()) return std::nullopt;
      // The input has ended without a line break, so one is added to let the rest out as the last
      // line: "a\nb" gives "a", then "b", then nothing.
      unread += '\n';
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    if (line.ends_with('\r')) line.pop_back();
    return line;
  }

 private:
  // Tells whether to go on reading. False means the end of the input or a read error; an
  // interrupted read counts as true and is tried again.
  bool ReadMore() {
    // The poll does not wait, so frames run until it reports something. Without real time, or
    // after the app has quit, the read below simply blocks.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (driver.FollowsRealTime() && !driver.HasQuit() && ::poll(&input, 1, 0) == 0) driver.RunFrame();
    std::array<char, 4096> block;
    const ssize_t count = ::read(STDIN_FILENO, block.data(), block.size());
    if (count > 0) unread.append(block.data(), count);
    return count > 0 || (count < 0 && errno == EINTR);
  }

  Driver& driver;
  std::string unread;
};

void SetSize(DriverOptions& options, const std::string& size) {
  const std::vector<std::string> sides = Split(size, 'x');
  // What is not a number becomes 0, which the check of the shortest side turns down.
  options.width = ParseInt(sides.front()).value_or(0);
  options.height = ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  // The count matters too: "1280" alone would be both front and back and pass as a square.
  if (sides.size() != 2 || shorter < kShortestSide || longer > kLongestSide) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
  }
}

void Drive(const DriverOptions& options) {
  Driver driver(options);
  driver.Start();
  Script script(driver);
  // Each result is flushed, as a caller that waits for it before sending its next command would
  // otherwise wait forever.
  while (const std::optional<std::string> line = script.NextLine())
    std::cout << RunCommand(driver, *line) << '\n' << std::flush;
}

}  // namespace
}  // namespace orlimar

// What escapes ends the program with its message, which is the best that is left to do.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  orlimar::DriverOptions options;
  CLI::App parser("Plays Orlimar without a window: a command a line in, a line of JSON out.");
  parser.add_option("--home", options.home, "The folder for all files of the run")->required();
  parser.add_option("--seed", options.seed, "The same seed gives the same run; 1 unless there is a --server");
  parser.add_option_function<std::string>(
      "--size", [&](const std::string& size) { orlimar::SetSize(options, size); }, "The window, such as 1280x720");
  CLI::Option* server = parser.add_option("--server", options.server, "A server's address, in place of the one inside");
  parser.add_option("--speed", options.speed, "Times real time")->needs(server)->check(CLI::Range(0.1, 1000.0));
  parser.add_option("--link", options.link, "A link to start with, as the desktop passes one on");
  // Returns from main by itself on a bad option, including the error that SetSize throws.
  CLI11_PARSE(parser, argc, argv);

  try {
    orlimar::Drive(options);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "orlimar-drive: " << error.what() << '\n';
    return 1;
  }
}
