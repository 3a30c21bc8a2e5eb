/*
 * Draws one seat, occupied or empty, and animates its chips when a round is settled. The win and
 * loss animations are routines that the bettor awaits one after the other, before a reset clears
 * the seat for the next round. Their lengths come from the shared timing constants, so that seats
 * with and without a win finish together. The name label is also the place from which the seat's
 * name is read back.
 */
#include "games/andar_bahar/bettors/player_visual.hpp"

#include "account/profile/country_flags.hpp"
#include "account/profile/faces.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "games/andar_bahar/view/side_look.hpp"
#include "platform/pictures/show_picture.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr int kUnknownAvatar = 28;
constexpr int kFirstStandIn = 2;
constexpr int kLastStandIn = 14;
constexpr float kLabelSlideSeconds = 0.5f;
constexpr float kRestAfterLosses = 0.5f;
constexpr Color kEmptySeatTint = Rgb(0x3c3f58);

// Computer bettors only: a number beyond the stock avatars shows a robot.
int KnownAvatar(int number) {
  // With 30 stock addresses, 30 is kept and 31 becomes 28. std::ssize keeps the comparison signed.
  return number > std::ssize(HazariPlayersCountryFlag::Instance()->AvatarUrls) ? kUnknownAvatar : number;
}

}  // namespace

AndarBaharPlayerVisual::AndarBaharPlayerVisual(Node& node, BettorView view) : Component(node), view(view) {
  MakePlayerInActive();
  BettingSlotDeactive();
}

void AndarBaharPlayerVisual::SetPlayerImage(int avatarIndex, const std::string& playerAvatarUrl) {
  ShowAvatar(view.seat.picture, avatarIndex, playerAvatarUrl);
}

void AndarBaharPlayerVisual::SetPlayerImage(const std::string& playerImage) {
  Image& picture = view.seat.picture;
  // Text that parses as a number is a stock avatar; anything else is loaded as an address.
  if (const auto number = ParseInt(playerImage)) return ShowAvatar(picture, KnownAvatar(*number));
  const auto standIn = [this, &picture] { ShowAvatar(picture, GetRandom().Range(kFirstStandIn, kLastStandIn + 1)); };
  ShowPicture(picture, playerImage, {.placeholder = kDefaultAvatar, .onError = Guard(standIn)});
}

void AndarBaharPlayerVisual::SetPlayerFrame(int frameIndex) { ShowFrame(view.seat.frame, frameIndex); }

void AndarBaharPlayerVisual::BettingSlotActive() {
  ShowOccupied(true);
  view.playersBettingSlot.SetActive(true);
}

void AndarBaharPlayerVisual::MakePlayerInActive() {
  view.seat.ShowEmpty();
  SetPlayerName(" ");
  ShowOccupied(false);
}

void AndarBaharPlayerVisual::ShowOccupied(bool occupied) {
  view.seat.picture.SetTint(occupied ? kWhite : kEmptySeatTint);
  view.seat.frame.SetActive(occupied);
  view.seat.plate.SetActive(occupied);
  view.plusSign.SetActive(!occupied);
}

void AndarBaharPlayerVisual::ShowHalfCircelText(Caption text, const PlateStyle& look) {
  // Hiding first puts the label back at its starting height, so each new text slides in from there
  // even if the old one is still showing.
  HideHalfCircelText();
  SetCaption(view.halfCircelText, std::move(text));
  view.halfCircel.SetStyle(look);
  view.halfCircel.SetActive(true);
  MoveYTo(view.halfCircel, kLabelShown, kLabelSlideSeconds);
}

void AndarBaharPlayerVisual::HideHalfCircelText() {
  // Without this, a slide in progress would go on moving the label after its position is set.
  Tween::KillAll(view.halfCircel);
  view.halfCircel.SetPosition({0, kLabelHidden});
  view.halfCircel.SetActive(false);
}

Routine AndarBaharPlayerVisual::ShowWinningAnim(Side winner, int totalWinningAmount) {
  StakeChip& stake = view.chips[winner];
  view.seat.SetGlowing(true);
  view.prize.pill.coin.SetSprite(kSideLooks[winner].chip);
  // The total holds the stake and the dealer's equal share. For a stake of 1000 the total is 2000:
  // a prize of 1000 travels to the stake, whose chip then shows 2000 and moves to the seat. That
  // takes 1 + 0.5 + 1 = 2.5 seconds, the time a seat without a win waits instead.
  view.prize.Show(totalWinningAmount / 2);
  co_await MoveTo(view.prize.pill, stake.home, prizeAmountMoveDealerToPlayer);
  view.prize.Clear();
  stake.Show(totalWinningAmount);
  co_await MoveTo(stake.pill, view.seat.Position(), prizeAmountMoveWInningPanelToWinner)
      .Delay(prizeAmountShownInWinningPanel);
  stake.Clear();
  view.seat.sparkles.Play();
}

Routine AndarBaharPlayerVisual::ShowLosingAnim(Side winner) {
  StakeChip& lost = view.chips[Opposite(winner)];
  if (!lost.IsEmpty()) {
    // Not awaited: the wait below covers the chip's 0.5 seconds of delay and 1 second of travel,
    // plus 0.5 of rest. It lasts 2 seconds whether or not there is a chip to move.
    MoveTo(lost.pill, view.prize.home, losingAmountMovePanelToDealer).Delay(losingVanishingTime).OnComplete([&lost] {
      lost.Clear();
    });
  }
  co_await Seconds(losingVanishingTime + losingAmountMovePanelToDealer + kRestAfterLosses);
}

void AndarBaharPlayerVisual::ResetEveryThingForNextRound() {
  for (Side side : kSides) view.chips[side].Clear();
  view.prize.Clear();
  view.seat.SetGlowing(false);
  view.seat.sparkles.Stop();
  HideHalfCircelText();
}

}  // namespace orlimar::andar_bahar
