/*
 * Keeps the lobby's picture of the account up to date: it reads the currencies, profile, frame and
 * spin time from the backend, notes them in the session or the preferences and passes them on to
 * widgets and signals. Start shows what the session already knows and begins the currency read,
 * and the login events subscribed to in OnEnable set off a full ReadAccount. Update watches the
 * connection and starts the replay of coins and experience. The widgets draw on the session, so
 * the session has to be written before they are refreshed.
 */
#include "lobby/hub/backend_hub.hpp"

#include "account/coins/coin_bridge.hpp"
#include "account/coins/coin_system.hpp"
#include "account/coins/virtual_currency.hpp"
#include "account/invitations/invitation_receiver.hpp"
#include "account/login/authentication.hpp"
#include "account/login/social_login.hpp"
#include "account/profile/faces.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "account/xp/xp_system.hpp"
#include "base/text.hpp"
#include "platform/device/preferences.hpp"
#include "platform/pictures/show_picture.hpp"
#include "rules/balance_repair.hpp"
#include "services/game_constants.hpp"
#include "services/language/language_selection.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr double kCurrencyRetrySeconds = 3;
constexpr std::size_t kHeaderNameLength = 12;

PlayfabConstants& Session() { return *PlayfabConstants::Instance(); }
PlayfabPlayerProfile& Profile() { return *PlayfabPlayerProfile::Instance(); }

}  // namespace

// The handlers go on the moved-to member, since the parameter has been emptied by then. The two
// test buttons may be null.
PlayFabScript::PlayFabScript(Node& node, OwnWidgets own) : Singleton(node), widgets(std::move(own)) {
  widgets.playerProfileUpdateDoneButton.OnClick(*this, [this] { SendTypedName(); });
  widgets.editPlayerNameText.submitted.Connect(*this, [this](const std::string&) { SendTypedName(); });
  if (widgets.WinButton123) widgets.WinButton123->OnClick(*this, [] { Profile().SetPlayerGameCount(true); });
  if (widgets.lossButton123) widgets.lossButton123->OnClick(*this, [] { Profile().SetPlayerGameCount(false); });
}

// OnDisable clears this list, so enabling the component again subscribes afresh and an event is
// not handled twice.
void PlayFabScript::OnEnable() {
  auto& login = *HazariPlayfabAuthentication::Instance();
  subscriptions.push_back(FacebookLogInByButton::Instance()->OnLogInWithFaceBookEvent.Subscribe([this] {
    OnFaceBookLogInUpdate();
    ReadAccount();
  }));
  subscriptions.push_back(login.OnLogInWithCustomIdEvent.Subscribe([this] {
    // A player whose sign-in was refused may be a guest again, with nothing of that account's profile.
    ShowPlayer();
    ReadAccount();
  }));
  // A failed login reads nothing new, so the last known name and picture are shown again.
  subscriptions.push_back(login.OnLogInFailedEvent.Subscribe([this] { PlayerProfileUpdate(); }));
  subscriptions.push_back(Profile().OnSetPlayerName.Subscribe([this](auto name) { UpdatePlayerNameInUI(name); }));
  subscriptions.push_back(Profile().OnSetAvatarURL.Subscribe([this] { UpdatePlayerAvatarInUI(); }));
}

void PlayFabScript::Start() {
  PlayfabConstants& session = Session();
  session.PlayerCurrentActivityState = activity::kLobby;
  // The session may still hold what an earlier table left there, so the group is emptied and the
  // mode goes back to random matchmaking before a door is used.
  session.MyGroupMemberList.clear();
  session.FourDigitRandomNumber.clear();
  session.IsRandomMatchMaking = true;
  session.IsPrivateTable = false;
  GameInvitationReceiver::Instance()->CheckForInvitation = true;
  // What a table earned while the link was down is replayed on this visit, experience as well as coins.
  XP_System::Instance()->offlineXPDataSendToTheServer = true;

  // This may run before the login is through, because it retries by itself. The profile, frame and
  // spin time have no such retry and wait for a login event.
  VirtualCurrancyUpdate();
  ShowPlayer();
}

void PlayFabScript::ShowPlayer() {
  PlayerProfileUpdate();
  OfferSignInToGuest();
  ShowOwnFrame();
}

// Does nothing while logged out, so the replay flags stay raised until there is an account to
// replay to.
void PlayFabScript::Update() {
  const auto& client = Use<BackendClient>();
  if (!client.IsLoggedIn()) return;
  if (!client.IsOnline()) {
    // Experience replays by itself when the link comes back.
    offlineCoinDataSendToTheServer = true;
    return;
  }
  // The exchange reads and lowers the flag in one step, so the replay starts once for each return
  // of the link and not on every frame. The flag begins raised, so the first update that finds the
  // player logged in and online replays too.
  if (std::exchange(offlineCoinDataSendToTheServer, false)) CoinSystemUtilities::Instance()->CheckForSavedCoinData();
  XP_System& experience = *XP_System::Instance();
  if (std::exchange(experience.offlineXPDataSendToTheServer, false)) experience.CheckOfflineXP();
}

void PlayFabScript::ReadAccount() {
  GetPlayerProfileInfo();
  VirtualCurrancyUpdate();
  UpdateFrame();
  GetSpinTime();
}

void PlayFabScript::VirtualCurrancyUpdate() {
  // A login event can call this while a retry is still waiting. Without the stop, two chains of
  // retries would run side by side.
  currencyRetry.Stop();
  const auto again = Guard([this] { VirtualCurrancyUpdate(); });
  if (!IsLoggedInAndOnline(*this)) {
    currencyRetry = After(kCurrencyRetrySeconds, again);
    return;
  }
  // A failed read runs the whole method again, so if the link has dropped meanwhile, the check
  // above turns the next try into a wait of 3 seconds.
  PlayfabVirtualCurrency::Instance()->GetAllVirtualCurrency(
      Guard([this](const backend::Inventory& inventory) { CurrenciesRead(inventory); }), again);
}

// A currency missing from the inventory counts as 0. The signal goes out ahead of the repair,
// because the early return below would otherwise keep it from listeners whenever there is nothing
// to mend.
void PlayFabScript::CurrenciesRead(const backend::Inventory& inventory) {
  const auto balanceOf = [&](const char* code) { return BalanceOf(inventory, code).value_or(0); };
  OnVirtualCurrencyUpdate.Raise(balanceOf(backend::kMatchesPlayed), balanceOf(backend::kMatchesWon));

  // Additions that still wait for their replay may cover the debt.
  const int repair = BalanceRepair(balanceOf(backend::kCoins));
  if (repair == 0 || Use<Preferences>().HasKey(CoinSystemUtilities::COIN_DATA_ADD_OFFLINE)) return;
  CoinSystem::Instance()->AddCoins(repair, true);
  balanceRepaired.Raise();
}

void PlayFabScript::GetPlayerProfileInfo() {
  Profile().GetPlayerProfile(Guard([this](const backend::Profile& profile) { PlayerProfileSetInUi(profile); }),
                             Guard([this] { PlayerProfileUpdate(); }));
}

// Without an avatar number the index falls back to 0 and the country in the session is left alone.
// A missing display name empties the session's name, but the labels keep their text, since
// UpdatePlayerNameInUI returns early on an empty one.
void PlayFabScript::PlayerProfileSetInUi(const backend::Profile& profile) {
  Session().SetPlayerName(profile.displayName.value_or(""));
  const std::optional<int> avatar = AvatarNumberOf(profile);
  Session().SetPlayerAvatarIndex(avatar.value_or(0));
  if (avatar) Session().SetPlayerCountryCode(CountryOf(profile));
  Session().SetPlayerAvatarURL(profile.avatarUrl);
  PlayerProfileUpdate();
}

void PlayFabScript::PlayerProfileUpdate() {
  UpdatePlayerNameInUI();
  UpdatePlayerAvatarInUI();
}

void PlayFabScript::UpdatePlayerNameInUI(const std::optional<std::string>& name) {
  const std::string shown = name.value_or(Session().PlayerName());
  if (shown.empty()) return;
  // The header alone is cut, to 12 characters. The other labels, the input field and the session
  // get the whole name.
  widgets.smallPlayerName.SetText(FirstCharacters(shown, kHeaderNameLength));
  for (Label* label : widgets.fullNames) label->SetText(shown);
  widgets.editPlayerNameText.SetText(shown);
  Session().SetPlayerName(shown);
}

void PlayFabScript::UpdatePlayerAvatarInUI() {
  for (Image* picture : widgets.pictures) ShowOwnAvatar(*picture);
}

void PlayFabScript::UpdateImgInUI(const std::string& url, const Handle<Image>& img, bool isChached) {
  if (!url.empty() && img) ShowPicture(*img, url, {.cached = isChached});
}

// Serves both the done button and the field's own submit. The spaces round the name are trimmed,
// so "  Tiger " is passed on as "Tiger", and the placeholder shows the name held so far if the
// field is emptied.
void PlayFabScript::SendTypedName() {
  widgets.editPlayerNameText.placeholder.SetText(Session().PlayerName());
  Profile().SetPlayerName(std::string(Trim(widgets.editPlayerNameText.Text())));
}

void PlayFabScript::SelectAvatarButton(int index) {
  Profile().SetPlayerProfilePicIndexAndLogInActivity(index);
  UpdatePlayerAvatarInUI();
}

// The frame changes on screen without waiting for the server. User data is text, so index 3 is
// stored as "3" and UpdateFrame parses it back.
void PlayFabScript::SelectFrame(int index) {
  Session().SetFrameIndex(index);
  Profile().SetPlayerData({{kFrameKey, std::to_string(index)}});
  ShowOwnFrame();
}

void PlayFabScript::UpdateFrame() {
  ReadUserData(kFrameKey, [this](const std::string& index) {
    // Text that is not a number gives frame 0. If the account has no such key this is not called,
    // and the session's frame stays.
    Session().SetFrameIndex(ParseInt(index).value_or(0));
    ShowOwnFrame();
  });
}

void PlayFabScript::ShowOwnFrame() {
  for (Image* frame : widgets.frames) ShowFrame(*frame, Session().FrameIndex());
}

void PlayFabScript::SetSpinTime(const std::string& spinTime) {
  if (!Use<BackendClient>().IsLoggedIn()) return;
  Profile().SetPlayerData({{kSpinTimeKey, spinTime}}, [] { LogDebug("The spin time is stored"); });
}

void PlayFabScript::GetSpinTime() {
  ReadUserData(kSpinTimeKey, [this](const std::string& time) {
    // Stored before the signal is raised, so a listener that looks in the preferences finds the
    // new time.
    Use<Preferences>().SetString(GameConstants::WHEEL_TIMER, time);
    spinTimeRead.Raise();
  });
}

void PlayFabScript::ReadUserData(const std::string& key, OnResult<std::string> onPresent) {
  // The answer may come after this method has returned, so the closure keeps its own copy of the
  // key and takes over the callback. A missing key is passed over in silence and leaves the
  // caller's values as they were.
  Profile().GetPlayerData({key}, Guard([key, onPresent = std::move(onPresent)](const backend::TextMap& data) {
                            if (data.contains(key)) onPresent(data.at(key));
                          }));
}

void PlayFabScript::ShowFbLoginPanel() {
  if (Use<BackendClient>().IsOnline()) return LanguageSelectionScript::Instance()->ShowLoginPanel();
  ShowToast(Caption("No Internet Connection", "ইন্টারনেট সংযোগ নেই").Text());
}

void PlayFabScript::OfferSignInToGuest() {
  for (Node* offer : widgets.forGuests) offer->SetActive(Session().IsGuest());
}

// Hides the offers without asking the session whether the player is a guest. If the player ends up
// as a guest after all, ShowPlayer brings them back through OfferSignInToGuest.
void PlayFabScript::OnFaceBookLogInUpdate() {
  for (Node* offer : widgets.forGuests) offer->SetActive(false);
}

}  // namespace orlimar
