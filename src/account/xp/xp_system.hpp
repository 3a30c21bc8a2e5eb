#pragma once

#include <memory>

#include "account/xp/levels.hpp"
#include "base/signal.hpp"
#include "engine/component.hpp"

namespace orlimar {

class XpRecord;

// The player's experience. A gain is stored on the device and reaches the server at once or by a later replay; when
// the currencies are read, the server's value wins.
class XP_System : public Singleton<XP_System> {
 public:
  static constexpr const char* XP_COIN_SAVE = "XP_POINT";
  static constexpr const char* XP_COIN_SAVE_OFFLINE = "XP_POINT_OFFLINE";

  explicit XP_System(Node& node, Levels levels = Levels::Standard());
  ~XP_System() override;

  // Raises no signal: the lobby shows the gain when it next opens.
  void Add_XP(int amount);
  bool IsFirstMatch() const { return XP_Point <= 0; }
  // Online and logged in.
  bool CheckNetwrokConnectionOfPlay() const;

  int GetLevelXpPoint(int index) const { return XpPointsForLevel.thresholds.at(index); }
  int GetXpArrayLenght() const { return static_cast<int>(XpPointsForLevel.thresholds.size()); }

  void OfflineXPSave(int amount);
  // Replays the pending sum. It is safe to call at any time, and is called whenever the link comes back.
  void CheckOfflineXP();

  // Brings the lower of the device's and the server's experience up to the other.
  void XP_Equalization();
  void CheckXPUpdate();
  void Reset_XP();
  // Writes XP_Point to the device.
  void Save();

  int XP_Point = 0;
  const Levels XpPointsForLevel;
  // A replay is due. Each lobby sets it when it opens, and clears it when it starts one.
  bool offlineXPDataSendToTheServer = true;
  // The experience may have changed.
  Signal<> OnXPUpdateAction;

 private:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.clear(); }
  void Equalize(int serverXp);

  std::unique_ptr<XpRecord> pending;
  std::vector<Subscription> subscriptions;
  bool linked = false;
};

}  // namespace orlimar
