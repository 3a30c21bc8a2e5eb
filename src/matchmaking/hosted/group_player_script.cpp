/*
 * Runs one seat of a waiting room and checks how recently a group member logged in.
 * SetGroupPlayerInfo fetches a profile and CheckMember splits the code in its first contact email.
 * A short code only has its avatar shown, while a longer one has its login time weighed.
 */
#include "matchmaking/hosted/group_player_script.hpp"

#include "account/profile/faces.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "base/text.hpp"

namespace orlimar {
namespace {

constexpr std::size_t kFieldsWithLogin = 7;
constexpr std::chrono::seconds kLoginGoesStale{90};

}  // namespace

std::optional<WallTime> LastLoginOf(const std::vector<std::string>& avatarCode) {
  using namespace std::chrono;
  if (avatarCode.size() < kFieldsWithLogin) return std::nullopt;
  const auto field = [&](int index, int least, int most) {
    const std::optional<int> number = ParseInt(avatarCode[index]);
    // A field that fails to parse is nullopt, which compares below any number and so fails the
    // lower bound.
    return number >= least && number <= most ? number : std::nullopt;
  };
  const auto y = field(1, 1970, 2200);
  const auto m = field(2, 1, 12);
  const auto d = field(3, 1, 31);
  const auto hour = field(4, 0, 23);
  const auto minute = field(5, 0, 59);
  if (!y || !m || !d || !hour || !minute) return std::nullopt;
  // A day past the end of its month rolls over: 2023, 2, 30 becomes 2 March.
  return sys_days(year(*y) / *m / *d) + hours(*hour) + minutes(*minute);
}

GroupPlayerScript::GroupPlayerScript(Node& node, SeatCard& card) : Component(node), card(card) { ResetOpponentInfo(); }

void GroupPlayerScript::ResetOpponentInfo() { card.ShowEmpty({"Invite", "আমন্ত্রণ"}); }

void GroupPlayerScript::SetGroupPlayerInfo(const std::string& playfabId) {
  if (playfabId.empty()) return;
  PlayfabPlayerProfile::Instance()->GetPlayerProfile(
      Guard([this](const backend::Profile& profile) { CheckMember(profile); }), {}, playfabId);
}

void GroupPlayerScript::CheckMember(const backend::Profile& profile) {
  if (profile.contactEmails.empty()) return;
  const std::vector<std::string> code = SplitAvatarCode(profile.contactEmails.front());
  if (code.size() < kFieldsWithLogin) return ShowAvatar(card.picture, profile);
  const std::optional<WallTime> login = LastLoginOf(code);
  // An unreadable time removes nobody. A login 89 seconds old stays, and one of exactly 90 is
  // removed.
  if (!login || Use<Clock>().Now() - *login < kLoginGoesStale) return;
  CallBackend(*this, backend::RemoveGroupMembers{PlayfabConstants::Instance()->MyGroupID, {profile.playerId}});
}

}  // namespace orlimar
