#pragma once

#include "account/session.hpp"
#include "engine/ui/button.hpp"
#include "protocol/presence.hpp"

namespace orlimar {

// The look that every kind of friend's row has.
class FriendRow : public Plate {
 public:
  static constexpr Vec2 kSize{426, 84};

  FriendRow(Node& parent, std::string name);

  std::string PlayfabID;
  Image& PlayerAvatar;
  Plate& ActivityIcon;
  Label& PlayerName;
  Label& PlayerActivityStatus;
  Image& PlayerCountryFlag;
  Label& CoinAmountText;
  Button& ChallengeButton;
};

// A friend with their presence, who can be challenged unless they are at an online table.
class OnlineFriendMock : public FriendRow {
 public:
  using FriendRow::FriendRow;

  void InitializePlayerInfoInUI(const PlayfabFnd& record);
  // An unknown status changes nothing.
  void SetOnlineStatus(StatusType status);
  void CoinTextHandler(int totalCoin);
};

// A row for its maker to fill. It goes when the hub reloads the friends.
class OnlineFriendGameObject : public FriendRow {
 public:
  OnlineFriendGameObject(Node& parent, std::string name);
  void AutoDestroy() { Destroy(); }
};

}  // namespace orlimar
