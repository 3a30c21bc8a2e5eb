#pragma once

#include "lobby/doors/game_doors.hpp"
#include "lobby/lobby_view.hpp"
#include "lobby/rewards/reward_panel.hpp"
#include "lobby/rewards/spin_wheel_system.hpp"

namespace orlimar {

class VoicePermissionPanel;

// The lobby's front: it makes the doors and the rewards, and joins them to the account and to the back key.
class LobbyUIManager : public Singleton<LobbyUIManager> {
 public:
  LobbyUIManager(Node& root, const LobbyView& view);

  void CoinTextUpdateFromServer() { coins.SetCoinText(); }
  // Opens the online doors, once the server's balance has been read.
  void SetCoinAndProfileSync(bool state);
  bool GetCoinAndProfileSync() const { return doors.coinAndProfileSync; }
  // Only until a signed-in profile has been synchronised in this run.
  void ProfileSyncAnimStart();
  // Flies what was won since the last online door into the balance, and sets XpShouldWait to whether there was any.
  void PlayerTotalWinningAmount();
  void ShareButtonOnClick();

  const LobbyView view;
  CoinDisplay& coins;
  GameDoors& doors;
  SpinWheelSystem& wheel;
  RewardPanel& rewardPanel;
  bool XpShouldWait = true;

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void ListenToAccount();
  void ProfileSyncAnimEnd();
  void ListenToLinks();
  void OnBackKey();
  void AskToExit() const;
  Routine Share();

  VoicePermissionPanel& voicePermission;
  RoutineHandle sharing;
  bool rewardCollected = false;
};

}  // namespace orlimar
