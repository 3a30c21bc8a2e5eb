#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/child_process.hpp"

namespace orlimar {

// An orlimar-drive that is given its commands ahead of time, so that what it sees does not depend on how promptly the
// test gets round to it.
class DriveProcess {
 public:
  using Json = nlohmann::json;

  DriveProcess(const std::string& server, int seed, int speed)
      : commands(OpenPipe(home / "commands")),
        process({"/bin/sh", "-c", R"(exec "$@" < "$0")", home / "commands", ProgramPath("orlimar-drive"), "--home",
                 home.Path(), "--seed", std::to_string(seed), "--server", server, "--speed", std::to_string(speed)}) {}

  void Do(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) commands << line << '\n';
    commands.flush();
  }

  // The answer to the oldest "look" not yet taken. Throws if a command before it failed.
  Json NextLook() {
    while (true) {
      if (!Eventually([&] { return process.Output().find('\n', read) != std::string::npos; })) {
        throw std::runtime_error("no answer: " + process.Errors());
      }
      const std::string output = process.Output();
      const std::size_t end = output.find('\n', read);
      Json answer = Json::parse(output.substr(read, end - read));
      read = end + 1;
      if (answer["ok"] != true) throw std::runtime_error(answer.dump());
      if (!answer.contains("nodes")) continue;
      EXPECT_EQ(answer["faults"], 0) << process.Errors();
      return answer;
    }
  }

  Json Look() {
    Do({"look"});
    return NextLook();
  }

  TempFolder home;

 private:
  // Open for reading too, so that opening does not wait for the other end.
  static std::fstream OpenPipe(const std::filesystem::path& path) {
    ::mkfifo(path.c_str(), 0600);
    return std::fstream(path);
  }

  std::fstream commands;
  std::size_t read = 0;

 public:
  ChildProcess process;
};

}  // namespace orlimar
