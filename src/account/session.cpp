/*
 * Holds the player's profile in memory and mirrors it in Preferences, so that it survives a
 * restart. LoadProfile fills the fields from what is stored, and the setters change field and
 * stored value together; the sign-in token goes through EncipheredStore instead. The session also
 * readies the game profile and environment for a friendly match, and its Update reconnects the
 * presence service.
 */
#include "account/session.hpp"

#include "account/crypto_engine.hpp"
#include "account/enciphered_store.hpp"
#include "account/profile/player_profile.hpp"
#include "base/text.hpp"
#include "platform/device/preferences.hpp"
#include "services/presence/online_status_manager.hpp"
#include "services/profiles/environment_profiles.hpp"
#include "services/profiles/game_profiles.hpp"

namespace orlimar {
namespace {

constexpr int kBangladesh = 18;

// Drawing from 1000 upwards means no number needs a leading zero to be four digits long.
std::string DrawFourDigits(Random& random) { return std::to_string(random.Range(1000, 9999)); }

// A token that cannot be deciphered is logged and counts as empty, so the session can still be
// constructed.
std::string StoredToken(const StageObject& user) {
  try {
    return EncipheredStore(user).Read(PlayfabConstants::FacebookTokenKey).value_or("");
  } catch (const CipherError& error) {
    LogWarning("The stored sign-in cannot be read: {}", error.what());
    return {};
  }
}

}  // namespace

std::string DrawGuestName(Random& random) { return "Guest" + DrawFourDigits(random); }

// The base is constructed before token, so StoredToken can already work with this object. The int
// fields have no initial values of their own, which is why LoadProfile has to run here before
// anything reads them.
PlayfabConstants::PlayfabConstants(Node& node) : Singleton(node), token(StoredToken(*this)) { LoadProfile(); }

void PlayfabConstants::LoadProfile() {
  const auto& stored = Use<Preferences>();
  // A guest name is drawn on every load, even if a stored name leaves it unused, and it is not
  // written back here.
  playerName = stored.GetString(PlayerNameKey, DrawGuestName(GetRandom()));
  avatarUrl = stored.GetString(PlayerAvatarURLKey);
  avatarIndex = stored.GetInt(PlayerAvatarIndexKey, kStartingAvatar);
  oldAvatarIndex = stored.GetInt(PlayerAvatarIndexOldKey, kStartingAvatar);
  globalRank = stored.GetInt(PlayerGlobalRankKey);
  countryCode = stored.GetInt(PlayerCountryCodeKey, kBangladesh);
  frameIndex = stored.GetInt(FrameIndexKey);
  matchesPlayed = stored.GetInt(MatchPlayedKey);
  matchesWon = stored.GetInt(MatchWinKey);
}

std::string PlayfabConstants::PictureText() const { return PictureTextOf(avatarIndex, avatarUrl); }

void PlayfabConstants::SetPlayerName(const std::string& name) {
  if (name.empty()) return;
  playerName = name;
  Use<Preferences>().SetString(PlayerNameKey, name);
}

void PlayfabConstants::SetPlayerAvatarURL(const std::string& url) {
  if (url.empty()) return;
  avatarUrl = url;
  Use<Preferences>().SetString(PlayerAvatarURLKey, url);
}

void PlayfabConstants::SetFacebookToken(const std::string& value) {
  if (value.empty()) return;
  token = value;
  EncipheredStore(*this).Write(FacebookTokenKey, value);
}

void PlayfabConstants::ForgetFacebookToken() {
  token.clear();
  auto& stored = Use<Preferences>();
  stored.DeleteKey(FacebookTokenKey);
  // The profile known was the signed-in account's. The guest starts from what a first start shows, until the server
  // tells of its own.
  for (const char* key : {PlayerNameKey, PlayerAvatarURLKey, PlayerAvatarIndexKey, PlayerAvatarIndexOldKey,
                          PlayerGlobalRankKey, PlayerCountryCodeKey, FrameIndexKey, MatchPlayedKey, MatchWinKey}) {
    stored.DeleteKey(key);
  }
  // This has to follow the deletions, or the old account's values would be read straight back in.
  LoadProfile();
}

// Goes by the stored key and not by the token in memory, so a stored token that cannot be read
// still counts as a sign-in.
bool PlayfabConstants::IsGuest() const { return !Use<Preferences>().HasKey(FacebookTokenKey); }

void PlayfabConstants::AddedFriendAsAGuest() { Use<Preferences>().SetInt(AddedFriendAsAGuestKey, 1); }

void PlayfabConstants::SetProfileGameProfilSystemForFriendlyMatch() {
  const bool hazari = OnlineGameType == 0;
  GameProfileSystem& profiles = *GameProfileSystem::Instance();
  profiles.SetCurrentProfile(hazari ? GameType::HAZARI : GameType::NINE_CARD, TableType::OFFLINE);
  // The costs are set only if there is a current profile. At a TableAmount of 50, Nine Card gets
  // 50 for both entry and hand, while Hazari gets only the entry cost.
  if (GameProfile* profile = profiles.GetCurrentGameProfile()) {
    profile->entryCost = TableAmount;
    if (!hazari) profile->perHandCost = TableAmount;
  }
  EnvironmentProfileSystem::Instance()->SetCurrentGameEnvironment(hazari, TableAmount);
}

void PlayfabConstants::DrawRoomNumber() { FourDigitRandomNumber = DrawFourDigits(GetRandom()); }

void PlayfabConstants::UpdatePlayerActivityState() {
  if (Use<BackendClient>().IsLoggedIn()) PlayfabPlayerProfile::Instance()->SetLogInActivity();
}

void PlayfabConstants::PlayerProfileResult(const backend::Profile& profile) {
  // A first email that is present but empty leaves the avatar alone. With no email at all the code
  // goes on, and a profile that yields no number sets 0, which stands for the picture at the
  // address.
  if (!profile.contactEmails.empty() && profile.contactEmails.front().empty()) return;
  PlayfabPlayerProfile::Instance()->SetPlayerProfilePicIndexAndLogInActivity(AvatarNumberOf(profile).value_or(0));
}

void PlayfabConstants::Update() {
  const auto presence = OnlineStatusManager::Instance();
  // Once the player is known, also without friends of their own: those who have added them watch where they are.
  if (presenceTimer <= 0 && !MyPlayfabID.empty() && presence && !presence->IsConnected()) {
    presence->Connect(MyPlayfabID, MyFriendList);
    presenceTimer = kPresenceInterval;
  }
  // Only an attempt to connect resets the timer, so attempts are at least 5 seconds apart. While
  // connected it runs on below zero, and a lost connection is therefore taken up at the next
  // update.
  presenceTimer -= DeltaTime();
}

void PlayfabConstants::Store(int& field, const char* key, int value) {
  field = value;
  Use<Preferences>().SetInt(key, value);
}

}  // namespace orlimar
