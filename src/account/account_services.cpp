/*
 * Builds one "account" node under the given scene and puts the long-lived account components on
 * it: wallet and currencies first, then profile and shop, then login, then invitations. The
 * components shown here mostly find one another later through their Instance() accessors; the
 * invitation pop-up is handed to its receiver directly.
 */
#include "account/account_services.hpp"

#include "account/coins/coin_bridge.hpp"
#include "account/coins/coin_system.hpp"
#include "account/coins/virtual_currency.hpp"
#include "account/invitations/invitation_pop_up.hpp"
#include "account/invitations/invitation_receiver.hpp"
#include "account/legacy/controller.hpp"
#include "account/login/authentication.hpp"
#include "account/login/sign_in_dialog.hpp"
#include "account/login/social_login.hpp"
#include "account/profile/country_flags.hpp"
#include "account/profile/leaderboard.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "account/shop/shop_stock.hpp"
#include "account/xp/xp_system.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar {

void AddAccountServices(Node& utilityScene) {
  Node& account = AddGroup(utilityScene, "account");
  // CoinSystemUtilities dereferences CoinSystem::Instance() in its OnEnable to subscribe to the
  // wallet, so the wallet has to exist by the time that component is enabled.
  account.AddComponent<CoinSystem>();
  account.AddComponent<PlayfabVirtualCurrency>();
  account.AddComponent<CoinSystemUtilities>();
  account.AddComponent<PlayfabCurrencyHandler>();
  account.AddComponent<PlayfabController>();
  account.AddComponent<XP_System>();

  account.AddComponent<PlayfabConstants>();
  account.AddComponent<PlayfabPlayerProfile>();
  account.AddComponent<PlayfabLeaderboard>();
  account.AddComponent<HazariPlayersCountryFlag>();
  account.AddComponent<PlayersSpritesInfo>();
  AddShopServices(account);

  account.AddComponent<HazariPlayfabAuthentication>();
  account.AddComponent<FacebookLogInByButton>();
  account.AddComponent<SignInDialog>();

  // The inner call runs first because its result is an argument: the pop-up builds its dialog, and
  // the receiver then keeps a reference to it, so the pop-up must live as long as the receiver.
  account.AddComponent<GameInvitationReceiver>(account.AddComponent<GameInvitationUI>());
  account.AddComponent<PlayfabFriendsPlayReuest>();
}

}  // namespace orlimar
