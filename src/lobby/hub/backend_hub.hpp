#pragma once

#include "account/connection.hpp"
#include "account/profile/avatar_code.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_input.hpp"

namespace orlimar {

// The widgets all over the lobby that show the player.
struct OwnWidgets {
  Label& smallPlayerName;
  std::vector<Label*> fullNames;
  std::vector<Image*> pictures;
  std::vector<Image*> frames;
  TextInput& editPlayerNameText;
  Button& playerProfileUpdateDoneButton;
  // The offers to sign in.
  std::vector<Node*> forGuests;
  // For a test build: they count a won and a lost match.
  Handle<Button> WinButton123, lossButton123;
};

// Where the lobby meets the backend. It reads the currencies and the profile, starts the replay of what was won
// offline, and keeps the player's name, picture and frame up to date on screen.
class PlayFabScript : public Singleton<PlayFabScript> {
 public:
  static constexpr char kFrameKey[] = "FrameIndex";
  static constexpr char kSpinTimeKey[] = "LAST_WHEEL_SPIN_TIME";

  PlayFabScript(Node& node, OwnWidgets widgets);

  // Tries until it has an answer.
  void VirtualCurrancyUpdate();

  void GetPlayerProfileInfo();
  void PlayerProfileSetInUi(const backend::Profile& profile);
  // Shows the name and picture as last known.
  void PlayerProfileUpdate();
  // Without a name it shows the session's.
  void UpdatePlayerNameInUI(const std::optional<std::string>& name = std::nullopt);
  void UpdatePlayerAvatarInUI();
  void SelectAvatarButton(int index);
  void SelectFrame(int index);
  void UpdateFrame();

  // The wheel's wait follows the account from device to device.
  void SetSpinTime(const std::string& spinTime);
  void GetSpinTime();

  void ShowFbLoginPanel();
  void OnFaceBookLogInUpdate();

  static void UpdateImgInUI(const std::string& url, const Handle<Image>& img, bool isChached);
  static Routine WaitGetPlayerProfile(float waitTime) { co_await Seconds(waitTime); }
  static std::vector<std::string> StringSplitter(std::string_view text) { return SplitAvatarCode(text); }

  // The matches played and won, after every read of the currencies.
  Signal<int, int> OnVirtualCurrencyUpdate;
  // A balance below 0 has been mended.
  Signal<> balanceRepaired;
  // The account's last spin is in the preferences.
  Signal<> spinTimeRead;
  // Raise these to clear the rows of the leaderboards, and those of the friends.
  Signal<> OnLeaderboardReload;
  Signal<> OnFriendReload;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.clear(); }
  void Start() override;
  void Update() override;

  // The name, picture and frame as the session knows them, and the offers to sign in if that is a guest.
  void ShowPlayer();
  void ReadAccount();
  void CurrenciesRead(const backend::Inventory& inventory);
  void ReadUserData(const std::string& key, OnResult<std::string> onPresent);
  void ShowOwnFrame();
  void OfferSignInToGuest();
  void SendTypedName();

  OwnWidgets widgets;
  std::vector<Subscription> subscriptions;
  RoutineHandle currencyRetry;
  bool offlineCoinDataSendToTheServer = true;
};

}  // namespace orlimar
