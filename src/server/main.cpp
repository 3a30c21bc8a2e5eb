/*
 * Turns the command line into options, then builds the server on one event loop and runs that loop
 * on the main thread until it is stopped. Errors in the arguments end the program during parsing,
 * and later ones reach the handler in main.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/log.hpp"
#include "net/listener.hpp"
#include "server/server.hpp"

namespace orlimar {
namespace {

struct Arguments {
  ListenerOptions listener;
  std::string dataFolder;
  std::string settingsFile;
  bool verbose = false;
};

void Serve(const Arguments& arguments) {
  if (arguments.verbose) SetLogLevel(LogLevel::kInfo);
  ServerOptions options{.dataFolder = arguments.dataFolder};
  if (!arguments.settingsFile.empty()) options.settings = ServerSettings::FromFile(arguments.settingsFile);
  AllowManySockets();

  // Each object below refers to ones above it, so the order matters: they are destroyed in
  // reverse, the server first and the clock last.
  const SystemClock clock;
  EventLoop loop(clock);
  loop.StopOnSignals();
  Router router;
  const Listener listener(loop, router, arguments.listener);
  const Server server(loop, clock, router, std::move(options));
  // The address comes from the listener, not the arguments, since port 0 is settled only when it
  // is opened. Flushed because output to a pipe is buffered and the loop may run for long.
  fmt::print("Listening on {}\n", listener.Address());
  std::fflush(stdout);
  loop.Run();
}

}  // namespace
}  // namespace orlimar

// What escapes ends the program with its message, which is the best that is left to do.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  orlimar::Arguments arguments;
  CLI::App command("Orlimar's server: accounts, coins, friends, presence, rooms and voice.");
  command.add_option("--listen", arguments.listener.address, "Address and port; port 0 takes a free one")
      ->capture_default_str();
  command.add_option("--data", arguments.dataFolder, "Folder of the database")->required();
  command.add_option("--config", arguments.settingsFile, "Settings, as JSON");
  auto* certificate = command.add_option("--certificate", arguments.listener.certificateFile, "PEM chain; serves wss");
  // Each of the two options needs the other, so giving only one is refused.
  certificate->needs(command.add_option("--key", arguments.listener.keyFile, "Its private key")->needs(certificate));
  command.add_flag("--verbose", arguments.verbose, "Log more than warnings");
  command.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("orlimar-server: {}\n", error.what()); });
  // Returns from main on a bad argument, and also after printing the help.
  CLI11_PARSE(command, argc, argv);

  try {
    orlimar::Serve(arguments);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "orlimar-server: {}\n", error.what());
    return 1;
  }
}
