#pragma once

#include "base/random.hpp"
#include "protocol/backend/sign_in.hpp"
#include "server/store/database.hpp"

namespace orlimar {

// Accounts with a name and a password, and the tokens that stand for them. Names ignore ASCII case.
class SignIns {
 public:
  SignIns(Database& database, Random& random) : database(database), random(random) {}

  // Nothing for a name that is still free.
  std::optional<std::string> StoredPassword(std::string_view name);
  void Create(std::string_view name, std::string_view storedPassword);
  std::string IssueToken(std::string_view name);
  // Refuses an unknown token with kInvalidSocialToken.
  backend::SignInProfile Verify(std::string_view token);

 private:
  Database& database;
  Random& random;
};

}  // namespace orlimar
