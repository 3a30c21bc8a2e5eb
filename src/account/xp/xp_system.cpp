/*
 * Holds the player's experience, stores it enciphered on the device and brings it into line with
 * the server. A gain counts locally at once, then goes to the server or, without a link, into the
 * pending record. That record is replayed when the link returns and before each comparison with
 * the server. Listeners redraw on OnXPUpdateAction.
 */
#include "account/xp/xp_system.hpp"

#include <utility>

#include "account/coins/coin_system.hpp"
#include "account/coins/virtual_currency.hpp"
#include "account/crypto_engine.hpp"
#include "account/legacy/controller.hpp"
#include "account/saturating.hpp"
#include "account/xp/xp_record.hpp"
#include "base/text.hpp"

namespace orlimar {

XP_System::XP_System(Node& node, Levels levels)
    : Singleton(node),
      XpPointsForLevel(std::move(levels)),
      pending(std::make_unique<XpRecord>(*this, XP_COIN_SAVE_OFFLINE)) {}

// Defined here, where XpRecord is a complete type, as deleting `pending` requires.
XP_System::~XP_System() = default;

void XP_System::Add_XP(int amount) {
  XP_Point = SaturatingSum(XP_Point, amount);
  Save();
  if (IsLoggedInAndOnline(*this)) {
    PlayfabController::Instance()->Add_XP(amount);
  } else {
    OfflineXPSave(amount);
  }
}

bool XP_System::CheckNetwrokConnectionOfPlay() const { return IsLoggedInAndOnline(*this); }

void XP_System::OfflineXPSave(int amount) { pending->Add(amount); }

void XP_System::CheckOfflineXP() { pending->Replay(); }

void XP_System::XP_Equalization() {
  auto& client = Use<BackendClient>();
  if (client.IsLoggedIn()) {
    // The pending sum goes first, or the difference would hold it a second time.
    CheckOfflineXP();
    client.Call(backend::GetInventory{}, Guard([this](const Outcome<backend::Inventory>& inventory) {
                  if (!inventory)
                    return LogError("unable to gets xp data from server !!! {}", inventory.Error().message);
                  // The same answer holds the coin balance, so the wallet is set from it too.
                  if (const auto coins = BalanceOf(*inventory, backend::kCoins))
                    CoinSystem::Instance()->SetBalance(*coins);
                  if (const auto serverXp = BalanceOf(*inventory, backend::kExperience)) Equalize(*serverXp);
                  OnXPUpdateAction.Raise();
                }));
  }
  // Raised without waiting for the server, so the local value shows at once, also when nobody is
  // logged in. A successful answer raises it again.
  OnXPUpdateAction.Raise();
}

void XP_System::Equalize(int serverXp) {
  // The higher total wins. With 120 here and 100 on the server, 20 are sent; with 150 on the
  // server, the local value becomes 150 and is stored.
  if (serverXp < XP_Point) return PlayfabController::Instance()->Add_XP(Saturated(std::int64_t{XP_Point} - serverXp));
  XP_Point = serverXp;
  Save();
}

void XP_System::CheckXPUpdate() {
  OnXPUpdateAction.Raise();
  XP_Equalization();
}

void XP_System::Reset_XP() { XP_Point = 0; }

void XP_System::Save() { EncipheredStore(*this).Write(XP_COIN_SAVE, std::to_string(XP_Point)); }

void XP_System::Start() {
  try {
    // A missing or non-numeric value counts as 0. If deciphering fails, XP_Point keeps its value
    // and no redraw is raised.
    XP_Point = ParseInt(EncipheredStore(*this).Read(XP_COIN_SAVE).value_or("")).value_or(0);
    OnXPUpdateAction.Raise();
  } catch (const CipherError& error) {
    LogWarning("The stored experience cannot be read: {}", error.what());
  }
}

// What was earned while the link was down goes as soon as it is back, at a table as in the lobby.
void XP_System::Update() {
  const bool wasLinked = std::exchange(linked, IsLoggedInAndOnline(*this));
  // Only the change from down to up replays the record, not every frame with a link.
  if (linked && !wasLinked) CheckOfflineXP();
}

void XP_System::OnEnable() {
  PlayfabController& controller = *PlayfabController::Instance();
  subscriptions.push_back(controller.OnLoggedInEvent.Subscribe([this] { CheckXPUpdate(); }));
  // A failed login takes the same path, so the display still gets its redraw from the local value.
  subscriptions.push_back(controller.OnLoggedInFailedEvent.Subscribe([this] { CheckXPUpdate(); }));
  subscriptions.push_back(controller.OnDataResetEvent.Subscribe([this] { Reset_XP(); }));
}

}  // namespace orlimar
