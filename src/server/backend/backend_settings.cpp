/*
 * Reads the backend's settings, rejects values the server cannot run with, and loads the catalogue
 * last, from the file that those settings name.
 */
#include "server/backend/backend_settings.hpp"

#include "server/settings.hpp"

namespace orlimar {

BackendSettings BackendSettings::From(ServerSettings& settings) {
  BackendSettings read = settings.Read<BackendSettings>("backend");
  if (read.country < 0) settings.Reject("backend.country", "is negative");
  if (read.pushHoldSeconds < 0) settings.Reject("backend.pushHoldSeconds", "is negative");
  if (!ArePieceCodesValid(read.pieceCodes)) settings.Reject("backend.pieceCodes", "needs 22 different characters");
  // Only the kind of value must match the default's: Maintenance may be true or false, but not a
  // value of another kind.
  for (const auto& [key, usual] : BackendSettings().remoteConfig) {
    if (read.remoteConfig.at(key).index() != usual.index()) settings.Reject("backend.remoteConfig." + key);
  }

  std::optional<Catalogue> catalogue = LoadCatalogue(read.catalogueFile);
  if (!catalogue) throw StartError("The catalogue " + read.catalogueFile + " is missing or malformed.");
  read.catalogue = std::move(*catalogue);
  return read;
}

}  // namespace orlimar
