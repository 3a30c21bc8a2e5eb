#pragma once

#include "server/settings.hpp"

namespace orlimar {

// The section "rooms" of the server's settings. All are seconds.
struct RoomSettings {
  // A client that says nothing for this long is dropped.
  double silence = 35;
  // Clients search again the moment they are refused, so a refusal is held back.
  double searchHold = 0.2;
  double hazariArranging = 60;
  double nineCardArranging = 39;
  // After the arranging time, how long a missing hand may still come.
  double arrangingGrace = 3;
  // After the deal, when a seat that the server plays shows ready.
  double computerReadyEarliest = 6;
  double computerReadyLatest = 20;
  // A player whose replay has not ended by then is dropped.
  double replay = 45;

  // Throws StartError.
  static RoomSettings Read(ServerSettings& settings);

  void Fields(auto& field) {
    field("silence", silence), field("searchHold", searchHold), field("hazariArranging", hazariArranging);
    field("nineCardArranging", nineCardArranging), field("arrangingGrace", arrangingGrace);
    field("computerReadyEarliest", computerReadyEarliest), field("computerReadyLatest", computerReadyLatest);
    field("replay", replay);
  }
};

}  // namespace orlimar
