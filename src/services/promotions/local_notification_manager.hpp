#pragma once

#include "engine/ui/graphic.hpp"
#include "services/promotions/remote_feature.hpp"

namespace orlimar {

// Keeps the record of an engagement notification. It schedules nothing: reminders are the lobby's.
class LocalNotificationManager : public RemoteFeature {
 public:
  static constexpr char N_ENGAGE_ID[] = "notify_engage";

  using RemoteFeature::RemoteFeature;

  // Without `info`, the cached record.
  void SetNotification(const std::optional<NotificationInfo>& info);

  NotificationData notificationData;
  bool sendNotification = false;
  // If there is one, it shows the record.
  Handle<Label> dataText;
};

}  // namespace orlimar
