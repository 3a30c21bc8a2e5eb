#pragma once

#include "games/leads/online/online_table.hpp"
#include "games/leads/online/seat/player_visual.hpp"
#include "games/leads/online/seat/seat_description.hpp"

namespace orlimar::leads {

class SeatProfile;
class SeatVoice;

// One seat of an online table, a person's or the computer's. A deal goes SetDistributedCards, SendPlayerReady,
// ChangePlayerStateToReady, SyncFinalCards, and PlayHand for each lead. The seat's profile, voice and info panel are
// components beside it.
class OnlinePlayer : public Component {
 public:
  // Only in a room whose seats are frozen, and before RoomClient::StartTable.
  OnlinePlayer(Node& node, const OnlineTable& table, int seatNumber, int viewPosition);

  // Announces the seat if this device speaks for it, and joins the voice chat if there is anyone to talk to.
  void InitHazariPlayer();

  void SetDistributedCards(const Cards& cards);
  // The local seat sends its hand as it stands, once a deal. Any other only stops its timer.
  void SendPlayerReady();
  void ChangePlayerStateToReady();
  // Redraws the hand if the server played other cards, or the same in another order.
  void SyncFinalCards(const Cards& finalCardList);
  // Cards that the seat does not hold are skipped.
  void PlayHand(const Cards& cardsPlayed, int playerIndex);
  void SendSimulationFinished();

  void OnStartOfARound() { MyPlayerVisual.OnStartOfARound(); }
  void OnStartOfPlayCards() { MyPlayerVisual.OnStartOfPlayCards(); }
  void ShowState(bool ready) { MyPlayerVisual.ShowState(ready); }

  const SeatBinding binding;

 private:
  void ListenToControls();
  Routine StartPrepTimer();
  void StopPrepTimer();

  const bool isHazari;
  PlayerHand& playerHand;
  LeadHand& cardPool;
  OnlinePlayerVisual& MyPlayerVisual;
  SeatProfile& profile;
  SeatVoice& voice;
  Cards distributedCards;
  bool playerReady = false;
  RoutineHandle prepTimer;
};

using HazariPlayer = OnlinePlayer;
using NinecardPlayer = OnlinePlayer;

// What the seats share, to be added before them: the info panel, emotes, gifts and voice.
void AddSeatServices(const OnlineTable& table);

}  // namespace orlimar::leads
