#pragma once

#include "server/backend/call_table.hpp"
#include "server/context.hpp"
#include "server/sign_in/sign_ins.hpp"

namespace orlimar {

// Who is who: accounts, the ways into them, and sessions.
class Accounts final : public PlayerDirectory {
 public:
  Accounts(Database& database, const Clock& clock, Random& random, SignIns& signIns, int country)
      : database(database), clock(clock), random(random), signIns(signIns), country(country) {}

  void AddCalls(CallTable& calls);

  std::optional<PlayerId> PlayerOfTicket(std::string_view ticket) override;
  bool IsPlayer(std::string_view id) override;
  bool HasFriend(std::string_view player, std::string_view other) override;

  backend::Session LogIn(const backend::LoginWithCustomId& login);

 private:
  backend::Session LogIn(const backend::LoginWithSocialToken& login);
  void Link(const PlayerId& player, std::string_view token);
  std::optional<PlayerId> PlayerOfSignIn(std::string_view signInId);
  PlayerId Create();
  // For that player, or for a new account if there is none and `create` allows.
  backend::Session OpenSession(const std::optional<PlayerId>& known, bool create);

  Database& database;
  const Clock& clock;
  Random& random;
  SignIns& signIns;
  int country;
};

}  // namespace orlimar
