#pragma once

namespace orlimar {

// The handshake header in which a link to presence, rooms or voice carries the backend's session ticket.
inline constexpr char kSessionHeader[] = "x-orlimar-session";

}  // namespace orlimar
