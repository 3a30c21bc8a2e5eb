#pragma once

#include <functional>

#include "engine/component.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/device.hpp"

namespace orlimar {

class RateUs : public Singleton<RateUs> {
 public:
  explicit RateUs(Node& node) : Singleton(node) {}

  // The app's page in the store.
  void OpenRateUSWindow() const { Use<Device>().OpenLink(Use<AppSettings>().storeAddress); }
  // The moment after a won match at which a rating could be asked for. Asking is the lobby's, so this goes on at once.
  static void ShowRateUSPopup(const std::function<void()>& callback) {
    if (callback) callback();
  }
};

}  // namespace orlimar
