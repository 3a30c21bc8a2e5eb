/*
 * Handles the cache file and the picture of a promotion record. UseCacheFile must come before any
 * loading or saving. FetchPicture tries the web, then the bytes in the record, then defaultSprite,
 * and passes the result to its callback.
 */
#include "services/promotions/remote_feature.hpp"

#include "base/log.hpp"
#include "platform/device/folders.hpp"
#include "platform/pictures/pictures.hpp"
#include "platform/pictures/web_fetch.hpp"
#include "services/promotions/saf_manager.hpp"

namespace orlimar {

void RemoteFeature::UseCacheFile(std::string_view name) {
  // "app_update_data.json" becomes "zarvoapp_update_data.json" in the data folder. The content is
  // binary in spite of the ending.
  SessionDataLocation = Use<Folders>().data / fmt::format("{}{}", SAFManager::SavedFileName, name);
}

void RemoteFeature::SaveCache(const RecordFields& record) const {
  if (SessionDataLocation.empty()) return;
  LogDebug("saving GameData");
  if (const std::error_code error = WriteFileSafely(SessionDataLocation, WriteFields(record, RecordFormat::kBinary))) {
    LogError("Cannot save {}: {}", SessionDataLocation.string(), error.message());
    return;
  }
  LogDebug("Gamedata Saved");
}

void RemoteFeature::FetchPicture(CrossPromotionData& data, RecordFields record,
                                 std::function<void(const Sprite&)> onPicture) {
  // The answer comes after this call has returned, so `data` and the members behind `record` must
  // still be in place then.
  auto onAnswer = [this, &data, record = std::move(record),
                   onPicture = std::move(onPicture)](const FetchResult& answer) {
    Sprite picture = answer.Ok() ? Pictures::Decode(answer.body) : Sprite();
    if (picture) {
      LogDebug("LoadImage web");
      // Must precede SaveCache, which reads the bytes through the pointers in `record`.
      data.ImageBytes.data = answer.body;
      SaveCache(record);
    } else {
      LogDebug("LoadImage Local: {}", answer.Ok() ? "the answer is no picture" : answer.error);
      // If these cannot be decoded either, the picture stays empty and the default is used.
      if (!data.ImageBytes.data.empty()) picture = Pictures::Decode(data.ImageBytes.data);
    }
    onPicture(picture ? picture : defaultSprite);
  };
  Use<WebFetch>().Get(data.ImageUrl, {.timeoutSeconds = SAFManager::requestTimeout}, Guard(std::move(onAnswer)));
}

}  // namespace orlimar
