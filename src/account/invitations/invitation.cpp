/*
 * Turns the text fields of a push message into an invitation, provided that the required ones are
 * present and usable.
 */
#include "account/invitations/invitation.hpp"

#include "base/text.hpp"

namespace orlimar {

std::optional<Invitation> ReadInvitation(const backend::TextMap& push) {
  const auto text = [&](const char* key) {
    // A missing field reads as empty text and so fails the same checks as an unreadable one.
    const auto found = push.find(key);
    return found == push.end() ? std::string() : std::string(Trim(found->second));
  };
  Invitation invitation{
      .groupId = text("GROUP_ID"), .roomNumber = text("FourDigitRandomNumber"), .senderId = text("GAME REQUEST")};
  const auto cost = ParseInt(text("CoinAmount"));
  const auto game = ParseInt(text("GameType"));
  // The room number is parsed only as a test and stays text, so leading zeros survive.
  if (invitation.groupId.empty() || !ParseInt(invitation.roomNumber) || !game || !cost || *cost < 1)
    return std::nullopt;
  // Every game type other than 0 is taken as 1.
  invitation.table = {.gameType = *game == 0 ? 0 : 1, .cost = *cost};
  return invitation;
}

}  // namespace orlimar
