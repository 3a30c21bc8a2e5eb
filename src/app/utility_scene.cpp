#include "app/utility_scene.hpp"

#include "account/account_services.hpp"
#include "kit/kit_services.hpp"
#include "lobby/reminders/notification_manager.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/adverts/house_adverts.hpp"
#include "services/language/language.hpp"
#include "services/presence/online_status_manager.hpp"
#include "services/profiles/environment_profiles.hpp"
#include "services/profiles/game_profiles.hpp"
#include "services/promotions/saf_manager.hpp"
#include "services/scenes/force_frame_rate.hpp"
#include "services/scenes/loading_screen.hpp"
#include "services/services.hpp"
#include "services/settings/global_settings.hpp"

namespace orlimar {
namespace {

// Analytics comes first, so that it hears the first and the last event of every other service.
void AddGeneralServices(Node& root) {
  root.AddComponent<SAFManager>();
  root.AddComponent<ForceFrameRate>();
  root.AddComponent<GlobalSettings>();
  root.AddComponent<Language>();
  root.AddComponent<AudioManager>();
  root.AddComponent<ToastNotification>();
  root.AddComponent<GameProfileSystem>();
  root.AddComponent<EnvironmentProfileSystem>();
  root.AddComponent<OnlineStatusManager>();
  root.AddComponent<AdManager>(root.AddComponent<HouseAdverts>());
  root.AddComponent<LoadingScreen>();
}

}  // namespace

// Each may use those before it, from its start to its end.
void BuildUtilityScene(Node& root, Launch launch) {
  AddGeneralServices(root);
  AddAccountServices(root);
  AddKitServices(root);
  root.AddComponent<NotificationManager>();
  root.AddComponent<SceneLoader>(launch == Launch::kFirstScene);
}

}  // namespace orlimar
