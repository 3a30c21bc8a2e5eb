/*
 * Announces who sits at a seat and shows what has been announced. The device that speaks for the
 * seat gathers the details, from the session and the backend for its own player, or from the
 * room's properties or a generator for the computer, and sends them as calls. Apart from the first
 * name set in the constructor, the seat changes only when such a call arrives. What has arrived is
 * remembered as well, so that a device that becomes master later fills only the gaps.
 */
#include "games/leads/online/seat/seat_profile.hpp"

#include <algorithm>

#include "account/coins/virtual_currency.hpp"
#include "account/profile/country_flags.hpp"
#include "account/profile/faces.hpp"
#include "account/session.hpp"
#include "account/xp/level_bar.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "kit/online/lobby_player.hpp"
#include "kit/online/random_bot_profile_generator.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::leads {
namespace {

constexpr int kBangladesh = 18;
constexpr int kIndia = 102;
constexpr std::array kBotFlags{kIndia, kBangladesh};
std::string UpToFirstSpace(std::string_view name) {
  // Trimming comes first, since a leading space would otherwise give an empty name: "  Blue Fox"
  // becomes "Blue". A name without a space is kept whole.
  const std::string_view trimmed = Trim(name);
  return std::string(trimmed.substr(0, trimmed.find_first_of(" \t\n\v\f\r")));
}

}  // namespace

// The figures are drawn so that they agree with one another. With 100 matches the wins start at
// 100 / 3 = 33 and are bounded by 100, and the hands come to 300 at Hazari or 400 at Nine Card.
// The seat is left for the caller to fill in.
calls::PlayerInfoSync MadeUpBotInfo(const SeatDescription& description, Random& random) {
  const int matches = random.Range(25, 250);
  return {.matchCount = matches,
          .playerLikeCount = random.Range(description.leastBotLikes, 100),
          .matchWinCount = random.Range(matches / 3, matches),
          .playerLevel = random.Range(5, 20),
          .playerHandPlayedCount = description.botHandsPerMatch * matches,
          .playfabId = {}};
}

SeatProfile::SeatProfile(Node& node, SeatBinding seatBinding, OnlinePlayerVisual& visual)
    : Component(node), rooms(Use<RoomClient>()), binding(std::move(seatBinding)), visual(visual) {
  // Until the player's own table has loaded.
  if (binding.GlobalPlayerRef) visual.seat.nameText.SetText(binding.GlobalPlayerRef->FirstWord());

  // The profiles of all seats listen to the same room, so the handlers for calls and departures
  // compare the seat number first. A change of master concerns every seat and is not filtered.
  const int seat = binding.IndexInPlayerPool;
  rooms.On<calls::PlayerProfileSync>(*this,
                                     [this, seat](const calls::PlayerProfileSync& call, const RoomPlayer& sender) {
                                       if (call.seat == seat) PlayerProfileSync(call, sender);
                                     });
  rooms.On<calls::PlayerFrameSync>(*this, [&visual, seat](const calls::PlayerFrameSync& call) {
    if (call.seat == seat) visual.KeepFrame(call.frameIndex);
  });
  rooms.On<calls::PlayerInfoSync>(*this, [this, seat](const calls::PlayerInfoSync& call) {
    if (call.seat != seat) return;
    statistics = call;
    // This is set where the call arrives, not where it is made, so the next master knows that the
    // seat has its statistics, whoever sent them.
    hasStatistics = true;
  });
  rooms.seatLeft.Connect(*this, [this, seat](int left, const RoomPlayer& player) {
    if (left == seat) OnPlayerLeftRoom(player);
  });
  rooms.masterSwitched.Connect(*this, [this](const RoomPlayer&) { MakeUpForLastMaster(); });
}

// This runs at the start and again with each deal, on every device and for each seat. A device
// that speaks for neither case sends nothing and waits for the call.
void SeatProfile::AnnounceProfile() {
  if (binding.IsLocal) LoadPlayerProfile();
  if (SpeaksForComputer()) LoadBotProfile();
}

void SeatProfile::AnnounceStatistics() {
  if (binding.IsLocal) GetPlayerInfo();
  if (SpeaksForComputer()) GetBotInfo();
}

void SeatProfile::LoadPlayerProfile() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  SendProfile(session.PlayerName(), session.PictureText(), session.PlayerCountryCode(), session.FrameIndex());
}

// The figures go out when the backend answers, so they may come later than the profile. If the
// request fails, nothing is sent; a currency missing from the inventory counts as 0.
void SeatProfile::GetPlayerInfo() {
  const auto send = [this](const Outcome<backend::Inventory>& inventory) {
    if (!inventory) return LogError("Error");
    const auto amount = [&](const char* currency) { return BalanceOf(*inventory, currency).value_or(0); };
    rooms.Send(calls::PlayerInfoSync{.seat = binding.IndexInPlayerPool,
                                     .matchCount = amount(backend::kMatchesPlayed),
                                     .playerLikeCount = amount(backend::kLikes),
                                     .matchWinCount = amount(backend::kMatchesWon),
                                     .playerCoin = amount(backend::kCoins),
                                     .playerLevel = XP_LevelUI::CalculateLevel(),
                                     .playerHandPlayedCount = amount(backend::kHands),
                                     .playfabId = PlayfabConstants::Instance()->MyPlayfabID});
  };
  Use<BackendClient>().Call(backend::GetInventory{}, Guard(send));
}

void SeatProfile::LoadBotProfile() {
  const RoomState& room = *rooms.CurrentRoom();
  // Computers are numbered from 0 after the seats that went to people: with two people seated,
  // seat 3 is computer 1.
  const int bot = binding.IndexInPlayerPool - room.SeatedPeople();
  const std::string name = room.TextProperty(BotNameProperty(bot));
  const std::string picture = room.TextProperty(BotPicProperty(bot));
  if (name.empty() || picture.empty()) {
    // LoadBotProfile runs again with each deal, and without this test a computer that the room
    // does not name would get a new identity each time.
    if (!hasBotProfile) GenerateBotProfile();
    return;
  }
  LogDebug("Bot #{} Name - {} ProfilePic - {}", bot, name, picture);
  SendBotProfile(name, picture, BotFlag(room.TextProperty(BotFlagProperty(bot))));
}

// The flag that the search showed, or else the one that this seat was first given: it stays for the match.
int SeatProfile::BotFlag(std::string_view announced) {
  const std::optional<int> flag = ParseInt(announced);
  // Text that is no number, or a flag outside the two in kBotFlags, falls through to the
  // remembered one.
  if (flag && std::ranges::find(kBotFlags, *flag) != kBotFlags.end()) return *flag;
  // PlayerProfileSync fills shownFlag too, so a new master goes on with the flag already on the
  // screens.
  if (!shownFlag) shownFlag = GetRandom().Pick(kBotFlags);
  return *shownFlag;
}

void SeatProfile::GenerateBotProfile() {
  const LobbyPlayer robot = RandomBotProfileGenerator::Instance()->GetBotProfile();
  hasBotProfile = true;
  SendBotProfile(robot.name, robot.profilePic, robot.playerFlag);
}

void SeatProfile::GetBotInfo() {
  calls::PlayerInfoSync info = MadeUpBotInfo(binding.description, GetRandom());
  info.seat = binding.IndexInPlayerPool;
  rooms.Send(std::move(info));
}

void SeatProfile::SendBotProfile(std::string name, std::string picture, int flag) {
  // The stand-in is chosen here, so that every screen shows the same one.
  const HazariPlayersCountryFlag& store = *HazariPlayersCountryFlag::Instance();
  // ParseInt gives an empty optional for text that is no number, and that compares as less than
  // any size, so such a picture is passed on unchanged.
  if (ParseInt(picture) > std::ssize(store.AvatarUrls)) picture = std::to_string(binding.description.botStandInAvatar);
  // A frame is drawn anew for each announcement, but KeepFrame holds to the first valid one that
  // arrives.
  SendProfile(std::move(name), std::move(picture), flag,
              GetRandom().Range(0, static_cast<int>(store.FramesUrl.size())));
}

void SeatProfile::SendProfile(std::string name, std::string picture, int flag, int frameIndex) {
  const int seat = binding.IndexInPlayerPool;
  rooms.Send(calls::PlayerProfileSync{
      .seat = seat, .playerName = std::move(name), .profilePic = std::move(picture), .playerFlag = flag});
  rooms.Send(calls::PlayerFrameSync{.seat = seat, .frameIndex = frameIndex});
}

void SeatProfile::OnPlayerLeftRoom(const RoomPlayer& player) {
  LogDebug("OnPlayerLeftRoom");
  // One device alone has to make up the replacement, because each would draw a different one.
  if (!rooms.IsMaster()) return;
  ShowToast(LeftTheRoom(player.FirstWord()));
  GenerateBotProfile();
}

// A master who leaves while loading, or together with another player, leaves seats that nobody has spoken for.
void SeatProfile::MakeUpForLastMaster() {
  if (!rooms.IsMaster() || rooms.CurrentRoom()->IsPersonAt(binding.IndexInPlayerPool)) return;
  // A seat that began as a person's has no computer number: with three people seated, seat 1 would
  // give 1 - 3 = -2. Its replacement is therefore generated, not read from the room.
  if (!hasBotProfile) binding.GlobalPlayerRef ? GenerateBotProfile() : LoadBotProfile();
  // Statistics that have already arrived are kept, since new ones would be drawn at random and
  // change the figures.
  if (!hasStatistics) AnnounceStatistics();
}

void SeatProfile::PlayerProfileSync(const calls::PlayerProfileSync& call, const RoomPlayer& sender) {
  // A call from anyone but the person named in the binding means that another device speaks for
  // the seat, so the computer's profile has been given out and a later master need not make
  // another.
  if (!binding.GlobalPlayerRef || binding.GlobalPlayerRef->actor != sender.actor) hasBotProfile = true;
  // An empty name leaves the earlier text standing, so the seat does not go blank.
  if (std::string name = UpToFirstSpace(call.playerName); !name.empty()) visual.seat.nameText.SetText(std::move(name));
  ShowAvatar(visual.seat.picture, call.profilePic);
  visual.ShowCountry(call.playerFlag);
  shownFlag = call.playerFlag;
}

}  // namespace orlimar::leads
