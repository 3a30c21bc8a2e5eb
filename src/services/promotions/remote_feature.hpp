#pragma once

#include <filesystem>

#include "base/files.hpp"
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

  // Nothing if there is no file, or a damaged one.
  template <Record T>
  std::optional<T> LoadCache() const {
    const auto stored = ReadFile(SessionDataLocation);
    return stored ? ReadRecord<T>(*stored, RecordFormat::kBinary) : std::nullopt;
  }
  // Throws std::system_error if the file cannot be written.
  void SaveCache(const RecordFields& record) const;

  // A picture that arrives goes into the record, which is then cached; failing that, the record's own is handed over.
  // `record` is the fields of the whole record that `data` belongs to, a member of this component.
  void FetchPicture(CrossPromotionData& data, RecordFields record, std::function<void(const Sprite&)> onPicture);
};

}  // namespace orlimar
