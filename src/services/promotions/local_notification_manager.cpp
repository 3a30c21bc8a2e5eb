/*
 * Takes a notification record from the caller or else from the cache, and writes it to the label
 * if there is one. Only a record from the caller sets sendNotification and goes to SaveCache.
 */
#include "services/promotions/local_notification_manager.hpp"

#include <fmt/core.h>

namespace orlimar {

void LocalNotificationManager::SetNotification(const std::optional<NotificationInfo>& info) {
  auto& data = notificationData;
  if (info) {
    sendNotification = true;
    data = {info->title, info->message, info->largeIcon, info->fireTime};
    SaveCache(data.Fields());
  } else if (auto cached = LoadCache<NotificationData>()) {
    data = std::move(*cached);
  } else {
    // With neither, the label keeps its text.
    return;
  }
  if (!dataText) return;
  dataText->SetText(fmt::format("Title :  {}\n Text: {}\n Icon : {}\n FireTime : {} min", data.Title, data.Text,
                                data.LargeIcon, data.FireTime));
}

}  // namespace orlimar
