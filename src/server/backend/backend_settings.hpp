#pragma once

#include "protocol/backend/calls.hpp"
#include "protocol/catalogue.hpp"
#include "protocol/coin_pieces.hpp"

namespace orlimar {

class ServerSettings;

// The section "backend" of the server's settings.
struct BackendSettings {
  // Checks the values too. Throws StartError.
  static BackendSettings From(ServerSettings& settings);

  // The country number of new accounts; 18 is Bangladesh.
  int country = 18;
  std::string pieceCodes = kDefaultPieceCodes;
  std::string catalogueFile = CatalogueFile();
  // How long a push waits for a device that is offline.
  double pushHoldSeconds = 60;
  backend::RemoteValues remoteConfig = {
      {"ShowOnlineFriendsButton", true}, {"ShowPrivateTableButton", true}, {"Maintenance", false}};

  // Read from `catalogueFile`.
  Catalogue catalogue;

  void Fields(auto& field) {
    field("country", country), field("pieceCodes", pieceCodes), field("catalogueFile", catalogueFile);
    field("pushHoldSeconds", pushHoldSeconds), field("remoteConfig", remoteConfig);
  }
};

}  // namespace orlimar
