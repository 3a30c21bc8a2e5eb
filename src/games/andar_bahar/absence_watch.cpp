/*
 * Loads the main menu when the network is down 3 seconds after it dropped, or when the app resumes
 * after too long a pause.
 */
#include "games/andar_bahar/absence_watch.hpp"

#include "base/log.hpp"
#include "platform/backend/backend_client.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr float kSecondsToReconnect = 3;
constexpr std::chrono::seconds allowedTimeTORefocus{3};

}  // namespace

void AbsenceWatch::Update() {
  const bool wasDisconnected = std::exchange(netDisconnect, !Use<BackendClient>().IsOnline());
  // Only the update that sees the connection drop starts a wait, not each one spent offline.
  if (wasDisconnected || !netDisconnect) return;
  After(kSecondsToReconnect, [this] {
    if (netDisconnect) SceneLoader::Instance()->LoadMainMenu();
  });
}

void AbsenceWatch::OnPause(bool paused) {
  LogDebug("Activity {}!", paused ? "paused" : "resumed");
  if (paused) {
    currentTimeOnLeave = Use<Clock>().Now();
  } else if (const auto left = std::exchange(currentTimeOnLeave, {});
             left && SessionTime(*left) > allowedTimeTORefocus) {
    SceneLoader::Instance()->LoadMainMenu();
  }
}

std::chrono::seconds AbsenceWatch::SessionTime(WallTime since) const {
  // Rounds down, so 3.9 seconds count as 3 and do not pass the limit of 3.
  return std::chrono::floor<std::chrono::seconds>(Use<Clock>().Now() - since);
}

}  // namespace orlimar::andar_bahar
