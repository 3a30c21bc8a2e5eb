#pragma once

#include <filesystem>

#include "base/files.hpp"
#include "base/log.hpp"
#include "engine/component.hpp"
#include "engine/render/paint.hpp"
#include "services/promotions/promotion_records.hpp"

namespace orlimar {

// What the features of SAFManager share: a cache file for their record, and the fetch of its picture.
class RemoteFeature : public Component {
 public:
  using Component::Component;

  // Nothing is cached while it is empty.
  std::filesystem::path SessionDataLocation;
  // For a record that has no picture.
  Sprite defaultSprite = "app_icon";

 protected:
  void UseCacheFile(std::string_view name);

  // Nothing if there is no file, or a damaged one, which is logged.
  template <Record T>
  std::optional<T> LoadCache() const {
    const auto stored = ReadFile(SessionDataLocation);
    if (!stored) return std::nullopt;
    std::optional<T> record = ReadRecord<T>(*stored, RecordFormat::kBinary);
    if (!record) LogWarning("Ignoring the damaged {}", SessionDataLocation.string());
    return record;
  }
  // A file that cannot be written is logged, and the record is kept for this run only.
  void SaveCache(const RecordFields& record) const;

  // A picture that arrives goes into the record, which is then cached; failing that, the record's own is handed over.
  // `record` is the fields of the whole record that `data` belongs to, a member of this component.
  void FetchPicture(CrossPromotionData& data, RecordFields record, std::function<void(const Sprite&)> onPicture);
};

}  // namespace orlimar
