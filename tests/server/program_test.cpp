/*
 * Runs the server as a process of its own and checks it from outside, by its exit status, its
 * output and its answers over real sockets. Connect makes a client whose waiting keeps running the
 * main loop, since the connector hands its events to that queue. Settings, databases and data
 * folders are made in a temporary folder, partly by the tests and partly by the servers they
 * start.
 */
#include <gmock/gmock.h>

#include "protocol/backend/sign_in.hpp"
#include "server/store/database.hpp"
#include "support/certificate.hpp"
#include "support/raw_socket.hpp"
#include "support/server_process.hpp"
#include "support/wire_client.hpp"

namespace orlimar {
namespace {

using namespace backend;
using testing::MatchesRegex;

class OrlimarServer : public testing::Test {
 protected:
  WireClient Connect(const ServerProcess& server, const char* path = kBackendPath) {
    // RunAll stands first in the comma expression, so events that have arrived are handled before
    // each look at done.
    const auto wait = [this](const auto& done) { Eventually([&] { return mainLoop.RunAll(), done(); }); };
    return WireClient(connector, server.address + path, wait);
  }

  std::string Written(const std::string& name, std::string_view content) {
    // False means that the file was written. Missing folders are made on the way, as for
    // junk/orlimar.db below.
    EXPECT_FALSE(WriteFileSafely(folder / name, content));
    return folder / name;
  }

  TempFolder folder;
  TaskQueue mainLoop;
  Connector connector{mainLoop};
};

TEST_F(OrlimarServer, ServesWssLogsNoSecretAndEndsCleanlyOnSigterm) {
  const Certificate certificate;
  connector.Trust(certificate.file);
  // Neither new nor data exists yet, so the server has to make both.
  ServerProcess server(folder / "new/data", {"--certificate", certificate.file, "--key", certificate.key, "--verbose"});
  const std::string token = Connect(server, kSignInPath).Do(SignIn{"Rumi", "password-secret"}).token;
  WireClient player = Connect(server);
  player.LogIn(LoginWithCustomId{"device-secret"});
  player.Do(LinkSocialAccount{token});
  player.Do(HandCount{4});
  player.Do(AddCurrency{kCoins, 5}, "change");

  server.Send(SIGTERM);
  EXPECT_EQ(server.Wait(), 0) << server.Errors();
  EXPECT_THAT(server.Output(), MatchesRegex("Listening on wss://127.0.0.1:[0-9]+\n"));
  // Shows that the log was really filled, without which the search for secrets would prove
  // nothing. The ending "-secret" catches both the password and the device id.
  EXPECT_TRUE(Contains(server.Errors(), "played a hand"));
  for (const std::string& secret : {token, player.ticket, std::string("-secret")}) {
    EXPECT_FALSE(Contains(server.Errors(), secret)) << secret;
  }

  // The same folder, now without a certificate. The old ticket still works with no new login, and
  // the balance is 2000 + 5.
  const ServerProcess next(folder / "new/data");
  WireClient again = Connect(next);
  again.ticket = player.ticket;
  EXPECT_EQ(again.Balance(), 2005);
}

TEST_F(OrlimarServer, SaysInOneLineWhyItCannotStart) {
  const RawSocket squatter;
  const ServerProcess running(folder / "busy");
  Database(folder / "newer/orlimar.db", Database::Durability::kKill).Run("PRAGMA user_version = 999");
  // NOLINTNEXTLINE(bugprone-unused-raii): opening it makes the file, which is torn next.
  Database(folder / "torn/orlimar.db", Database::Durability::kKill);
  // Replaces 64 bytes at 8192 and keeps the length. The header at the start is untouched, so the
  // file still passes for a database and only its contents are damaged. A file shorter than 8192
  // bytes would make replace throw.
  Written("torn/orlimar.db", ReadFile(folder / "torn/orlimar.db").value().replace(8192, 64, 64, 'x'));
  const std::string junk = Written("junk/orlimar.db", std::string(5000, 'x'));
  // Each call writes another file, named 1, 2 and so on, so the cases do not overwrite one
  // another's settings. The counter lives in the lambda, which is why it is mutable.
  auto settings = [&, count = 0](const char* json) mutable { return Written(std::to_string(++count), json); };

  using Options = std::map<std::string, std::string>;
  // Each case holds the options that should stop the server and a piece of the complaint expected.
  const std::pair<Options, const char*> cases[] = {
      {{{"--listen", squatter.Listen()}}, "already in use"},
      {{{"--listen", "4000"}}, "an IP address and a port"},
      {{{"--listen", "127.0.0.1"}}, "an IP address and a port"},
      {{{"--colour", "red"}}, "--colour"},
      {{{"--data", junk + "/below"}}, "Cannot make the folder"},
      {{{"--data", "/proc"}}, "Cannot use the folder"},
      {{{"--data", folder / "busy"}}, "already running"},
      {{{"--data", folder / "junk"}}, "not a database"},
      {{{"--data", folder / "torn"}}, "damaged"},
      {{{"--data", folder / "newer"}}, "newer server"},
      {{{"--certificate", junk}, {"--key", junk}}, "Cannot use the certificate"},
      {{{"--config", folder / "missing"}}, "Cannot read the settings"},
      {{{"--config", settings("{")}}, "not a JSON object"},
      {{{"--config", settings(R"({"bakend":{}})")}}, "bakend"},
      {{{"--config", settings(R"({"backend":{"country":"BD"}})")}}, "backend.country"},
      {{{"--config", settings(R"({"backend":{"pieceCodes":"abc"}})")}}, "backend.pieceCodes"},
      {{{"--config", settings(R"({"backend":{"remoteConfig":{"Maintenance":"no"}}})")}}, "Maintenance"},
      {{{"--config", settings(R"({"backend":{"catalogueFile":"none"}})")}}, "catalogue"},
  };
  // The options are copied out of the case, as the defaults are added to them next.
  for (auto [options, complaint] : cases) {
    // insert leaves a key that is already there, so a case's own --listen or --data wins over
    // these.
    options.insert({{"--listen", "127.0.0.1:0"}, {"--data", folder / "data"}});
    std::vector<std::string> command = {ProgramPath("orlimar-server")};
    for (const auto& [name, value] : options) command.insert(command.end(), {name, value});
    ChildProcess server(command);
    // By convention a status from 128 up stands for death by a signal, so 1 to 127 means that the
    // program ended by its own choice.
    EXPECT_THAT(server.Wait(), testing::Optional(testing::AllOf(testing::Gt(0), testing::Lt(128)))) << complaint;
    // The pattern has to match the whole output, which allows a single line and nothing after it.
    EXPECT_THAT(server.Errors(), MatchesRegex(std::string("orlimar-server: [^\n]*") + complaint + "[^\n]*\n"));
    EXPECT_EQ(server.Output(), "");
  }
  // The file was offered as a folder's parent, a database, a certificate and a key, and must come
  // through unchanged.
  EXPECT_EQ(ReadFile(junk), std::string(5000, 'x'));
}

TEST_F(OrlimarServer, AMalformedMessageGetsAnErrorOrAClosedLinkAndDisturbsNobody) {
  const ServerProcess server(folder.Path());
  WireClient bystander = Connect(server);
  bystander.LogIn(LoginWithCustomId{"phone"});

  // Carries a valid ticket, so a case is not refused for lack of a login. It breaks off before the
  // call, which makes it a case of its own when sent alone.
  const std::string start = R"({"id":1,"ticket":")" + bystander.ticket + R"(","call":)";
  // kUnreachable stands for a link closed without an answer. A request that can be read but asks
  // for something impossible gets kInvalidParams. The amount 4294967297 is 2^32 + 1 and would
  // become 1 if it were cut to 32 bits.
  const std::pair<std::string, ErrorCode> cases[] = {
      {"", ErrorCode::kUnreachable},
      {"[]", ErrorCode::kUnreachable},
      {start, ErrorCode::kUnreachable},
      {R"({"id":"1","call":"GetRemoteConfig","body":{}})", ErrorCode::kUnreachable},
      {start + R"("SignIn","body":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
       ErrorCode::kUnreachable},
      {start + R"("Fly","body":{}})", ErrorCode::kInvalidParams},
      {start + R"("SignIn","body":null})", ErrorCode::kInvalidParams},
      {start + R"("AddCurrency","body":{"code":"GD","amount":4294967297}})", ErrorCode::kInvalidParams},
      {start + R"("AddCurrency","body":{"code":"GD","amount":1.5}})", ErrorCode::kInvalidParams},
      {start + R"("RunFunction","body":{"name":"AddLike","parameters":7}})", ErrorCode::kInvalidParams},
  };
  for (const char* path : {kBackendPath, kSignInPath}) {
    for (const auto& [text, code] : cases) {
      WireClient client = Connect(server, path);
      client.Send(text);
      ASSERT_TRUE(Eventually([&] { return mainLoop.RunAll(), client.closed || !client.heard.empty(); }));
      // When nothing was heard, a default Error takes the answer's place, and its code is
      // kUnreachable.
      const Answer answer = client.heard.empty()
                                ? Answer{.error = Error()}
                                : std::get<Answer>(wire::Decode<ServerMessage>(client.heard[0]).value());
      EXPECT_EQ(answer.error.value().code, code) << path << text.substr(0, 200);
    }
  }
  // The AddCurrency cases used this player's ticket, so 2000 shows that none of them took effect,
  // and the answer that the link still works.
  EXPECT_EQ(bystander.Balance(), 2000);
}

}  // namespace
}  // namespace orlimar
