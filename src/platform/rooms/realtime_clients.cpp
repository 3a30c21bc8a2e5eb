/*
 * Builds the room and voice clients on one connector and clock, and hands frame updates and
 * background changes to both. When the backend's player changes, both are ended, and nothing here
 * connects them again.
 */
#include "platform/rooms/realtime_clients.hpp"

#include "platform/backend/backend_client.hpp"
#include "platform/device/app_settings.hpp"

namespace orlimar {

// `voice` takes `rooms` by construction, so `rooms` must stay declared before it.
RealtimeClients::RealtimeClients(Connector& connector, const Clock& clock, BackendClient& backend, Audio& audio,
                                 const AppSettings& settings)
    : rooms(connector, clock,
            [&backend, own = settings.roomServerAddress] {
              // Runs at each connection attempt, so the headers are those of the session at that
              // time. A room server in the settings goes before the backend's own address.
              return RoomEndpoint{own.empty() ? backend.ServerAddress() : own, backend.SessionHeaders()};
            }),
      voice(connector, clock, rooms, audio, {settings.voiceAddress, {settings.voiceIssuer, settings.voiceDomain}}) {
  // The server knows a connection as the player who opened it.
  backend.playerChanged.Connect(voice, [this] {
    voice.Logout();
    rooms.Disconnect();
  });
}

void RealtimeClients::Update() {
  rooms.Update();
  voice.Update();
}

void RealtimeClients::SetInBackground(bool inBackground) {
  rooms.SetInBackground(inBackground);
  voice.SetInBackground(inBackground);
}

}  // namespace orlimar
