/*
 * Keeps names, passwords and tokens in the database. IssueToken returns a new secret but stores
 * what StoredForm makes of it, and Verify applies the same step to find the row.
 */
#include "server/sign_in/sign_ins.hpp"

#include "server/store/refusal.hpp"
#include "server/store/secrets.hpp"

namespace orlimar {
namespace {

constexpr int kTokensKept = 16;

}  // namespace

std::optional<std::string> SignIns::StoredPassword(std::string_view name) {
  return database.Text("SELECT password FROM sign_ins WHERE name = ?", {name});
}

void SignIns::Create(std::string_view name, std::string_view storedPassword) {
  // Draws another id until a row goes in. The conflict clause covers the id alone, so the caller
  // must know that the name is free.
  while (!database.Run("INSERT INTO sign_ins VALUES (?, ?, ?) ON CONFLICT (id) DO NOTHING",
                       {DrawId(random), name, storedPassword})) {
  }
}

std::string SignIns::IssueToken(std::string_view name) {
  // Throws for an unknown name, so Create must come first for a new one.
  const std::string id = database.Text("SELECT id FROM sign_ins WHERE name = ?", {name}).value();
  std::string token = NewSecret();
  database.Run("INSERT INTO sign_in_tokens (token_hash, sign_in) VALUES (?, ?)", {StoredForm(token), id});
  // Skips the sixteen newest tokens and deletes the next. The seventeenth token pushes out the
  // oldest, and as one goes for each one added, a single deletion is enough.
  database.Run(
      "DELETE FROM sign_in_tokens WHERE serial = "
      "(SELECT serial FROM sign_in_tokens WHERE sign_in = ? ORDER BY serial DESC LIMIT 1 OFFSET ?)",
      {id, kTokensKept});
  return token;
}

backend::SignInProfile SignIns::Verify(std::string_view token) {
  Rows rows = database.Query("SELECT id, name FROM sign_in_tokens JOIN sign_ins ON id = sign_in WHERE token_hash = ?",
                             {StoredForm(token)});
  Require(rows.Next(), backend::ErrorCode::kInvalidSocialToken, "The sign-in is no longer valid.");
  return {rows.Text(0), rows.Text(1)};
}

}  // namespace orlimar
