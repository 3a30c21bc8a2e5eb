/*
 * Sets up the controller's stored profile and carries experience and coin changes to the backend.
 * Changes that fail are handed on to be kept for later: experience goes to the experience system,
 * coins to the coin utilities. After a coin change succeeds, the whole inventory is read again
 * instead of adjusting the balance by hand. The picture and message helpers at the end stand apart
 * from this.
 */
#include "account/legacy/controller.hpp"

#include "account/coins/coin_bridge.hpp"
#include "account/coins/coin_system.hpp"
#include "account/coins/virtual_currency.hpp"
#include "account/session.hpp"
#include "account/xp/xp_system.hpp"
#include "base/crypto.hpp"
#include "engine/render/encode.hpp"
#include "engine/ui/widgets.hpp"
#include "platform/device/preferences.hpp"
#include "platform/pictures/pictures.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

void TellOfNoInternet() { ShowToast("No internet", "NOINTERNET"); }

}  // namespace

// Name, picture address and picture index come from the device's preferences. A guest name drawn
// for want of a stored one is not saved here. The message label starts hidden and is sorted on the
// toast layer.
PlayfabController::PlayfabController(Node& node)
    : Singleton(node),
      PlayerName(Use<Preferences>().GetString(PLAYER_NAME, DrawGuestName(GetRandom()))),
      pictureUrl(Use<Preferences>().GetString(PROFILE_PIC_URL)),
      profilePicIndex(Use<Preferences>().GetInt(PROFILE_PIC_INDEX)),
      messageLabel(Hidden(AddLabel(node, "screen_message", Filling(), theme::kBody.Sized(40)))) {
  messageLabel.SetSortingOrder(layer::kToast);
}

void PlayfabController::Add_XP(int amount, Action action) {
  CallBackend(*this, backend::AddCurrencyAmount{std::to_string(amount)}, WithoutResult(std::move(action)),
              [amount] { XP_System::Instance()->OfflineXPSave(amount); });
}

void PlayfabController::Add_XP_Offline(int amount, const std::string& changeId, OnOutcome<backend::Done> done) {
  Use<BackendClient>().Replay(changeId, backend::AddCurrencyAmount{std::to_string(amount)},
                              Guard([done = std::move(done)](const Outcome<backend::Done>& outcome) {
                                // Marks the pending sum as due again before the caller hears of
                                // the failure, so that its callback already sees the flag.
                                if (!outcome) XP_System::Instance()->offlineXPDataSendToTheServer = true;
                                done(outcome);
                              }));
}

void PlayfabController::GetAllVirtualCurrency(Action onSuccess) {
  CallBackend(*this, backend::GetInventory{}, [onSuccess](const backend::Inventory& inventory) {
    // An inventory without a coin entry leaves the balance alone, but the signal is still raised.
    // The order matters: the balance is set first, then listeners are told, then the caller. A
    // failed request runs none of the three.
    if (const auto coins = BalanceOf(inventory, backend::kCoins)) CoinSystem::Instance()->SetBalance(*coins);
    PlayfabVirtualCurrency::Instance()->balanceRead.Raise();
    if (onSuccess) onSuccess();
  });
}

void PlayfabController::AddCoinInServer(const std::string& amountIndex) {
  // Holds its own copy of the piece code, because the failure callback can run after this method
  // has returned. The same step serves both for being offline and for a refused request.
  const auto record = [amountIndex] { CoinSystemUtilities::Instance()->OnAddCoinFailed(amountIndex); };
  if (!IsLoggedInAndOnline(*this)) return record();
  const auto added = [this](backend::Done) {
    if (PlayfabConstants::Instance()->IsGuest()) ShowToast("Sign in to keep your coins", "LOGINFACEBOOK");
    GetAllVirtualCurrency();
  };
  CallBackend(*this, backend::AddOfflineCoinInServer{amountIndex}, added, [record] {
    TellOfNoInternet();
    record();
  });
}

void PlayfabController::DeductCoinInServer(const std::string& amountIndex) {
  const auto record = [amountIndex] { CoinSystemUtilities::Instance()->OnDeductCoinFailed(amountIndex); };
  // Without a login and a connection no request is made, and the deduction is recorded at once.
  if (!IsLoggedInAndOnline(*this)) return record();
  const auto deducted = [this](backend::Done) { GetAllVirtualCurrency(); };
  CallBackend(*this, backend::DeductCoinInServer{amountIndex}, deducted, [record] {
    record();
    TellOfNoInternet();
  });
}

void PlayfabController::SubstractCurrency(const std::string& code, int amount) {
  // No callback is passed, so the caller learns nothing of the outcome and the balance is not read
  // again.
  CallBackend(*this, backend::SubstractCurrencyAmount{std::to_string(amount), code});
}

void PlayfabController::TextureToString(const Bitmap& texture) { playerProfilePic = ToBase64(EncodePng(texture)); }

Sprite PlayfabController::StringToTexture(const std::string& text) {
  return Pictures::Decode(FromBase64(text).value_or(""));
}

void PlayfabController::SetMessage(const std::string& message, bool error) {
  error ? LogError("{}", message) : LogDebug("{}", message);
  messageLabel.SetText(message);
  // An empty message hides the label, which is how a shown message is taken down.
  messageLabel.SetActive(!message.empty());
}

}  // namespace orlimar
