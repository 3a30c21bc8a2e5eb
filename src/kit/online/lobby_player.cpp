/*
 * Builds the local player's seat profile from the session and the experience singletons, both of
 * which must exist by then, and shapes names for display.
 */
#include "kit/online/lobby_player.hpp"

#include <cctype>

#include "account/session.hpp"
#include "account/xp/level_display.hpp"
#include "account/xp/xp_system.hpp"
#include "base/text.hpp"

namespace orlimar {
namespace {

// UTF-8 sorts as its code points do. The ranges leave out spaces, punctuation, symbols and emoji.
bool IsWordCharacter(std::string_view c) {
  // The cast is needed because isalnum is undefined for a negative char.
  if (c.size() == 1) return std::isalnum(static_cast<unsigned char>(c[0])) || c == "_" || c == "-";
  const bool joiner = c == "\u200C" || c == "\u200D";
  return joiner || (c >= "\u00C0" && c < "\u2000") || (c >= "\u3040" && c <= "\uD7FF");
}

}  // namespace

LobbyPlayer LocalLobbyPlayer() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  return {.name = session.PlayerName(),
          .profilePic = session.PictureText(),
          .xpLevel = TestXp::CalculateLevel(XP_System::Instance()->XP_Point),
          .playerFlag = session.PlayerCountryCode(),
          .playfabId = session.MyPlayfabID};
}

std::string FirstWord(std::string_view name) {
  std::string word;
  // The length of the word so far is also the byte offset of the next character. "Rahim Khan"
  // gives "Rahim", and a name that opens with a space or an emoji gives "".
  while (word.size() < name.size()) {
    const std::string next = FirstCharacters(name.substr(word.size()), 1);
    if (!IsWordCharacter(next)) break;
    word += next;
  }
  return word;
}

Caption LeftTheRoom(std::string_view name) {
  return Caption{"{} left the room", "{} টেবিল ছেড়ে গেছেন"}.With(SentenceCase(name));
}

}  // namespace orlimar
