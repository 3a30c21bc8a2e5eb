/*
 * Carries the player's changes and questions to the backend, checking the login before anything is
 * sent. Name and address reach the session in PlayfabConstants only from the success callback,
 * while the avatar number is stored there first and sent afterwards. Match and hand counters are
 * raised through PlayfabVirtualCurrency. Calls whose outcome is merely logged go straight to
 * BackendClient, the others through CallBackend.
 */
#include "account/profile/player_profile.hpp"

#include <algorithm>

#include "account/coins/virtual_currency.hpp"
#include "account/login/authentication.hpp"
#include "account/session.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "platform/device/app_settings.hpp"

namespace orlimar {

void PlayfabPlayerProfile::SetPlayerName(const std::string& name) {
  if (name.empty() || !IsLoggedInAndOnline(*this)) return;
  // The name is cut before it is sent, and the same cut text goes to the backend, the session and
  // the listeners, so that all three agree.
  const std::string cut = FirstCharacters(name, backend::kLongestName);
  CallBackend(*this, backend::SetDisplayName{cut}, [this, cut](backend::Done) {
    // The session is updated before the signal is raised, so a listener that reads PlayerName
    // already finds the new one.
    PlayfabConstants::Instance()->SetPlayerName(cut);
    OnSetPlayerName.Raise(cut);
  });
}

void PlayfabPlayerProfile::SetAvatarURL(const std::string& url) {
  if (url.empty() || !IsLoggedInAndOnline(*this)) return;
  CallBackend(*this, backend::SetAvatarUrl{url}, [this, url](backend::Done) {
    PlayfabConstants::Instance()->SetPlayerAvatarURL(url);
    OnSetAvatarURL.Raise();
  });
}

void PlayfabPlayerProfile::SetPlayerProfilePicIndexAndLogInActivity(int index) {
  PlayfabConstants& session = *PlayfabConstants::Instance();
  // A number above kLastOldAvatar leaves the old field at the last choice that fitted. With 3
  // stored there, choosing such a number sends a code made from 3 and the new number.
  if (index <= kLastOldAvatar) session.SetPlayerAvatarIndexOld(index);
  session.SetPlayerAvatarIndex(index);
  if (!IsLoggedIn()) return;
  // The contact email is the field that carries both avatar numbers. The old one is read back from
  // the session, so it has to be stored before the code is made.
  CallBackend(*this, backend::SetContactEmail{
                         MakeAvatarCode(session.PlayerAvatarIndexOld(), index, Use<AppSettings>().contactDomain)});
}

void PlayfabPlayerProfile::SetPlayerGameCount(bool isWon) {
  if (!IsLoggedIn()) return;
  PlayfabVirtualCurrency::Instance()->AddVirtualCurrency(backend::kMatchesPlayed, 1);
  // A won match raises both counters, so matches won are also among the matches played.
  if (isWon) PlayfabVirtualCurrency::Instance()->AddVirtualCurrency(backend::kMatchesWon, 1);
}

void PlayfabPlayerProfile::SetPlayerLikeCount(const std::string& playfabID) {
  if (IsLoggedIn()) CallBackend(*this, backend::AddLike{playfabID});
}

void PlayfabPlayerProfile::SetPlayerHandCount(int counter) {
  if (!IsLoggedIn()) return;
  PlayfabVirtualCurrency::Instance()->AddVirtualCurrency(backend::kHands, 1);
  // The handler captures nothing of this object, so it does not matter whether the object still
  // exists when the answer comes.
  Use<BackendClient>().Call(backend::HandCount{counter}, [](const auto& outcome) {
    LogDebug("MMMMMM : {}", outcome ? "done" : outcome.Error().message);
  });
}

void PlayfabPlayerProfile::SetSpinTime() {
  if (!IsLoggedIn()) return;
  Use<BackendClient>().Call(backend::SetSpinTime{}, [](const auto& outcome) {
    if (outcome) return LogDebug("FROM SERVER: done");
    LogDebug("FROM SERVER :{}", outcome.Error().message);
  });
}

void PlayfabPlayerProfile::UpdateStatistics(const std::string& statisticName, int value) {
  if (!IsLoggedIn()) return;
  // The name is captured by copy, because the caller's string may be gone by the time the answer
  // arrives.
  Use<BackendClient>().Call(backend::UpdateStatistic{statisticName, value}, [statisticName](const auto& outcome) {
    if (outcome) return LogDebug("User statistics updated");
    LogError("{} was not updated: {}", statisticName, outcome.Error().message);
  });
}

void PlayfabPlayerProfile::GetPlayerData(std::vector<std::string> keys, OnResult<backend::TextMap> onResult,
                                         Action onError) {
  if (!IsLoggedIn()) return;
  CallBackend(*this, backend::GetUserData{std::move(keys)}, std::move(onResult), std::move(onError));
}

void PlayfabPlayerProfile::GetPlayerReadOnlyData(std::vector<std::string> keys, OnResult<backend::TextMap> onResult,
                                                 Action onError) {
  if (!IsLoggedIn()) return;
  CallBackend(*this, backend::GetReadOnlyData{std::move(keys)}, std::move(onResult), std::move(onError));
}

void PlayfabPlayerProfile::SetPlayerData(backend::TextMap data, Action onSuccess, Action onError) {
  if (!IsLoggedIn()) return;
  // onError is empty by default, and calling an empty function would throw, hence the check inside
  // the wrapper.
  CallBackend(*this, backend::SetUserData{std::move(data)}, WithoutResult(std::move(onSuccess)), [onError] {
    if (onError) onError();
    LogDebug("Failed To Update Player Data");
  });
}

void PlayfabPlayerProfile::GetPlayerProfile(OnResult<backend::Profile> onResult, Action onFailed,
                                            std::optional<std::string> playfabId) {
  if (!IsLoggedIn()) return;
  CallBackend(*this, backend::GetProfile{.playerId = std::move(playfabId)}, std::move(onResult), std::move(onFailed));
}

void PlayfabPlayerProfile::AddFriend(const std::string& playfabID, Action onAdded) {
  if (!IsLoggedIn()) return;
  CallBackend(
      *this, backend::AddFriend{playfabID},
      [onAdded](backend::Done) {
        // Adding a friend does not touch the session's list here; it only has the list read again.
        // onAdded does not wait for a result of that, so IsFriend may still say false inside it.
        HazariPlayfabAuthentication::Instance()->ReUpdateFriendList();
        if (onAdded) onAdded();
      },
      [] { LogDebug("Cant Find Playfab Id"); });
}

// Searches the list held in the session and asks the backend nothing, so the answer is as recent
// as the last reading of that list.
bool PlayfabPlayerProfile::IsFriend(const std::string& playfabID) const {
  return std::ranges::count(PlayfabConstants::Instance()->MyFriendList, playfabID) > 0;
}

void PlayfabPlayerProfile::GetFriend(OnResult<std::vector<backend::Profile>> onResult, Action onError) {
  if (!IsLoggedIn()) return;
  CallBackend(*this, backend::GetFriends{{.locations = false}}, std::move(onResult), std::move(onError));
}

void PlayfabPlayerProfile::OnGetTimeSuccess(backend::UnixTime) { LogError("WARNING WARNING"); }

}  // namespace orlimar
