/*
 * Defines the promotion records in two forms: the Info structs as the feed delivers them, and the
 * Data structs that the managers keep. Fields() pairs each stored name with a pointer to its
 * member, so that one list describes a record to the code that saves it.
 */
#pragma once

#include "services/settings/record.hpp"

namespace orlimar {

// The three members of the remote promotion configuration, under its own key names.
struct CrossPromoInfo {
  std::string title, message, imageURL, appStoreURL;
  int appearCountPerUser = 0;
};

struct AppUpdateInfo {
  std::string title, message;
  float version = 0;
  bool cancelable = false;
  bool showImmidiate = false;
  std::string imageURL, appStoreURL;
  int appearCountPerUser = 0;
};

struct NotificationInfo {
  std::string title, message, largeIcon;
  double fireTime = 0;  // minutes
};

struct JsonData {
  std::optional<CrossPromoInfo> cross_promo_info;
  std::optional<AppUpdateInfo> app_update_info;
  std::optional<NotificationInfo> notification_info;
};

// What the managers keep of them, in memory and in their cache files.
struct CrossPromotionData {
  // The managers fill this struct by position, so a change in the order of members must be made
  // there too.
  std::string Title, Text, ImageUrl, AppUrl;
  int appearCountPerUser = 0;
  // The picture as it was fetched, still encoded.
  Bytes ImageBytes;

  // The pointers lead into this very object: the list must not outlive it, and a copy of the
  // record needs its own.
  RecordFields Fields() {
    return {{"Title", &Title},
            {"Text", &Text},
            {"ImageUrl", &ImageUrl},
            {"AppUrl", &AppUrl},
            {"appearCountPerUser", &appearCountPerUser},
            {"ImageBytes", &ImageBytes}};
  }
};

struct AppUpdateData : CrossPromotionData {
  float Version = 0;
  bool cancelable = false;
  bool showImmidiate = false;

  // Hides the base function and does not override it. Through a CrossPromotionData reference,
  // Version and the two flags would be left out, which is why FetchPicture takes the fields
  // separately.
  RecordFields Fields() {
    RecordFields fields = CrossPromotionData::Fields();
    fields.insert(fields.end(),
                  {{"Version", &Version}, {"cancelable", &cancelable}, {"showImmidiate", &showImmidiate}});
    return fields;
  }
};

struct NotificationData {
  std::string Title, Text, LargeIcon;
  double FireTime = 0;  // minutes

  RecordFields Fields() {
    return {{"Title", &Title}, {"Text", &Text}, {"LargeIcon", &LargeIcon}, {"FireTime", &FireTime}};
  }
};

}  // namespace orlimar
