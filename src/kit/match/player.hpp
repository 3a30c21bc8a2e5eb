#pragma once

#include <functional>
#include <vector>

#include "kit/cards/card_pool.hpp"
#include "kit/match/records.hpp"

namespace orlimar {

// The CLIENT is the person at this device.
enum class PlayerType { AI = 0, CLIENT = 1 };

// A seat: it is dealt cards and, when asked, chooses the ones to play.
class Player : public Component {
 public:
  using Callback = std::function<void()>;
  using CardsCallback = std::function<void(Cards)>;

  using Component::Component;

  void SetCards(Cards cards);
  const Cards& GetCards() const { return distributedCards; }
  // Has the seat choose its cards and show them being played, then reports them.
  void PlayCards(const std::vector<RoundData>& previousRoundsData, const RoundData& currentRoundData,
                 CardsCallback onHandCompleteCallback);

  // The pool sets these three after the seat's constructor has run.
  int indexInPlayerPool = 0;
  PlayerType playerType = PlayerType::AI;
  Handle<CardPool> cardPool;
  Cards distributedCards;

 protected:
  // An override animates first and calls `finishCallback` after.
  virtual void OnCardsPlayed(const Cards& /*playedCards*/, Callback finishCallback) { finishCallback(); }
  virtual void OnCardsSet() = 0;
  // Calls `cardsPlayed` exactly once, now or later.
  virtual void GetPlayingCards(const std::vector<RoundData>& previousRoundsData, const RoundData& currentRoundData,
                               CardsCallback cardsPlayed) = 0;
};

// A table's seats in seat order. They last as long as the table's scene.
using Players = std::vector<Player*>;

// Creates a table's seats.
class PlayerPool : public Component {
 public:
  using Component::Component;

  virtual void InitAllPlayers() = 0;
  const Players& GetPlayers() const { return players; }

 protected:
  // Seat's constructor takes its node, then `args`.
  template <std::derived_from<Player> Seat, typename... Args>
  Seat& AddPlayer(PlayerType playerType, Handle<CardPool> cardPool, Args&&... args) {
    Node& seatNode = node.AddChild("Player " + std::to_string(players.size()));
    Seat& seat = seatNode.AddComponent<Seat>(std::forward<Args>(args)...);
    Enrol(seat, playerType, std::move(cardPool));
    return seat;
  }

  Players players;

 private:
  void Enrol(Player& seat, PlayerType playerType, Handle<CardPool> cardPool);
};

}  // namespace orlimar
