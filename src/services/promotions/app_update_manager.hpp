#pragma once

#include <map>

#include "services/promotions/remote_feature.hpp"
#include "services/promotions/saf_pop_up.hpp"

namespace orlimar {

// Asks the player to get a newer version of the app.
class AppUpdateManager : public RemoteFeature {
 public:
  using RemoteFeature::RemoteFeature;

  void Init(Sprite fallback, Handle<SAFPopUp> popUp);
  // Without `info`, the cached update.
  void SetAppUpdate(const std::optional<AppUpdateInfo>& info);
  // Only for a newer version that asks to be shown at once, and only so many times in a run.
  void ShowPopupNonCancelable(const Handle<SAFPopUp>& popup);
  void ShowPopUp();
  void UpdateButtonPass();
  void OnMessageReceived(const std::map<std::string, std::string>& message);

 private:
  AppUpdateData appUpdateData;
  Sprite appLogoSprite;
  Handle<SAFPopUp> appUpdatePop;
  bool listening = false;
};

}  // namespace orlimar
