/*
 * Runs the server program as a child process and learns its address from what it prints, so a
 * constructed object is ready to be connected to.
 */
#pragma once

#include "base/text.hpp"
#include "support/child_process.hpp"

namespace orlimar {

// An orlimar-server that listens on a free port of the loopback, or on `listen`.
class ServerProcess : public ChildProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options = {},
                         const std::string& listen = "127.0.0.1:0")
      : ChildProcess(Command(dataFolder, options, listen)) {
    // The newline shows that the line is complete; an exit ends the wait early.
    Eventually([this] { return Output().ends_with('\n') || ExitCode(); });
    if (ExitCode()) throw std::runtime_error("the server did not start: " + Errors());
    // Port 0 lets the system choose, so the real port is known only from the last printed word.
    address = Split(Trim(Output()), ' ').back();
  }

  std::string address;

 private:
  // Static, because it runs before the base class is constructed.
  static std::vector<std::string> Command(const std::string& dataFolder, const std::vector<std::string>& options,
                                          const std::string& listen) {
    std::vector<std::string> command = {ProgramPath("orlimar-server"), "--listen", listen, "--data", dataFolder};
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }
};

}  // namespace orlimar
