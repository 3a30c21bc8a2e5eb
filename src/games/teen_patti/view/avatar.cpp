/*
 * Dresses a seat with the packed mark, the win effects, the blind or seen badge, and a name,
 * picture and frame. The marks are switched on call, while the two visual components fill in their
 * profile from Start, one with a random draw and the other from the session.
 */
#include "games/teen_patti/view/avatar.hpp"

#include "account/profile/country_flags.hpp"
#include "account/profile/faces.hpp"
#include "account/session.hpp"
#include "services/language/caption.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kBadgeSeconds = 12;

// Built once and hidden; ShowPacked only toggles it.
Node& AddPackedMark(Node& seat) {
  Plate& mark = AddPlate(seat, "packed_mark", At(0, -4, 88, 26), theme::kRedPill);
  AddLabel(mark, "packed_text", At(0, 0, 76, 26), theme::kStrong.Sized(15), Caption{"PACKED", "প্যাক"});
  mark.SetRotation(10);
  return Hidden(mark);
}

}  // namespace

TeenPattieAvatarLoader::TeenPattieAvatarLoader(Node& node, SeatView& seat)
    : AvatarLoader(node, seat), Packed(AddPackedMark(seat)) {}

void TeenPattieAvatarLoader::WinParticleState(bool state) {
  ShowGlow(state);
  state ? seat.sparkles.Play() : seat.sparkles.Stop();
}

// Mark and dimming change together, so passing false lifts both.
void TeenPattieAvatarLoader::ShowPacked(bool state) {
  Packed.SetActive(state);
  seat.SetDimmed(state);
}

TeenPattieAvatarUI::TeenPattieAvatarUI(Node& node, SeatView& seat) : AvatarUI(node, seat) {
  seat.ShowAmountLine(false);
  seat.giftButton.OnClick(*this, [this] { OnTapGiftBtn(); });
}

void TeenPattieAvatarUI::SetBlindText(bool blind) {
  seat.badge.Show(blind ? Caption{"Blind", "ব্লাইন্ড"} : Caption{"Seen", "সিন"},
                  blind ? theme::kBluePill : theme::kGreenPill);
}

// The handle lets the caller stop the timer. If it is left running, a badge shown again 10 seconds
// into the 12 is hidden 2 seconds later.
RoutineHandle TeenPattieAvatarUI::DisableBlindTextDelay() {
  return After(kBadgeSeconds, [this] { DisableBlindText(); });
}

void TeenPattieAvatarVisual::LoadAvatarProfile(Image& avatarImage, Image& avatarFrame) {
  const BotProfile profile = TeenPattieRandomBotProfileGenerator::Draw(GetRandom());
  // GetName reads this label back, so the label has to hold the bare name.
  AvatarUi.AvatarName.SetText(profile.name);
  ShowAvatar(avatarImage, profile.picture);
  const int frameCount = static_cast<int>(HazariPlayersCountryFlag::Instance()->FramesUrl.size());
  ShowFrame(avatarFrame, GetRandom().Range(0, frameCount));
}

void TeenPattiePlayerVisual::LoadPlayerProfile(Image& playerImage, Image& playerFrame) {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  ShowFrame(playerFrame, session.FrameIndex());
  ShowAvatar(playerImage, session.PlayerAvatarIndex(), session.PlayerAvatarURL());
}

}  // namespace orlimar::teen_patti
