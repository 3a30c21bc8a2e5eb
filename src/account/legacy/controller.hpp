#pragma once

#include "account/connection.hpp"
#include "engine/ui/graphic.hpp"
#include "protocol/backend/sign_in.hpp"

namespace orlimar {

// The older all-in-one way to the backend, with a profile of its own. All experience reaches the server through it;
// for the rest the app uses the login, the sign-in and the profile service.
class PlayfabController : public Singleton<PlayfabController> {
 public:
  using OnBoard = OnResult<backend::Leaderboard>;

  static constexpr const char* PLAYER_NAME = "PlayerName";
  static constexpr const char* PROFILE_PIC_INDEX = "ProfilePicIndex";
  static constexpr const char* PROFILE_PIC_URL = "ProfilePicUrl";

  explicit PlayfabController(Node& node);

  // A gain that is refused joins the pending sum.
  void Add_XP(int amount, Action action = {});
  // Sends the pending sum. A refusal makes the replay due again.
  void Add_XP_Offline(int amount, const std::string& changeId, OnOutcome<backend::Done> done);

  // Links a sign-in to the present account, or failing that logs in to the account that has it.
  void FaceBookLogIn();
  void LogInWithFacebookID(const std::string& token, bool fromStart);
  void LogInWithCustomID();

  void GetAllVirtualCurrency(Action onSuccess = {});
  // Both take piece codes.
  void AddCoinInServer(const std::string& amountIndex);
  void DeductCoinInServer(const std::string& amountIndex);
  void SubstractCurrency(const std::string& code, int amount);

  void UpdateDisplayName(const std::string& name);
  void UpdateProfilePic(const std::string& url, Action action = {});
  void SavePlayerInfo();
  void GetPlayFabID();
  void GetPlayerProfile(OnResult<backend::Profile> action);
  void GetFirstTimeFBLogInReward(OnResult<backend::TextMap> action);
  // User data is private: another player's id gets an empty answer.
  void GetPlayerInfo(OnResult<backend::TextMap> action, const std::string& playfabID = {});

  void GetFriend(OnResult<std::vector<backend::Profile>> action, Action errorAction = {});
  void GetLeaderboard(int count, OnBoard action, Action onFailed = {});
  void GetPlayerRank(OnBoard action, Action errorAction = {});
  void GetFriendsLeaderboard(int count, OnBoard action, Action onFailed = {});

  // Keeps the picture in playerProfilePic, as the Base64 text of a PNG.
  void TextureToString(const Bitmap& texture);
  // Empty if the text holds no picture.
  static Sprite StringToTexture(const std::string& text);
  static Sprite Texture2DToSprite(Bitmap texture) { return {std::make_shared<const Bitmap>(std::move(texture))}; }
  // Logs the message and shows it over the whole screen.
  void SetMessage(const std::string& message, bool error = false);

  Signal<> OnLoggedInEvent;
  Signal<> OnLoggedInFailedEvent;
  Signal<> OnDataResetEvent;
  Signal<> UpdateUI;
  Signal<> OnFaceBookLogIn;

  std::string PlayerName, PlayFabID, playerID, pictureUrl, playerProfilePic;
  int profilePicIndex = 0;
  bool isLoggedIn = false;
  bool RetryLogin = false;

 private:
  void LinkAccount();
  void Linked();
  void LinkFailed();
  void LoggedInWithToken(const std::string& token, bool fromStart);
  void LoginFailed();
  void CheckTitleAccount();
  void PaySignUpBonus(bool fromGamePlay);
  // Ends a sign-in. Each of the two leads to the other, once a round.
  void After();
  void ReadSocialData();
  void TakeSocialData(const backend::SignInProfile& profile);
  void TakeProfile(const backend::Profile& profile);

  Label& messageLabel;
  std::string fb_token;
  bool firstTimeFBLoggedIn = false;
  bool showProfileUpdate = true;
  bool showFailedToLogin = true;
  struct {
    bool ended = false;
    bool socialDataRead = false;
  } round;
};

}  // namespace orlimar
