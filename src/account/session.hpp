#pragma once

#include <map>
#include <string>
#include <vector>

#include "account/profile/avatar_code.hpp"
#include "engine/component.hpp"

namespace orlimar {

struct PlayfabFnd {
  std::string PlayfabID;
  std::string DisplayName;
  std::string AvatarUrl;
  int AvatarIndex = 0;  // 0: the picture at AvatarUrl, if there is one
  int CoinAmount = 0;
  int CountryCode = 0;
};

// The kinds of screen, for PlayerCurrentActivityState. The classic tables count as offline ones.
namespace activity {
enum : int { kLobby, kMatchmaking, kHazariOnline, kNineCardOnline, kHazariOffline, kNineCardOffline };
}

// The player's session: who they are, who their friends are, and which kind of online match comes next. It also keeps
// the presence connection alive once the player has logged in.
class PlayfabConstants : public Singleton<PlayfabConstants> {
 public:
  static constexpr const char* FacebookTokenKey = "FB_TOKEN";
  static constexpr const char* PlayerNameKey = "PLAYER_NAME";
  static constexpr const char* PlayerAvatarIndexKey = "PLAYER_AVATAR_INDEX";
  static constexpr const char* PlayerAvatarIndexOldKey = "PLAYER_AVATAR_INDEX_OLD";
  static constexpr const char* PlayerAvatarURLKey = "AVATAR_URL";
  static constexpr const char* PlayerGlobalRankKey = "PLAYER_GLOBAL_RANK";
  static constexpr const char* PlayerCountryCodeKey = "PLAYER_COUNTRY_CODE";
  static constexpr const char* AddedFriendAsAGuestKey = "AddedFriendAsAGuest";
  static constexpr const char* FrameIndexKey = "FRAME_INDEX";
  static constexpr const char* MatchPlayedKey = "TOTAL_MATCH_PLAYED";
  static constexpr const char* MatchWinKey = "TOTAL_MATCH_WIN";

  explicit PlayfabConstants(Node& node);

  // The profile as last known. It is stored, so it is there before any login.
  const std::string& PlayerName() const { return playerName; }
  const std::string& PlayerAvatarURL() const { return avatarUrl; }
  int PlayerAvatarIndex() const { return avatarIndex; }  // 0: the picture at PlayerAvatarURL
  int PlayerAvatarIndexOld() const { return oldAvatarIndex; }
  int PlayerGlobalRank() const { return globalRank; }
  int PlayerCountryCode() const { return countryCode; }
  int FrameIndex() const { return frameIndex; }
  int TotalMatchPlayed() const { return matchesPlayed; }
  int TotalMatchWin() const { return matchesWon; }
  // What every screen shows of the player, and what the peers are told (PictureTextOf).
  std::string PictureText() const;

  // An empty text never replaces a name, an address or a token.
  void SetPlayerName(const std::string& name);
  void SetPlayerAvatarURL(const std::string& url);
  void SetPlayerAvatarIndex(int index) { Store(avatarIndex, PlayerAvatarIndexKey, index); }
  void SetPlayerAvatarIndexOld(int index) { Store(oldAvatarIndex, PlayerAvatarIndexOldKey, index); }
  void SetPlayerGlobalRank(int rank) { Store(globalRank, PlayerGlobalRankKey, rank); }
  void SetPlayerCountryCode(int code) { Store(countryCode, PlayerCountryCodeKey, code); }
  void SetFrameIndex(int index) { Store(frameIndex, FrameIndexKey, index); }
  void SetTotalMatchPlayed(int count) { Store(matchesPlayed, MatchPlayedKey, count); }
  void SetTotalMatchWin(int count) { Store(matchesWon, MatchWinKey, count); }

  // The sign-in's token: stored enciphered, and never to be logged. Whoever has none stored is a guest.
  const std::string& FacebookToken() const { return token; }
  void SetFacebookToken(const std::string& value);
  // Makes the player a guest again, who knows nothing of the signed-in account's profile.
  void ForgetFacebookToken();
  bool IsGuest() const;
  void AddedFriendAsAGuest();

  // Makes the game profile and the theme of OnlineGameType at TableAmount the current ones. It needs no lobby.
  void SetProfileGameProfilSystemForFriendlyMatch();
  // A new FourDigitRandomNumber.
  void DrawRoomNumber();

  void UpdatePlayerActivityState();
  // Writes the avatar code again from the one in a profile.
  void PlayerProfileResult(const backend::Profile& profile);
  static std::vector<std::string> StringSplitter(std::string_view text) { return SplitAvatarCode(text); }

  std::string MyPlayfabID;  // empty before the first login
  int PlayerCurrentActivityState = activity::kLobby;
  std::string LastSpinTime;

  std::vector<std::string> MyFriendList;
  std::map<std::string, PlayfabFnd> MyFriendListInfo;

  // A friends' table has IsRandomMatchMaking false; a private one has it and IsPrivateTable true.
  bool IsRandomMatchMaking = true;
  bool IsPrivateTable = false;
  bool IsCreateTable = false;
  bool IsAllowedToSendInvitation = false;
  int TableAmount = 0;
  int OnlineGameType = 0;  // 0 Hazari, 1 Nine Card
  std::string RoomId;      // the code of the private table to join
  // Together they name the room of a friends' table.
  std::string MyGroupID;
  std::string FourDigitRandomNumber;
  std::vector<std::string> MyGroupMemberList;

 private:
  static constexpr float kPresenceInterval = 5;

  void Update() override;
  // What is stored, or else what a first start shows.
  void LoadProfile();
  void Store(int& field, const char* key, int value);

  std::string playerName, avatarUrl, token;
  int avatarIndex, oldAvatarIndex, globalRank, countryCode, frameIndex, matchesPlayed, matchesWon;
  float presenceTimer = kPresenceInterval;
};

// "Guest" and four digits.
std::string DrawGuestName(Random& random);

}  // namespace orlimar
