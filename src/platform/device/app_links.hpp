#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/instance_lock.hpp"
#include "base/signal.hpp"
#include "platform/device/app_settings.hpp"

namespace orlimar {

// The letters of a private table's code: capitals without I and O, digits without 0.
inline constexpr std::string_view kTableCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ123456789";
inline constexpr std::size_t kTableCodeLength = 6;

// One of the game's invitation links: the invitation address, or the link address with "?roomid=" and a table's code.
// Each comes as the web address or, as the desktop hands it to the app, with the scheme "orlimar" in place of the
// web's.
struct AppLink {
  std::string address;
  std::string tableCode;  // empty for the invitation address
  bool operator==(const AppLink&) const = default;
};

inline constexpr std::size_t kMaxAppLinkBytes = 1024;
inline constexpr std::string_view kAppLinkScheme = "orlimar";

// Nothing for any other text: the whole of it has to be one of the forms above.
std::optional<AppLink> ParseAppLink(std::string_view text, const AppSettings& settings);

// The links that reach the app: the one it was started with, and those that later starts hand over through the
// instance lock. Anything else is left out, with a line in the log.
class AppLinks : public Tracked {
 public:
  // Kept for a listener that has yet to come; beyond these the oldest go.
  static constexpr std::size_t kMaxWaiting = 4;

  AppLinks(InstanceLock& lock, const AppSettings& settings) : lock(lock), settings(settings) {}

  void Receive(std::string_view text);
  // Takes what later starts have handed over, without waiting. The app calls it once a frame.
  void Collect();

  // Hears first the links that came while nobody listened, then each one as it comes.
  void OnLinkReceived(const Tracked& subscriber, std::function<void(const AppLink&)> listener);

 private:
  InstanceLock& lock;
  const AppSettings& settings;
  Signal<const AppLink&> linkReceived;
  std::deque<AppLink> waiting;
};

}  // namespace orlimar
