/*
 * Keeps friends lists, invitations and groups as database rows, and pushes each invitation to the
 * invited player. A host's invitation starts the group afresh; accepting uses up the invitation
 * and makes the player a member, and members can then invite or remove others. A friendship is
 * stored one way, as the caller's row for the other player. Add counts the list after its insert,
 * so a refusal must undo the running transaction.
 */
#include "server/backend/friends.hpp"

namespace orlimar {
namespace {

using namespace backend;

constexpr int kMostFriends = 500;
constexpr std::size_t kLongestRoomNumber = 16;

}  // namespace

void Friends::AddCalls(CallTable& calls) {
  calls.Add<AddFriend>([this](const PlayerId& player, const auto& call) { Add(player, call.playerId); });
  calls.Add<GetFriends>([this](const PlayerId& player, const auto& call) { return List(player, call.parts); });
  calls.Add<InvitationRequest>([this](const PlayerId& player, const auto& call) { Invite(player, call); });
  calls.Add<AcceptInvitation>([this](const PlayerId& player, const auto& call) { Accept(player, call.groupId); });
  // Clears the invitations that the caller has received, not those sent; group memberships stay.
  calls.Add<ResetInvitation>([this](const PlayerId& player, const auto&) {
    database.Run("DELETE FROM invitations WHERE player = ?", {player});
  });
  calls.Add<RemoveGroupMembers>([this](const PlayerId& player, const auto& call) { RemoveMembers(player, call); });
}

void Friends::Add(const PlayerId& player, const PlayerId& other) {
  Require(other != player, ErrorCode::kInvalidParams, "Players cannot add themselves.");
  Require(players.IsPlayer(other), ErrorCode::kAccountNotFound, "There is no such player.");
  Require(database.Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {player, other}), ErrorCode::kAlreadyFriends,
          "That player is a friend already.");
  // The new row is counted too: the 500th friend passes, and the 501st makes the count 501 and is
  // refused.
  Require(database.Int("SELECT count(*) FROM friends WHERE player = ?", {player}) <= kMostFriends,
          ErrorCode::kLimitReached, "The friends list is full.");
}

std::vector<Profile> Friends::List(const PlayerId& player, const ProfileParts& parts) {
  std::vector<Profile> list;
  for (const PlayerId& id : database.Texts("SELECT friend FROM friends WHERE player = ?", {player})) {
    list.push_back(profiles.Read(id, parts));
  }
  return list;
}

void Friends::Invite(const PlayerId& player, const InvitationRequest& invitation) {
  const bool hosting = invitation.createGroup == "1";
  Require((hosting || invitation.createGroup == "0") && invitation.coinAmount >= 0 &&
              (invitation.onlineGameType == 0 || invitation.onlineGameType == 1),
          ErrorCode::kInvalidParams, "There is no such table.");
  RequireLine(invitation.roomNumber, kLongestRoomNumber);
  Require(players.HasFriend(player, invitation.friendId), ErrorCode::kNotFriend, "Only a friend can be invited.");
  // Starting over drops the former members and open invitations, so a host who asks several
  // friends into one group sends "1" for the first and "0" for the rest.
  if (hosting) {
    Require(invitation.groupId == player, ErrorCode::kNotAuthorized, "That group is another player's.");
    StartGroup(player);
  }
  // The host has just become a member and passes. With "0" any member may invite, not only the
  // host.
  RequireMember(player, invitation.groupId);

  // An invitation that is still open is left as it is, but the push goes out again.
  database.Run("INSERT OR IGNORE INTO invitations VALUES (?, ?)", {invitation.friendId, invitation.groupId});
  push.Send(invitation.friendId, {{"GROUP_ID", invitation.groupId},
                                  {"FourDigitRandomNumber", invitation.roomNumber},
                                  {"GAME REQUEST", player},
                                  {"CoinAmount", std::to_string(invitation.coinAmount)},
                                  {"GameType", std::to_string(invitation.onlineGameType)}});
}

void Friends::Accept(const PlayerId& player, const std::string& group) {
  // The delete doubles as the check: it removes a row only for an invited player, so an invitation
  // admits once.
  Require(database.Run("DELETE FROM invitations WHERE player = ? AND group_id = ?", {player, group}),
          ErrorCode::kNoInvitation, "There is no such invitation.");
  database.Run("INSERT OR IGNORE INTO group_members VALUES (?, ?)", {group, player});
}

void Friends::StartGroup(const PlayerId& host) {
  database.Run("DELETE FROM invitations WHERE group_id = ?", {host});
  database.Run("DELETE FROM group_members WHERE group_id = ?", {host});
  // The host's id serves as both the group's id and its first member.
  database.Run("INSERT INTO group_members VALUES (?1, ?1)", {host});
}

void Friends::RemoveMembers(const PlayerId& player, const RemoveGroupMembers& call) {
  RequireMember(player, call.groupId);
  // Membership was checked once, before the loop, so callers can list themselves anywhere among
  // the ids. An id outside the group deletes nothing.
  for (const PlayerId& id : call.playerIds) {
    database.Run("DELETE FROM group_members WHERE group_id = ? AND player = ?", {call.groupId, id});
  }
}

void Friends::RequireMember(const PlayerId& player, const std::string& group) {
  Require(database.Int("SELECT 1 FROM group_members WHERE group_id = ? AND player = ?", {group, player}).has_value(),
          ErrorCode::kNotAuthorized, "Only a member of the group can do that.");
}

}  // namespace orlimar
