#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

namespace reminders {

struct NotificationInfo {
  Caption NotificationTittle;
  Caption NotificationText;      // may hold "[FRIEND_NAME]"
  int NotificationFireTime = 0;  // days
  std::string NotificationLargeIcon = "icon_0";
};

// The wheel reminder, then the first and the second come-back reminder; each without and then with a friend's name.
std::vector<NotificationInfo> Standard();

}  // namespace reminders

// Schedules reminders whenever the app goes to the background or quits, and withdraws them when the player is back.
class NotificationManager : public Singleton<NotificationManager> {
 public:
  static constexpr char TOP_RANKED_FRIEND_NAME[] = "TOP_RANKED_FRIEND";

  explicit NotificationManager(Node& node, std::vector<reminders::NotificationInfo> list = reminders::Standard())
      : Singleton(node), notificationList(std::move(list)) {}

  // `fireTime` counts minutes for a daily notification, else days. Returns the notification's id.
  int SetNotification(std::string tittle, std::string text, int fireTime, bool isDailyNotification,
                      std::string largeIcon = "icon_0");
  // Puts the friend's name in.
  std::string NotificationCorrection(std::string notificationText) const;
  int RemainingTimeForSpinWheelCal() const;

  // The schedule of the list, which needs all six entries.
  void SetNotificationss();
  // A schedule with fixed texts, for a build without a list.
  void SetNotifications();

  // The friend ranked above the player, or empty.
  std::string TopRankedFriendName;

 private:
  void Start() override;
  void OnPause(bool paused) override;
  void OnQuit() override { OnPause(true); }

  void SetSpinWheelNotification();
  void DailySpinNotifictaion();
  // Schedules the fitting one of the pair that starts at that entry: in so many minutes, or after its own days.
  void Remind(std::size_t pair, std::optional<int> minutes = std::nullopt);

  std::vector<reminders::NotificationInfo> notificationList;
};

}  // namespace orlimar
