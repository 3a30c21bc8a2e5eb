/*
 * Shows each seat's state through the size of its picture, its badge, its marks and its cards. A
 * picture rests, grows while its seat is on call, shrinks when the seat packs, and takes the
 * winner's size at the end; ResetAvatar brings it back for another hand. The methods only display:
 * they read calls and packed flags from the player list, so those must be set before the call. The
 * person's seat is often treated apart.
 */
#include "games/teen_patti/ui_manager.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kGrowSeconds = 0.9f;
constexpr float kShrinkSeconds = 0.8f;
constexpr float kWinnerScale = 1.3f;
constexpr float kPackedScale = 0.75f;
constexpr float kStakeShownSeconds = 1.3f;
constexpr float kCardsGrowSeconds = 0.3f;
constexpr float kCardsShrinkSeconds = 1;

// The person's picture goes from 1.05 to 1.3 on its turn and the others from 0.9 to 1.2, so the
// person's stays the larger in either state.
constexpr float RestingScale(int seat) { return seat == kPerson ? 1.05f : 0.9f; }
constexpr float TurnScale(int seat) { return seat == kPerson ? 1.3f : 1.2f; }

}  // namespace

void SeatPresenter::Start() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // A duration of 0 sets the size at once, so the table does not open with the pictures
    // shrinking or growing.
    Loader(seat).ScalePicture(RestingScale(seat), 0);
    view.places[seat].avatarUi.SetEnableNameHolder(true);
    view.places[seat].bidHolder.SetActive(seat == kPerson);
  }
}

void SeatPresenter::ResizePicOnCall(int seat) { Loader(seat).ScalePicture(TurnScale(seat), kGrowSeconds); }

void SeatPresenter::SetDefaultImageSizeCallEnd(int seat) {
  Loader(seat).ScalePicture(RestingScale(seat), kShrinkSeconds);
}

void SeatPresenter::ShowWinnerGlow(int seat, bool isGlow, bool matchWinSound) {
  if (matchWinSound) PlayTableSound(TableSound::MATCH_WIN);
  // The check keeps a repeated call for the person from restarting confetti that is already
  // falling.
  if (seat == kPerson && !view.winParticle.IsPlaying()) view.winParticle.Play();
  Loader(seat).WinParticleState(isGlow);
  Loader(seat).ScalePicture(kWinnerScale, 0);
}

void SeatPresenter::PackedAvatar(int seat) {
  Loader(seat).ScalePicture(kPackedScale, kShrinkSeconds);
  Loader(seat).ShowPacked(true);
  Pool(seat).EnableOverlay();
  if (seat == kPerson) {
    EnableSeeCardBtn(false);
    view.strengthMeter.DisabaleCardStrength();
  }
  // The title announces a pack only if the player is already marked as packed. Called before that,
  // it would repeat the seat's last stake.
  ui.messages.ShowDealerTitleOnUI(seat);
}

void SeatPresenter::ShowAplyerBidOnUI(int seat) {
  CoinPill& badge = view.places.at(seat).bidHolder;
  badge.SetActive(true);
  badge.SetAmount(ui.playerList[seat]->call);
  badge.Bump();
  // The person's badge stays up, while the others vanish after 1.3 s. The capture refers to the
  // pill in the view, not to this function's local name, so it holds for as long as the view does.
  if (seat != kPerson) After(kStakeShownSeconds, [&badge] { badge.SetActive(false); });
}

void SeatPresenter::ShowAllBidInUI() {
  ui.stack.ShowStackOrDashes();
  for (int seat = 1; seat < kSeatCount; ++seat) view.places[seat].bidHolder.SetAmount(ui.playerList[seat]->call);
}

void SeatPresenter::ResizeCard(int seat, bool gameEnd) {
  if (seat == kPerson) return;
  // At the end of a game the cards spread at the default pace, without the placing step used
  // below.
  if (gameEnd) return Pool(seat).SpreadForShowdown();
  // Grown where they lie, tilted, the cards would reach over the dealer's line or the seat's own picture. They stand
  // where a showdown puts them, and stay there for the rest of the hand, as after a side show that turns them up.
  Pool(seat).ShowdownCards(seat);
  Pool(seat).SpreadForShowdown(kCardsGrowSeconds);
}

void SeatPresenter::ResizeAIPlayerCardScale(int seat) {
  // Packed seats are left out, so their cards stay small at a showdown.
  if (!ui.playerList.at(seat)->isPacked) ResizeCard(seat, true);
}

void SeatPresenter::SetCardDefaultSize(int seat) {
  // Restores only the scale. The cards keep the place that ResizeCard gave them.
  if (seat != kPerson) Pool(seat).ResizeCards(TeenPattieCardPool::kRestingScale, kCardsShrinkSeconds);
}

void SeatPresenter::TurnCardsUp(int seat) {
  // The cards are put in their showdown places before they turn, so the faces come up where they
  // will be read.
  Pool(seat).ShowdownCards(seat);
  Pool(seat).FlipAllCards({}, kFlipSeconds);
}

void SeatPresenter::DisablePlayerCardSeenText() {
  for (const Place& place : view.places) place.avatarUi.DisableBlindText();
}

void SeatPresenter::ResetingAvatars() {
  for (int seat = 0; seat < kSeatCount; ++seat) ResetAvatar(seat);
}

void SeatPresenter::ResetAvatar(int seat) {
  SetDefaultImageSizeCallEnd(seat);
  Loader(seat).ShowPacked(false);
}

void SeatPresenter::HideAllTopScorerIndications() {
  for (const Place& place : view.places) place.loader.ShowTopScorerIndication(false, false);
}

}  // namespace orlimar::teen_patti
