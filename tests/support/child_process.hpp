#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/files.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {

// Polls in real time, for what another process does. The limit is only there to end a test that has failed.
inline bool Eventually(const auto& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// One of our own programs, from the same build as the test.
inline std::string ProgramPath(const std::string& name) {
  return AssetFolder().parent_path().parent_path() / "bin" / name;
}

// A running program, which is ended with the test at the latest.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command, const std::string& input = "") {
    if (WriteFileSafely(folder / "in", input)) throw std::runtime_error("cannot write the input");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (folder / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error) throw std::runtime_error("cannot start " + command[0]);
  }

  ~ChildProcess() {
    Send(SIGTERM);
    if (Wait()) return;
    Send(SIGKILL);
    Wait();
  }

  void Send(int signal) {
    if (!ExitCode()) ::kill(id, signal);
  }

  // Nothing while it runs; 128 and the signal's number if one killed it.
  std::optional<int> ExitCode() {
    if (int status = 0; !exitCode && ::waitpid(id, &status, WNOHANG) == id) {
      exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode;
  }

  std::optional<int> Wait() {
    Eventually([this] { return ExitCode().has_value(); });
    return exitCode;
  }

  pid_t Id() const { return id; }
  std::string Output() const { return ReadFile(folder / "out").value_or(""); }
  std::string Errors() const { return ReadFile(folder / "err").value_or(""); }

 private:
  TempFolder folder;
  pid_t id = 0;
  std::optional<int> exitCode;
};

}  // namespace orlimar
