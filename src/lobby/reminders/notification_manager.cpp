/*
 * Keeps local reminders scheduled while the player is away. Start loads the friend's name and
 * registers the channel that SetNotification names; pausing then rebuilds the schedule, and
 * resuming clears it. Remind joins the parts: it picks a list entry by whether a friend is known,
 * fills in the name and passes on a delay in minutes or days.
 */
#include "lobby/reminders/notification_manager.hpp"

#include "lobby/rewards/timers.hpp"
#include "platform/device/preferences.hpp"
#include "platform/notifications/notifications.hpp"

namespace orlimar {
namespace {

constexpr char kChannel[] = "reminder_1";
constexpr char kFirstDayKey[] = "FIRST_DAY_NOTIFICATION_DONE";
constexpr std::string_view kPlaceholder = "[FRIEND_NAME]";
constexpr int kMinutesADay = 24 * 60;

// Positions in the list where the pairs start. The entry at that position has no friend's name,
// and the one after it does: the first come-back pair is entry 2 without a friend and entry 3 with
// one.
constexpr std::size_t kWheelPair = 0, kFirstComeBackPair = 2, kSecondComeBackPair = 4, kListLength = 6;

}  // namespace

std::vector<reminders::NotificationInfo> reminders::Standard() {
  const Caption spin{"Your free spin is ready", "আপনার ফ্রি স্পিন তৈরি"};
  const Caption seat{"A seat is waiting", "একটি আসন আপনার অপেক্ষায়"};
  const Caption missed{"The table misses you", "টেবিলে আপনাকে মনে পড়ছে"};
  // The order must match the pair positions above. The wheel entries leave their days at 0,
  // because their delay is passed to Remind in minutes.
  return {{spin, {"The wheel holds up to 10000 coins. Give it a turn!", "চাকায় আছে ১০০০০ পর্যন্ত কয়েন। ঘুরিয়ে দেখুন!"}},
          {spin, {"Spin for coins, and catch up with [FRIEND_NAME]!", "কয়েন জিতে [FRIEND_NAME]-কে ধরে ফেলুন!"}},
          {seat, {"Your daily reward is ready, and the cards are shuffled.", "দৈনিক পুরস্কার তৈরি, তাসও ফেটানো।"}, 3},
          {seat,
           {"[FRIEND_NAME] is ahead of you. One good hand could change that.",
            "[FRIEND_NAME] এগিয়ে আছেন। একটি ভালো হাতেই তা বদলাতে পারে।"},
           3},
          {missed, {"Come back for 5000 coins and a round of Hazari.", "৫০০০ কয়েন আর এক দান হাজারির জন্য ফিরে আসুন।"}, 7},
          {missed,
           {"[FRIEND_NAME] still leads. Come back for 5000 coins and a rematch.",
            "[FRIEND_NAME] এখনও এগিয়ে। ৫০০০ কয়েন নিয়ে আবার খেলুন।"},
           7}};
}

void NotificationManager::Start() {
  TopRankedFriendName = Use<Preferences>().GetString(TOP_RANKED_FRIEND_NAME);
  Use<Notifications>().RegisterChannel({kChannel, "Reminder1", "Reminder notification 1"});
  Use<Notifications>().CancelAll();
}

void NotificationManager::OnPause(bool paused) {
  // Cancelled on pausing too, since quitting runs this again with true and would otherwise
  // schedule the same reminders twice.
  Use<Notifications>().CancelAll();
  if (paused) SetNotificationss();
}

int NotificationManager::SetNotification(std::string tittle, std::string text, int fireTime, bool isDailyNotification,
                                         std::string largeIcon) {
  // Both units become minutes: a daily 90 stays 90, while 3 days become 3 * 1440 = 4320.
  const WallTime due = Use<Clock>().Now() + std::chrono::minutes(fireTime) * (isDailyNotification ? 1 : kMinutesADay);
  return Use<Notifications>().Schedule({kChannel, std::move(tittle), std::move(text), std::move(largeIcon), due});
}

std::string NotificationManager::NotificationCorrection(std::string notificationText) const {
  if (TopRankedFriendName.empty()) return notificationText;
  for (std::size_t at = 0; (at = notificationText.find(kPlaceholder, at)) != std::string::npos;) {
    notificationText.replace(at, kPlaceholder.size(), TopRankedFriendName);
    // Continues behind the inserted name, so a name that itself contains the placeholder can't
    // make the loop run forever.
    at += TopRankedFriendName.size();
  }
  return notificationText;
}

int NotificationManager::RemainingTimeForSpinWheelCal() const { return WheelTimer(*this).MinutesLeft(); }

void NotificationManager::Remind(std::size_t pair, std::optional<int> minutes) {
  const reminders::NotificationInfo& info = notificationList[pair + (TopRankedFriendName.empty() ? 0 : 1)];
  // Whether minutes were given also decides the unit: given minutes go out as a daily
  // notification, and the entry's own number as days.
  SetNotification(info.NotificationTittle.Text(), NotificationCorrection(info.NotificationText.Text()),
                  minutes.value_or(info.NotificationFireTime), minutes.has_value());
}

void NotificationManager::SetNotificationss() {
  // Remind indexes the list without a check, up to entry 5, so a shorter list schedules nothing.
  if (notificationList.size() < kListLength) return;
  Remind(kFirstComeBackPair);
  Remind(kSecondComeBackPair);
  SetSpinWheelNotification();
}

void NotificationManager::SetSpinWheelNotification() {
  // Without a wheel timer the reminder comes after a full wait. When the wait is already over,
  // nothing is scheduled, as the spin is there to be used.
  const int minutes = WheelTimer(*this).Exists() ? RemainingTimeForSpinWheelCal() : WheelTimer::kWaitMinutes;
  if (minutes > 0) Remind(kWheelPair, minutes);
}

void NotificationManager::SetNotifications() {
  SetNotification("Hazari King?",
                  TopRankedFriendName.empty() ? "Your friends beat you in the leaderboard, think you can beat them?"
                                              : TopRankedFriendName + " just crossed you in Hazari, can you beat him?",
                  3, false);
  SetNotification("Remember Hazari?", "Play Hazari, have fun, beat global top players and be the best among friends.",
                  7, false);
  DailySpinNotifictaion();
}

void NotificationManager::DailySpinNotifictaion() {
  if (!WheelTimer(*this).MinutesAgo()) return;
  const int remaining = RemainingTimeForSpinWheelCal();
  const bool firstDayNotificationDone = Use<Preferences>().HasKey(kFirstDayKey);
  // With 90 minutes left, the reminder comes in 90. With none left, it comes a day from now, but
  // just once: the key written below stops it the next time.
  if (remaining <= 0 && firstDayNotificationDone) return;
  Use<Preferences>().SetInt(kFirstDayKey, 1);
  const std::string rival = TopRankedFriendName.empty() ? "top players" : TopRankedFriendName;
  SetNotification("Free Spin Unlocked!", "Get coins, play and beat " + rival + " in the leaderboard",
                  remaining > 0 ? remaining : kMinutesADay, true);
}

}  // namespace orlimar
