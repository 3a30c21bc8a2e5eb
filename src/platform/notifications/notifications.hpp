#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/clock.hpp"
#include "base/signal.hpp"

namespace orlimar {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // at 0 its notifications are not shown
};

struct LocalNotification {
  std::string channel;
  std::string title;
  std::string text;
  std::string largeIcon;
  WallTime due;
  int id = 0;  // given by Schedule
};

// Notifications for a later time, kept in a file. They show while the app waits in the background: a desktop has
// nothing that would show them for an app that has quit.
class Notifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  Notifications(const Clock& clock, const std::filesystem::path& stateFolder);

  void RegisterChannel(const NotificationChannel& channel) { channels[channel.id] = channel; }
  const std::map<std::string, NotificationChannel>& Channels() const { return channels; }

  // Returns the notification's id, which is above 0.
  int Schedule(LocalNotification notification);
  bool IsScheduled(int id) const;
  void Cancel(int id);
  void CancelAll();
  // In the order scheduled.
  const std::vector<LocalNotification>& Pending() const { return pending; }

  // Shows and forgets those whose time has come. The app calls it now and then while it is in the background.
  void ShowDue();

  Signal<const LocalNotification&> shown;

 private:
  void Read();
  void Save() const;

  const Clock& clock;
  std::filesystem::path file;
  std::map<std::string, NotificationChannel> channels;
  std::vector<LocalNotification> pending;
  int lastId = 0;
};

}  // namespace orlimar
