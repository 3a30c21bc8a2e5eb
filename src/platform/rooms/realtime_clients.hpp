#pragma once

#include "platform/voice/voice_client.hpp"

namespace orlimar {

struct AppSettings;
class BackendClient;

// The app's room and voice clients, tied to its backend session.
struct RealtimeClients {
  RealtimeClients(Connector& connector, const Clock& clock, BackendClient& backend, Audio& audio,
                  const AppSettings& settings);

  // Once a frame.
  void Update();
  void SetInBackground(bool inBackground);

  RoomClient rooms;
  VoiceClient voice;
};

}  // namespace orlimar
