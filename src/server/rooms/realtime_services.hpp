#pragma once

#include "net/router.hpp"
#include "server/rooms/room_service.hpp"
#include "server/voice/voice_relay.hpp"

namespace orlimar {

// Rooms and voice, which share the tokens.
struct RealtimeServices {
  // Throws StartError.
  explicit RealtimeServices(const ServerContext& context)
      : tokens(context), rooms(context, tokens), voice(context, tokens) {}

  // Clear the router before this goes.
  void MountOn(Router& router) {
    router.Mount(rooms::kPath, rooms);
    router.Mount(voice::kPath, voice);
  }

  VoiceTokens tokens;
  RoomService rooms;
  VoiceRelay voice;
};

}  // namespace orlimar
