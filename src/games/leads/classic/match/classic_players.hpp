#pragma once

#include "games/leads/classic/classic_table.hpp"
#include "kit/match/player.hpp"

namespace orlimar::leads {

// A seat of a classic table. In each lead it plays the front of its hand.
class ClassicPlayer : public Player {
 public:
  ClassicPlayer(Node& node, ClassicTable table) : Player(node), table(std::move(table)) {}

  // What it has yet to play, in slot order.
  Cards myCards;

 private:
  void OnCardsSet() override;
  void GetPlayingCards(const std::vector<RoundData>& previousRoundsData, const RoundData& currentRoundData,
                       CardsCallback cardsPlayed) override;
  void OnCardsPlayed(const Cards& playedCards, Callback finishCallback) override;
  Cards TakeGroup(int lead);

  const ClassicTable table;
};

class ClassicPlayerPool : public PlayerPool {
 public:
  ClassicPlayerPool(Node& node, ClassicTable table) : PlayerPool(node), table(std::move(table)) {}

  void InitAllPlayers() override;

 private:
  const ClassicTable table;
};

// For a seat that a ClassicPlayerPool has made.
inline Cards& HandOf(Player* seat) { return static_cast<ClassicPlayer*>(seat)->myCards; }

using HazariPlayer = ClassicPlayer;
using HazariAIPlayer = ClassicPlayer;
using HazariClientPlayer = ClassicPlayer;
using NineCardPlayer = ClassicPlayer;
using HazariPlayerPool = ClassicPlayerPool;
using NineCardPlayerPool = ClassicPlayerPool;

}  // namespace orlimar::leads
