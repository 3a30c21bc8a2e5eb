/*
 * Runs the seats as a group: it opens a betting for those in play, counts their answers and
 * signals when the last one is in. The same count serves both bettings, and a flag tells which of
 * them has just ended. The number of seats is taken when a betting opens and used again at
 * settling, so the seats that are settled are those that took part. It also fills and empties the
 * seats' profiles.
 */
#include "games/andar_bahar/bettors/player_controller.hpp"

#include "account/profile/country_flags.hpp"
#include "account/session.hpp"
#include "kit/online/random_bot_profile_generator.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr float kBetweenArrivals = 0.5f;

}  // namespace

AndarBaharPlayerController::AndarBaharPlayerController(Node& node, AndarBaharPlayer& person,
                                                       std::vector<AndarBaharBotPlayer*> bots)
    : Component(node), person(person), bots(std::move(bots)) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    GetPlayer(seat).OnBidComplete.Connect(*this, [this] { OnBidComplete(); });
  }
}

Bettor& AndarBaharPlayerController::GetPlayer(int index) const {
  if (index == kPerson) return person;
  // The person has seat 0 and is not in the list, so seat 3 is bots[2]. A seat beyond the list
  // throws std::out_of_range.
  return *bots.at(index - 1);
}

void AndarBaharPlayerController::StartBiddingTimerForAllPlayer(int numberOfPlayer, float time) {
  // Set before the first seat starts, since each answer is compared with it.
  numberOfActivePlayerCount = numberOfPlayer;
  const Betting betting = firstBidDone ? Betting::kFinal : Betting::kFirst;
  for (int seat = 0; seat < numberOfPlayer; ++seat) GetPlayer(seat).BiddingTimerStart(betting, time);
}

void AndarBaharPlayerController::OnBidComplete() {
  // With four seats in play, the first three answers stop here and the fourth goes on. A seat that
  // answered twice would end the betting early, and one that never answered would stall the round.
  if (++numberOfPlayerDoneBidding < numberOfActivePlayerCount) return;
  numberOfPlayerDoneBidding = 0;
  // The flag goes from false to true after the first betting and back to false after the final
  // one. It and the counter are settled before the signal, whose receivers carry the round on.
  firstBidDone = !firstBidDone;
  (firstBidDone ? SecondRoundBidStart : ShowFinalCards).Raise();
}

void AndarBaharPlayerController::WinCheckForAllPlayer(Side winner, const std::function<void()>& nextRoundStart) {
  // Only the person's seat carries the callback, so the next round is started once and not once
  // per seat.
  person.WinCheck(winner, nextRoundStart);
  for (int seat = kPerson + 1; seat < numberOfActivePlayerCount; ++seat) GetPlayer(seat).WinCheck(winner, {});
}

void AndarBaharPlayerController::BotPreviousDataReset() {
  for (AndarBaharBotPlayer* bot : bots) bot->ResetAllvalue();
  // A round decided by the first two cards has no final betting to turn the flag back; left true,
  // it would make the next round open with a final betting.
  firstBidDone = false;
}

void AndarBaharPlayerController::PlayerProfileLoad() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  AndarBaharPlayerVisual& seat = person.playerVisual;
  seat.SetPlayerName(session.PlayerName());
  seat.SetPlayerImage(session.PlayerAvatarIndex(), session.PlayerAvatarURL());
  seat.SetPlayerFrame(session.FrameIndex());
  seat.BettingSlotActive();
  person.SetCoinAmountAtStart();
}

Routine AndarBaharPlayerController::BotProfileGenerator(int numberOfBots) {
  for (int seat = 1; seat <= numberOfBots; ++seat) {
    SingleBotProfileGenerator(seat);
    // Half a second separates the arrivals: with four bots the last sits down 1.5 seconds after
    // the first.
    co_await Seconds(kBetweenArrivals);
  }
}

void AndarBaharPlayerController::SingleBotProfileGenerator(int index) {
  const LobbyPlayer profile = RandomBotProfileGenerator::Instance()->GetRandomProfile();
  const auto frameCount = static_cast<int>(HazariPlayersCountryFlag::Instance()->FramesUrl.size());
  AndarBaharPlayerVisual& seat = GetPlayer(index).playerVisual;
  seat.SetPlayerName(profile.name);
  seat.SetPlayerImage(profile.profilePic);
  seat.SetPlayerFrame(GetRandom().Range(0, frameCount));
  seat.BettingSlotActive();
}

void AndarBaharPlayerController::MakeBotProfileInActive(int index) {
  AndarBaharPlayerVisual& seat = GetPlayer(index).playerVisual;
  seat.MakePlayerInActive();
  seat.BettingSlotDeactive();
}

}  // namespace orlimar::andar_bahar
