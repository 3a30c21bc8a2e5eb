/*
 * Sets up everything that talks to a server, and the built-in server itself when the settings name
 * no other. The constructor first starts that server, then makes a connector that can reach it,
 * and then the clients that use the connector. If the built-in server cannot start, the app goes
 * on offline, while a malformed outside address stops the start. Later calls step the server and
 * set balances in it, and do nothing without one.
 */
#include "app/online_layer.hpp"

#include "base/log.hpp"
#include "server/built_in_server.hpp"

namespace orlimar {
namespace {

constexpr char kServerFolder[] = "server";
constexpr char kServerSettingsFile[] = "server.json";
constexpr char kJournalFile[] = "unanswered_changes";

// Null means that an outside server is named or that the start failed; callers have to check for
// it.
std::unique_ptr<BuiltInServer> StartServer(const AppSettings& settings, const Folders& folders, const Clock& clock,
                                           std::optional<std::uint64_t> steppedSeed) {
  if (!settings.serverAddress.empty()) return nullptr;
  ServerOptions options{.dataFolder = folders.data / kServerFolder,
                        .pieceCodes = settings.pieceCodes,
                        .seed = steppedSeed,
                        .stepped = steppedSeed.has_value()};
  const std::filesystem::path file = folders.config / kServerSettingsFile;
  try {
    // Without the file the default settings hold. A file that cannot be used does not fall back to
    // them: the app then plays offline.
    if (std::filesystem::exists(file)) options.settings = ServerSettings::FromFile(file);
  } catch (const StartError& error) {
    LogError("Playing offline: {}: {}", file.string(), error.what());
    return nullptr;
  }
  try {
    return std::make_unique<BuiltInServer>(clock, std::move(options));
  } catch (const StartError& error) {
    LogError("Playing offline: {}", error.what());
    return nullptr;
  }
}

std::unique_ptr<Connector> MakeConnector(const AppSettings& settings, TaskQueue& mainLoop, BuiltInServer* server) {
  if (!settings.serverAddress.empty() && !ParseLinkAddress(settings.serverAddress)) {
    throw StartError(settings.serverAddress + " is not the address of a server, such as ws://127.0.0.1:4000.");
  }
  auto connector = std::make_unique<Connector>(mainLoop);
  connector->Trust(settings.serverCertificateFile);
  // Attached before the connector is handed out, so the clients made from it find the server in
  // place.
  if (server) server->Attach(*connector);
  return connector;
}

// Gives the address of the backend.
std::string FillInAddresses(AppSettings& settings) {
  const std::string server = settings.serverAddress.empty() ? kBuiltInAddress : settings.serverAddress;
  for (std::string* address : {&settings.presenceAddress, &settings.roomServerAddress}) {
    // An address given in the settings is kept. This has to run before remoteConfig is made, which
    // takes the room server's address from the same settings.
    if (address->empty()) *address = server;
  }
  return server;
}

}  // namespace

OnlineLayer::OnlineLayer(AppSettings& settings, const Folders& folders, const Clock& clock, TaskQueue& mainLoop,
                         std::optional<std::uint64_t> steppedSeed)
    : server(StartServer(settings, folders, clock, steppedSeed)),
      connector(MakeConnector(settings, mainLoop, server.get())),
      backend(clock, mainLoop, *connector, FillInAddresses(settings), folders.data / kJournalFile),
      remoteConfig(backend, settings.roomServerAddress),
      push(mainLoop, backend),
      signIn(mainLoop, *connector, backend),
      shortLinks(mainLoop, settings.linkAddress),
      presenceSocket(*connector, backend) {}

// Defined here, where BuiltInServer is a complete type, as deleting it requires.
OnlineLayer::~OnlineLayer() = default;

void OnlineLayer::StepServer() {
  if (server) server->Step();
}

void OnlineLayer::SetServerBalance(const std::string& deviceId, const std::string& currency, int amount) {
  if (!server) return;
  // The task keeps copies of its values, as it may run after this call has returned. Before login
  // there is no player id, so the player is found by the device.
  server->Post([=, player = backend.PlayerId()](Server& inside) {
    inside.SetBalance(player.empty() ? inside.PlayerOfDevice(deviceId) : player, currency, amount);
  });
  Subscription& awaitingLogin = balancesAwaitingLogin[currency];
  // Drops an earlier wait for this currency, so only the newest amount is repeated: 500 and then
  // 200 before login ends at 200.
  awaitingLogin.Reset();
  if (backend.IsLoggedIn()) return;
  // Sets the amount again once the player is known, in case the login brings a different player
  // than the device's.
  awaitingLogin = backend.playerChanged.Subscribe([=, this] { SetServerBalance(deviceId, currency, amount); });
}

}  // namespace orlimar
