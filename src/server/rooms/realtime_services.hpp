#pragma once

#include "net/router.hpp"
#include "server/rooms/room_service.hpp"
#include "server/voice/voice_relay.hpp"

namespace orlimar {

// Rooms and voice, mounted at their paths. Clear the router before this goes.
struct RealtimeServices {
  // Throws StartError.
  RealtimeServices(const ServerContext& context, Router& router)
      : tokens(context), rooms(context, tokens), voice(context, tokens) {
    router.Mount(rooms::kPath, rooms);
    router.Mount(voice::kPath, voice);
  }

  VoiceTokens tokens;
  RoomService rooms;
  VoiceRelay voice;
};

}  // namespace orlimar
