/*
 * Logs players in and manages their accounts, friends and sessions in the database. Both kinds of
 * login look up an account by their own credential and leave the rest to OpenSession, which
 * creates an account if allowed and issues a ticket. Device ids and tickets are stored and looked
 * up in the form that StoredForm gives, so it must return the same text for the same input.
 */
#include "server/backend/accounts.hpp"

#include "server/store/secrets.hpp"

namespace orlimar {
namespace {

using namespace backend;

constexpr int kStartingCoins = 2000;
constexpr int kSessionsKept = 16;

}  // namespace

void Accounts::AddCalls(CallTable& calls) {
  calls.AddPublic<LoginWithCustomId>([this](const auto& login) { return LogIn(login); });
  calls.AddPublic<LoginWithSocialToken>([this](const auto& login) { return LogIn(login); });
  calls.Add<LinkSocialAccount>([this](const PlayerId& player, const auto& call) { Link(player, call.token); });
  calls.Add<UnlinkCustomId>([this](const PlayerId& player, const auto&) {
    // The second condition makes the update touch no row when no device is linked, and that is
    // what fails the call.
    Require(database.Run("UPDATE accounts SET custom_hash = NULL WHERE id = ? AND custom_hash NOT NULL", {player}),
            ErrorCode::kNotLinked, "No device is linked to this account.");
  });
  calls.Add<GetAccountInfo>([this](const PlayerId& player, const auto&) {
    const UnixTime created = database.Int("SELECT created FROM accounts WHERE id = ?", {player}).value();
    return AccountInfo{player, created, created};
  });
}

std::optional<PlayerId> Accounts::PlayerOfTicket(std::string_view ticket) {
  return database.Text("SELECT player FROM sessions WHERE ticket_hash = ?", {StoredForm(ticket)});
}

bool Accounts::IsPlayer(std::string_view id) {
  return database.Int("SELECT 1 FROM accounts WHERE id = ?", {id}).has_value();
}

bool Accounts::HasFriend(std::string_view player, std::string_view other) {
  // Friendship is looked up in one direction only: a row of the other player's does not count.
  return database.Int("SELECT 1 FROM friends WHERE player = ? AND friend = ?", {player, other}).has_value();
}

Session Accounts::LogIn(const LoginWithCustomId& login) {
  // Otherwise all devices that send an empty id would share one account.
  Require(!login.customId.empty(), ErrorCode::kInvalidParams, "The device id is empty.");
  const std::string hash = StoredForm(login.customId);
  Session session = OpenSession(database.Text("SELECT id FROM accounts WHERE custom_hash = ?", {hash}), login.create);
  // Only a new account needs this; a known one was found by this very hash.
  if (session.newlyCreated) database.Run("UPDATE accounts SET custom_hash = ? WHERE id = ?", {hash, session.playerId});
  return session;
}

Session Accounts::LogIn(const LoginWithSocialToken& login) {
  Session session = OpenSession(PlayerOfSignIn(signIns.Verify(login.token).id), login.create);
  if (session.newlyCreated) Link(session.playerId, login.token);
  return session;
}

// A sign-in belongs to one account and an account has at most one sign-in. Linking the same
// sign-in again fails too, even for the player who holds it.
void Accounts::Link(const PlayerId& player, std::string_view token) {
  const std::string signInId = signIns.Verify(token).id;
  Require(!PlayerOfSignIn(signInId), ErrorCode::kAlreadyLinked, "That sign-in has an account already.");
  // An account that has a sign-in does not match, so no row changes and the existing link is kept.
  Require(database.Run("UPDATE accounts SET social_id = ? WHERE id = ? AND social_id IS NULL", {signInId, player}),
          ErrorCode::kAlreadyLinked, "This account has a sign-in already.");
}

std::optional<PlayerId> Accounts::PlayerOfSignIn(std::string_view signInId) {
  return database.Text("SELECT id FROM accounts WHERE social_id = ?", {signInId});
}

PlayerId Accounts::Create() {
  PlayerId id;
  // An id that is taken makes the insert do nothing, and the loop draws another.
  do {
    id = DrawId(random);
  } while (!database.Run("INSERT OR IGNORE INTO accounts (id, country, created, last_login) VALUES (?1, ?2, ?3, ?3)",
                         {id, country, ToUnixTime(clock.Now())}));
  database.Run("INSERT INTO balances VALUES (?, ?, ?)", {id, kCoins, kStartingCoins});
  return id;
}

Session Accounts::OpenSession(const std::optional<PlayerId>& known, bool create) {
  Require(known || create, ErrorCode::kAccountNotFound, "There is no such account.");
  // Create runs here, so the account's row exists before the session that refers to it is written.
  Session session{.playerId = known ? *known : Create(), .ticket = NewSecret(), .newlyCreated = !known};
  const PlayerId& player = session.playerId;
  database.Run("INSERT INTO sessions (ticket_hash, player) VALUES (?, ?)", {StoredForm(session.ticket), player});
  if (known) {
    database.Run("UPDATE accounts SET last_login = ? WHERE id = ?", {ToUnixTime(clock.Now()), player});
    // The new session is already in the table, so an offset of 16 finds the 17th newest. Each
    // login adds one row and removes at most one, which holds a player at 16. With fewer sessions
    // the inner query finds nothing and no row goes.
    database.Run(
        "DELETE FROM sessions WHERE serial = "
        "(SELECT serial FROM sessions WHERE player = ? ORDER BY serial DESC LIMIT 1 OFFSET ?)",
        {player, kSessionsKept});
  }
  return session;
}

}  // namespace orlimar
