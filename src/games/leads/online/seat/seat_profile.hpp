#pragma once

#include <optional>

#include "games/leads/online/seat/player_visual.hpp"
#include "games/leads/online/seat/seat_description.hpp"
#include "platform/rooms/room_client.hpp"

namespace orlimar::leads {

// Statistics that make a computer player pass for a regular.
calls::PlayerInfoSync MadeUpBotInfo(const SeatDescription& description, Random& random);

// A seat's name, picture, flag, frame and statistics. A person announces their own; the master announces those of the
// computer seats, and a robot for whoever leaves. Every client, the sender too, shows what is announced.
class SeatProfile : public Component {
 public:
  SeatProfile(Node& node, SeatBinding binding, OnlinePlayerVisual& visual);

  // Both do nothing unless this device speaks for the seat. The profile goes out again at every deal.
  void AnnounceProfile();
  void AnnounceStatistics();

  // Zeros until they have been announced.
  calls::PlayerInfoSync statistics;

 private:
  bool SpeaksForComputer() const { return !binding.GlobalPlayerRef && rooms.IsMaster(); }
  void LoadPlayerProfile();
  void GetPlayerInfo();
  void LoadBotProfile();
  void GenerateBotProfile();
  int BotFlag(std::string_view announced);
  void GetBotInfo();
  void SendBotProfile(std::string name, std::string picture, int flag);
  void SendProfile(std::string name, std::string picture, int flag, int frameIndex);
  void OnPlayerLeftRoom(const RoomPlayer& player);
  void MakeUpForLastMaster();
  void PlayerProfileSync(const calls::PlayerProfileSync& call, const RoomPlayer& sender);

  RoomClient& rooms;
  const SeatBinding binding;
  OnlinePlayerVisual& visual;
  // The seat has been given a computer player's profile, by whichever master.
  bool hasBotProfile = false;
  bool hasStatistics = false;
  // The last flag shown here, so that a master re-announcing a computer seat, the first or a later one, keeps it.
  std::optional<int> shownFlag;
};

}  // namespace orlimar::leads
