#pragma once

#include "games/leads/online/seat/seat_profile.hpp"

namespace orlimar::leads {

// A tap on a seat's picture: the info panel, with one like and one friend request for as long as the table lasts.
class SeatSocial : public Component {
 public:
  SeatSocial(Node& node, bool isLocal, OnlinePlayerVisual& visual, SeatProfile& profile);

 private:
  void ShowPlayerInfoPanel();
  void GiveLikeToPlayer();
  void AddFriend();

  const bool isLocal;
  SeatView& seat;
  calls::PlayerInfoSync& statistics;
  bool liked = false;
  bool befriended = false;
};

}  // namespace orlimar::leads
