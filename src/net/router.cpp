/*
 * Takes each peer through its life: Admit asks the service mounted at the path and records the
 * peer, Deliver passes messages on, and Finish removes it and tells the service.
 */
#include "net/router.hpp"

#include "base/log.hpp"

namespace orlimar {

void Router::Clear() {
  while (!peers.empty()) {
    const std::shared_ptr<RoutedPeer> peer = peers.begin()->second;
    peer->Close();
    // Takes the peer out of `peers`, without which this loop would not end.
    peer->Finish();
  }
  services.clear();
}

Admission RoutedPeer::Admit(Router& by, const Handshake& handshake) {
  const auto mounted = by.services.find(handshake.Path());
  if (mounted == by.services.end()) return Admission::kNoService;
  try {
    if (const Admission answer = mounted->second->Opened(*this, handshake); answer != Admission::kAdmitted) {
      return answer;
    }
  } catch (const std::exception& error) {
    LogError("Could not open a link to {}: {}", mounted->first, error.what());
    return Admission::kFailed;
  }
  // Set only once Opened has admitted the peer, so Finish does nothing for a refused one.
  router = &by;
  service = mounted->second;
  serial = by.nextSerial++;
  by.peers.emplace(serial, shared_from_this());
  return Admission::kAdmitted;
}

void RoutedPeer::Deliver(const LinkMessage& message) {
  if (!service) return;
  try {
    service->Received(*this, message);
  } catch (const std::exception& error) {
    LogError("Closing a link whose message failed: {}", error.what());
    Close();
  }
}

void RoutedPeer::Finish() {
  if (!service) return;
  // The extracted entry may hold the last reference, and keeps the peer alive through MarkGone.
  const auto keptUntilReturn = router->peers.extract(serial);
  try {
    std::exchange(service, nullptr)->Closed(*this);
  } catch (const std::exception& error) {
    LogError("Could not tidy up after a link: {}", error.what());
  }
  MarkGone();
}

}  // namespace orlimar
