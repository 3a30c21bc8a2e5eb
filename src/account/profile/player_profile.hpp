#pragma once

#include "account/connection.hpp"
#include "account/profile/avatar_code.hpp"
#include "engine/component.hpp"

namespace orlimar {

// The backend's calls about the player. A failure is silent, but for the callback given. While nobody is logged in,
// nothing is sent and no callback runs.
class PlayfabPlayerProfile : public Singleton<PlayfabPlayerProfile> {
 public:
  explicit PlayfabPlayerProfile(Node& node) : Singleton(node) {}

  // These two are sent only while logged in and online, and reach the session once the backend has accepted them.
  void SetPlayerName(const std::string& name);
  void SetAvatarURL(const std::string& url);
  // The choice of avatar holds on the device at once, whatever the backend says.
  void SetPlayerProfilePicIndexAndLogInActivity(int index);
  // The profile carries no activity, so there is nothing to send.
  void SetLogInActivity() {}

  void SetPlayerGameCount(bool isWon);
  void SetPlayerLikeCount(const std::string& playfabID);
  void SetPlayerHandCount(int counter);
  void SetSpinTime();
  void UpdateStatistics(const std::string& statisticName, int value);

  void GetPlayerData(std::vector<std::string> keys, OnResult<backend::TextMap> onResult, Action onError = {});
  void GetPlayerReadOnlyData(std::vector<std::string> keys, OnResult<backend::TextMap> onResult, Action onError = {});
  void SetPlayerData(backend::TextMap data, Action onSuccess = {}, Action onError = {});
  // The player's own without an id.
  void GetPlayerProfile(OnResult<backend::Profile> onResult, Action onFailed = {},
                        std::optional<std::string> playfabId = std::nullopt);

  // The friend is in the session once the list has been read again.
  void AddFriend(const std::string& playfabID, Action onAdded = {});
  bool IsFriend(const std::string& playfabID) const;
  void GetFriend(OnResult<std::vector<backend::Profile>> onResult, Action onError = {});

  static std::vector<std::string> StringSplitter(std::string_view text) { return SplitAvatarCode(text); }
  static void OnGetTimeSuccess(backend::UnixTime time);

  Signal<const std::string&> OnSetPlayerName;
  Signal<> OnSetAvatarURL;

 private:
  bool IsLoggedIn() const { return Use<BackendClient>().IsLoggedIn(); }
};

}  // namespace orlimar
