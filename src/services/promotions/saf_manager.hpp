#pragma once

#include "services/analytics/analytics_manager.hpp"
#include "services/promotions/app_update_manager.hpp"
#include "services/promotions/cross_promotion_manager.hpp"
#include "services/promotions/local_notification_manager.hpp"

namespace orlimar {

// Holds the optional features. It starts analytics; the other three wait for a feed that nothing supplies yet.
class SAFManager : public Singleton<SAFManager> {
 public:
  static constexpr int requestTimeout = 3;
  static constexpr char SavedFileName[] = "zarvo";

  explicit SAFManager(Node& node)
      : Singleton(node),
        AnalyticsManager(node.AddComponent<orlimar::AnalyticsManager>()),
        UpdateManager(node.AddComponent<AppUpdateManager>()),
        CrosspromoManager(node.AddComponent<CrossPromotionManager>()),
        NotificationManager(node.AddComponent<LocalNotificationManager>()) {}

  orlimar::AnalyticsManager& AnalyticsManager;
  AppUpdateManager& UpdateManager;
  CrossPromotionManager& CrosspromoManager;
  LocalNotificationManager& NotificationManager;

  // The feed. Nothing in place of a record asks for the cached one.
  Signal<const std::optional<CrossPromoInfo>&> CrossPromotionData;
  Signal<const std::optional<AppUpdateInfo>&> AppUpdateData;
  Signal<const std::optional<NotificationInfo>&> NotificationData;

  // How many more times each may be shown in this run.
  int CrossPromoShowCount = 10;
  int UpdatePopupShowCount = 2;

 private:
  // Before any component starts, so that none of their first events is dropped.
  void OnCreate() override { AnalyticsManager.Init(); }
};

}  // namespace orlimar
