/*
 * Shows a notification by running notify-send as a child process, with the title and the escaped
 * text as separate arguments. ShowOnDesktop builds the command; Launch spawns it and returns
 * without waiting for it to end.
 */
#include "platform/notifications/desktop_notification.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "base/log.hpp"

namespace orlimar {

namespace {

void Launch(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // These pointers lead into the strings of `command`, which must stay unchanged until the spawn
  // has returned.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  // The program must not inherit the app's sockets and files.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    LogWarning("Cannot start {}: {}", command.front(), std::strerror(error));
    return;
  }
  // Someone has to collect the exit status, or the finished child stays a zombie for as long as
  // the app runs.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

// Notification bodies are markup, and may hold a friend's name.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    if (character == '&' || character == '<' || character == '>') {
      escaped += character == '&' ? "&amp;" : character == '<' ? "&lt;" : "&gt;";
    } else {
      escaped.append(character == '\\' ? 2 : 1, character);
    }
  }
  return escaped;
}

}  // namespace

void ShowOnDesktop(const LocalNotification& notification) {
  // The "--" ends the options, so a title such as "-5 points" is not read as one.
  Launch({"notify-send", "--app-name=Orlimar", "--icon=orlimar", "--", notification.title, Escaped(notification.text)});
}

}  // namespace orlimar
