#pragma once

#include "games/teen_patti/view/table_view.hpp"
#include "kit/chat/chat_manager.hpp"
#include "kit/match/call.hpp"
#include "kit/match/player.hpp"

namespace orlimar::teen_patti {

class TeenPattieUIManager;

// One seat, the person's or a computer player's.
class TeenPattiePlayer : public Player, public IPlayerCall, public IPlayerChat, public Bettor {
 public:
  TeenPattiePlayer(Node& node, TeenPattieUIManager& uiManager, const Place& place)
      : Player(node), uiManager(uiManager), place(place) {}

  HandRank Rank() const { return RankOf(distributedCards); }
  // Deals its card of that pass.
  void RevealingCard(int index) { StartRoutine(Reveal(index)); }

  int GetCall() const override { return call; }
  void SetCall(int value) override { call = value; }
  void BidCall(Callback onCallComplete) override;
  // The turn of a seat that is out, or has just run out of time.
  void PlayerPacked(const Callback& onCallComplete);

  std::string GetReaction(const std::string& message) override;
  void ShowChatMessageInUI(const std::string& message, Callback done) override;

 private:
  void OnCardsSet() override;
  void GetPlayingCards(const std::vector<RoundData>&, const RoundData&, CardsCallback) override;
  void SortCards();
  Routine Reveal(int index);

  TeenPattieUIManager& uiManager;
  const Place& place;
};

class TeenPattiePlayerPool : public PlayerPool {
 public:
  TeenPattiePlayerPool(Node& node, TeenPattieUIManager& uiManager) : PlayerPool(node), uiManager(uiManager) {}

  void InitAllPlayers() override;

 private:
  TeenPattieUIManager& uiManager;
};

// For the steps of the match skeleton that belong to games with leads and scores. Throws std::logic_error.
[[noreturn]] void NotImplemented(std::string_view step);

}  // namespace orlimar::teen_patti
