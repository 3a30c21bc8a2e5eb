/*
 * Lets a player's message be shown and then has at most one computer player answer it.
 * `emojiSequenceRunning` spans both steps, and unless several are allowed at a time it turns away
 * messages from seats other than the person's.
 */
#include "kit/chat/chat_manager.hpp"

namespace orlimar {
namespace {

constexpr int kPersonSeat = 0;

}  // namespace

bool ChatManager::TrytoBroadcastMessage(int senderIndex, const std::string& message, Player* preferredReactor) {
  if (emojiSequenceRunning && !allowMultipleAtATime && senderIndex != kPersonSeat) return false;
  auto& sender = dynamic_cast<IPlayerChat&>(*playerPool.GetPlayers().at(senderIndex));
  // Set only after the seat lookup and the cast, either of which can throw and would otherwise
  // leave the flag set.
  emojiSequenceRunning = true;
  sender.ShowChatMessageInUI(message, Guard([=, this] { GetPlayersReaction(senderIndex, message, preferredReactor); }));
  return true;
}

void ChatManager::GetPlayersReaction(int senderIndex, const std::string& initialMessage, Player* preferredReactor) {
  const bool ignored = senderIndex != kPersonSeat && GetRandom().Chance(reactionChance);
  Player* seat = ignored ? nullptr : ChooseReactor(senderIndex, preferredReactor);
  if (!seat) {
    // With no answer to wait for, the sequence ends here; otherwise the reactor's message ends it.
    emojiSequenceRunning = false;
    return;
  }
  auto& reactor = dynamic_cast<IPlayerChat&>(*seat);
  reactor.ShowChatMessageInUI(reactor.GetReaction(initialMessage), Guard([this] { emojiSequenceRunning = false; }));
}

Player* ChatManager::ChooseReactor(int senderIndex, Player* preferredReactor) const {
  Players candidates;
  for (Player* seat : playerPool.GetPlayers()) {
    if (seat->playerType != PlayerType::AI || seat->indexInPlayerPool == senderIndex) continue;
    // The preferred player is subject to the same filter. If seat 2 sends and is also preferred,
    // the pick is random among the other computer players.
    if (seat == preferredReactor) return seat;
    candidates.push_back(seat);
  }
  return candidates.empty() ? nullptr : GetRandom().Pick(candidates);
}

}  // namespace orlimar
