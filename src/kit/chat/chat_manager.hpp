#pragma once

#include "kit/match/player.hpp"

namespace orlimar {

// A seat that can show chat.
class IPlayerChat {
 public:
  virtual ~IPlayerChat() = default;

  // What this seat answers to another's message.
  virtual std::string GetReaction(const std::string& initialMessage) = 0;
  virtual void ShowChatMessageInUI(const std::string& messageToShow, std::function<void()> callback) = 0;
};

// Shows a seat's message and lets one computer player answer it. Every seat has to be an IPlayerChat.
class ChatManager : public Singleton<ChatManager> {
 public:
  ChatManager(Node& node, const PlayerPool& playerPool) : Singleton(node), playerPool(playerPool) {}

  // False if a computer player would interrupt a running exchange; the person, at seat 0, always may.
  bool TrytoBroadcastMessage(int senderIndex, const std::string& message, Player* preferredReactor = nullptr);

  bool allowMultipleAtATime = false;
  // The chance that a computer player's message gets no answer. The person's always gets one.
  float reactionChance = 0.5f;

 private:
  void GetPlayersReaction(int senderIndex, const std::string& initialMessage, Player* preferredReactor);
  Player* ChooseReactor(int senderIndex, Player* preferredReactor) const;

  const PlayerPool& playerPool;
  bool emojiSequenceRunning = false;
};

// Marks the node of a table's chat; it does nothing.
class ChatUI : public Component {
 public:
  using Component::Component;
};

}  // namespace orlimar
