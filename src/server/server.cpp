/*
 * Builds the server and takes it down. Services holds the backend, sign-in, presence and realtime
 * services with the database, clock and random source they share; its members are made in the
 * order of declaration, since later ones use earlier ones. The server then refuses settings that
 * nothing asked for and mounts the services on the router. Destruction commits first, clears the
 * router next, and destroys the services last.
 */
#include "server/server.hpp"

#include <cstring>

#include "base/crypto.hpp"
#include "base/instance_lock.hpp"
#include "server/backend/backend_service.hpp"
#include "server/presence/presence_service.hpp"
#include "server/rooms/realtime_services.hpp"
#include "server/sign_in/sign_in_service.hpp"

namespace orlimar {
namespace {

constexpr char kDatabaseFile[] = "orlimar.db";

std::uint64_t DrawSeed() {
  std::uint64_t seed;
  std::memcpy(&seed, SecretBytes(sizeof seed).data(), sizeof seed);
  return seed;
}

std::filesystem::path MadeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A folder that already exists is no error; only a real failure stops the start.
  if (error) throw StartError(fmt::format("Cannot make the folder {}: {}.", folder.string(), error.message()));
  return folder;
}

}  // namespace

// Made from top to bottom.
struct Server::Services {
  EventLoop& loop;
  const Clock& clock;
  ServerOptions options;

  BackendSettings backendSettings = BackendSettings::From(options.settings);
  // value_or evaluates its argument either way, so a seed is drawn, and then dropped, even when
  // one was given.
  Random random{options.seed.value_or(DrawSeed())};
  // The folder must exist, and the lock be held, before the database below opens its file there.
  InstanceLock lock{MadeFolder(options.dataFolder)};
  Database database{options.dataFolder / kDatabaseFile,
                    options.stepped ? Database::Durability::kKill : Database::Durability::kPowerCut};
  CommitQueue commits{loop, database};
  SignIns signIns{database, random};
  Accounts accounts{database, clock, random, signIns, backendSettings.country};
  ServerContext context{loop, clock, random, accounts, options.settings, options.dataFolder};

  BackendService backend{context, backendSettings, database, commits, accounts};
  SignInService signIn{context, commits, signIns, !options.stepped};
  PresenceService presence{context};
  RealtimeServices realtime{context};

  Services(EventLoop& loop, const Clock& clock, ServerOptions options)
      : loop(loop), clock(clock), options(std::move(options)) {
    // `this->` is needed: the parameter of the same name has been moved from by now.
    if (this->options.pieceCodes) backendSettings.pieceCodes = *this->options.pieceCodes;
  }

  void MountOn(Router& router) {
    router.Mount(backend::kBackendPath, backend);
    router.Mount(backend::kSignInPath, signIn);
    router.Mount(kPresencePath, presence);
    realtime.MountOn(router);
  }
};

Server::Server(EventLoop& loop, const Clock& clock, Router& router, ServerOptions options)
    : router(router), services(std::make_unique<Services>(loop, clock, std::move(options))) {
  // Must follow the making of the services, because reading a section in a constructor is what
  // marks it as asked for.
  services->options.settings.RejectUnread();
  services->MountOn(router);
}

Server::~Server() {
  // Commits while the links are still there, so that waiting answers can go out. The router must
  // let go of the services before they are destroyed.
  services->commits.Commit();
  router.Clear();
}

std::string Server::PlayerOfDevice(const std::string& customId) {
  return services->accounts.LogIn(backend::LoginWithCustomId{customId}).playerId;
}

void Server::SetBalance(const std::string& player, std::string_view currency, int amount) {
  services->backend.SetBalance(player, currency, amount);
}

}  // namespace orlimar
