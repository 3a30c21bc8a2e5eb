/*
 * Offers a newer version of the app in a pop-up and reacts to push messages. Init comes first: it
 * names the cache file and subscribes to the feed. A record then passes through SetAppUpdate,
 * which fetches its picture and calls ShowPopupNonCancelable with the result. ShowPopUp shows the
 * same record without the checks on version and count.
 */
#include "services/promotions/app_update_manager.hpp"

#include "base/log.hpp"
#include "platform/backend/push_client.hpp"
#include "services/app_version.hpp"
#include "services/promotions/saf_manager.hpp"

namespace orlimar {

void AppUpdateManager::Init(Sprite fallback, Handle<SAFPopUp> popUp) {
  defaultSprite = std::move(fallback);
  appUpdatePop = std::move(popUp);
  UseCacheFile("app_update_data.json");
  // Init may run again with another sprite and pop-up; the subscriptions are made just the first
  // time, or each message would be handled twice.
  if (std::exchange(listening, true)) return;
  SAFManager::Instance()->AppUpdateData.Connect(*this, [this](const auto& info) { SetAppUpdate(info); });
  Use<PushClient>().OnMessage(*this, [this](const auto& data) { OnMessageReceived({data.begin(), data.end()}); });
}

void AppUpdateManager::SetAppUpdate(const std::optional<AppUpdateInfo>& info) {
  auto& data = appUpdateData;
  if (info) {
    LogDebug("app udpate {}", info->imageURL);
    LogDebug("app udpate {}", info->appStoreURL);
    // The picture bytes are carried over from the old record, so that there is something to show
    // if the new picture cannot be fetched.
    data = {{info->title, info->message, info->imageURL, info->appStoreURL, info->appearCountPerUser, data.ImageBytes},
            info->version,
            info->cancelable,
            info->showImmidiate};
  } else {
    LogDebug("Trying to read previously saved game data");
    if (auto cached = LoadCache<AppUpdateData>()) {
      data = std::move(*cached);
      SAFManager::Instance()->UpdatePopupShowCount = data.appearCountPerUser;
    }
  }
  // Without a feed record or a cached one, the data may still be at its defaults. showImmidiate is
  // then false, and no pop-up follows.
  FetchPicture(data, data.Fields(), [this](const Sprite& picture) {
    appLogoSprite = picture;
    ShowPopupNonCancelable(appUpdatePop);
  });
}

void AppUpdateManager::ShowPopupNonCancelable(const Handle<SAFPopUp>& popup) {
  const auto& data = appUpdateData;
  int& showingsLeft = SAFManager::Instance()->UpdatePopupShowCount;
  // An equal version counts as up to date.
  if (data.Version <= VersionNumber() || !data.showImmidiate || !popup || showingsLeft <= 0) return;
  popup->Show(appLogoSprite, data.Title, data.Text, data.AppUrl, data.cancelable);
  --showingsLeft;
}

// Can be closed whatever the record says, and uses up none of the counted showings.
void AppUpdateManager::ShowPopUp() {
  const auto& data = appUpdateData;
  if (appUpdatePop) appUpdatePop->Show(appLogoSprite, data.Title, data.Text, data.AppUrl, true);
}

void AppUpdateManager::UpdateButtonPass() { Use<Device>().OpenLink(appUpdateData.AppUrl); }

void AppUpdateManager::OnMessageReceived(const std::map<std::string, std::string>& message) {
  // A link takes precedence: it is opened, and the pop-up is left alone.
  if (const auto address = message.find("updateurl"); address != message.end()) {
    Use<Device>().OpenLink(address->second);
    return;
  }
  const auto popUpWanted = message.find("updatepopup");
  // Any other message hides the pop-up unless "updatepopup" is exactly "true". Even then nothing
  // is shown from here; an open pop-up just stays.
  if (appUpdatePop && (popUpWanted == message.end() || popUpWanted->second != "true")) appUpdatePop->Hide();
}

}  // namespace orlimar
