/*
 * Builds a friend's row and fills it from a friend record and a presence status. The base class
 * creates the parts, and the variant with presence fills them through separate calls for identity,
 * status and coins. Those calls touch different parts, so they can come in any order and be
 * repeated alone when just one thing changes.
 */
#include "lobby/hub/friends/friend_row.hpp"

#include "account/profile/faces.hpp"
#include "lobby/hub/backend_hub.hpp"
#include "lobby/hub/figures.hpp"
#include "lobby/hub/hub_widgets.hpp"

namespace orlimar {
namespace {

constexpr Color kOnlineColor = Rgb(0x00ff00);
constexpr Color kOfflineColor = Rgb(0xff0000);
// The dot overlaps the edge of the round picture, and a border in the plate's colour keeps the two
// apart.
constexpr PlateStyle kDot{.radius = kRound, .border = theme::kPlateColor, .borderWidth = 3};

struct Presence {
  const char* english;
  const char* bangla;
  // Whether the row shows its button at all. It is true for an offline friend too, whose button
  // becomes an invitation.
  bool canBeAsked;
};

// By StatusType.
constexpr Presence kPresences[] = {
    {"Offline", "অফলাইন", true},
    {"Online", "অনলাইন", true},
    {"In Matchmaking", "ম্যাচ খুঁজছেন", false},
    {"Playing Hazari Online", "অনলাইনে হাজারি খেলছেন", false},
    {"Playing Hazari", "হাজারি খেলছেন", true},
    {"Playing NineCard Online", "অনলাইনে নাইন কার্ড খেলছেন", false},
    {"Playing NineCard", "নাইন কার্ড খেলছেন", true},
    {"Playing Andar Bahar", "আন্দর বাহার খেলছেন", false},
    {"In Lobby", "লবিতে আছেন", true},
};

}  // namespace

FriendRow::FriendRow(Node& parent, std::string name)
    : Plate(parent, std::move(name), theme::kRow),
      PlayerAvatar(AddFace(*this, "picture", {-170, 0}, 66)),
      ActivityIcon(AddPlate(*this, "dot", At(-146, -23, 20, 20), kDot)),
      PlayerName(AddLabel(*this, "friend_name", At(-26, 25, 196, 28), theme::kStrong.Left())),
      PlayerActivityStatus(AddLabel(*this, "friend_status", At(-26, 0, 196, 24), theme::kCaption.Left())),
      PlayerCountryFlag(AddImage(*this, "flag", At(-110, -24, 27, 18)).SetCornerRadius(3)),
      CoinAmountText(
          LocalDigits(AddLabel(*this, "friend_coins", At(0, -24, 120, 24), theme::kAmount.Sized(17).Left()))),
      ChallengeButton(AddButton(*this, "challenge", At(141, 0, 124, 48), theme::kPositive)) {
  AddImage(*this, "coin", At(-76, -24, 20, 20), "coin");
}

void OnlineFriendMock::InitializePlayerInfoInUI(const PlayfabFnd& record) {
  // The guest word becomes the label's own text, so code that reads the name back from the row
  // gets that word and not an empty string.
  PlayerName.SetText(record.DisplayName.empty() ? Caption("Guest", "অতিথি").Text() : record.DisplayName);
  ShowAvatar(PlayerAvatar, record.AvatarIndex, record.AvatarUrl);
  ShowFlag(PlayerCountryFlag, record.CountryCode);
}

void OnlineFriendMock::SetOnlineStatus(StatusType status) {
  // The unsigned index lets one comparison turn away values on either side of the table.
  const auto index = static_cast<std::size_t>(status);
  if (index >= std::size(kPresences)) return;
  const Presence& presence = kPresences[index];
  // Everything except OFFLINE counts as online. A friend in matchmaking therefore has a green dot,
  // although the table hides the button.
  const bool online = status != StatusType::OFFLINE;
  SetCaption(PlayerActivityStatus, {presence.english, presence.bangla});
  ActivityIcon.SetTint(online ? kOnlineColor : kOfflineColor);
  ChallengeButton.SetActive(presence.canBeAsked);
  ChallengeButton.SetStyle(online ? theme::kPositive : theme::kPlain);
  SetCaption(ChallengeButton, online ? Caption("Challenge", "চ্যালেঞ্জ") : Caption("Invite", "আমন্ত্রণ"));
}

void OnlineFriendMock::CoinTextHandler(int totalCoin) { CoinAmountText.SetText(ShortAmount(totalCoin)); }

OnlineFriendGameObject::OnlineFriendGameObject(Node& parent, std::string name) : FriendRow(parent, std::move(name)) {
  // The hub is looked up once, here. A row built while there is none stays unconnected, and its
  // maker has to remove it.
  if (const auto hub = PlayFabScript::Instance()) hub->OnFriendReload.Connect(*this, [this] { AutoDestroy(); });
}

}  // namespace orlimar
