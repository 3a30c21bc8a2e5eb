/*
 * Builds a player's seat from layered widgets and holds the states they can take. The constructor
 * places everything around the picture's centre, with the badge on one side and the dealer mark
 * and gift button on the other. Effects that can be called again while they run stop or finish
 * their old tween first. Badge measures its own text and resizes around it, both when shown and
 * when the language changes.
 */
#include "kit/seats/seat_view.hpp"

#include "services/language/language.hpp"

namespace orlimar {
namespace {

constexpr float kPictureSide = 78;
constexpr float kFrameSide = kPictureSide * 200 / 162;  // the frame's hole just laps over the picture
constexpr float kRingSide = 106;
constexpr float kGlowSide = 210;
constexpr float kPlateTop = -39;
constexpr float kPlateWidth = 126;
constexpr float kLineHeight = 21;
constexpr float kPlatePadding = 3;
constexpr float kBadgeHeight = 26;
constexpr float kBadgePadding = 12;
constexpr float kWidestBadgeText = 92;
constexpr float kBadgeGap = 30;
constexpr float kPopSeconds = 0.2f;
constexpr float kBumpSeconds = 0.35f;
constexpr float kPulseSeconds = 0.6f;
constexpr Color kDimTint = Rgb(0x5d6170);
constexpr const char* kSilhouette = "avatars/0";
constexpr const char* kPlainFrame = "frames/0";

constexpr Placement Square(float x, float y, float side) { return At(x, y, side, side); }
// Multiplies the x of a mark: the badge sits at 30 for kRight and -30 for kLeft, and the dealer
// mark at -42 and 42.
constexpr float Towards(BadgeSide side) { return side == BadgeSide::kRight ? 1 : -1; }

}  // namespace

Badge::Badge(Node& parent, std::string name, float growth)
    : Plate(parent, std::move(name), theme::kBluePill),
      label(AddLabel(*this, "badge_text", {}, theme::kStrong.Sized(15))),
      growth(growth) {
  SetActive(false);
}

// A repeated call with the same words and look returns early, so the badge doesn't pop again. The
// connection to the language is made once, on the first call that gets past this.
void Badge::Show(Caption text, const PlateStyle& look) {
  if (IsActive() && text.Text() == label.Text() && look == Style()) return;
  SetCaption(label, std::move(text));
  // Heard after the label has taken the new language's words, since it joined after the label began to follow it.
  if (!followsLanguage) Language::Instance()->changed.Connect(*this, [this] { Fit(); });
  followsLanguage = true;
  Show(look);
}

// Keeps the words and, unlike the other overload, pops each time it is called.
void Badge::Show(const PlateStyle& look) {
  SetStyle(look);
  label.SetColor(look == theme::kGoldPill ? theme::kInkOnGold : kWhite);
  // Fits while the scale is still to be changed, so the pill has its final width when the pop
  // begins.
  Fit();
  SetActive(true);
  pop.Kill();
  SetScale(0.5f);
  pop = ScaleTo(*this, 1, kPopSeconds).Ease(ease::OutBack);
}

void Badge::Fit() {
  // Text that needs more than 92 is held to that width, which limits the pill to 116 with its
  // padding.
  const float textWidth = std::min(label.NaturalSize().x + 2, kWidestBadgeText);
  label.SetSize({textWidth, kBadgeHeight});
  const Vec2 size{textWidth + 2 * kBadgePadding, kBadgeHeight};
  // Has to come before SetSize, since it needs the old width. Growing from 64 to 84 with a growth
  // of 1 moves the centre 10 to the right, so the left edge stays put; with 0 the centre stays.
  SetPosition(Position() + Vec2(growth * (size.x - Size().x) / 2, 0));
  SetSize(size);
}

// Children are added from back to front: the glow lies behind the portrait, and the marks lie over
// it. The plate gets no size here, because ShowAmountLine sets it. The name hangs from the plate's
// top and the amount stands on its bottom, so both keep their margins at either height.
SeatView::SeatView(Node& parent, std::string name, BadgeSide side)
    : Node(parent, std::move(name)),
      glow(Hidden(AddImage(*this, "glow", Square(0, 0, kGlowSide), "effects/glow"))),
      portrait(AddGroup(*this, "portrait", Square(0, 0, kRingSide))),
      picture(AddImage(portrait, "ProfilePic", Square(0, 0, kPictureSide), kSilhouette)),
      frame(AddImage(portrait, "Border", Square(0, 0, kFrameSide), kPlainFrame)),
      ring(portrait.AddChild<TurnRing>("turn_ring", Square(0, 0, kRingSide))),
      plate(AddPlate(*this, "Name", {})),
      nameText(AddLabel(plate, "seat_name",
                        At(0, -kPlatePadding - kLineHeight / 2, kPlateWidth - 12, kLineHeight + 2).From(anchor::kTop),
                        theme::kStrong.Sized(17))),
      amountText(
          AddLabel(plate, "seat_amount",
                   At(0, kPlatePadding + kLineHeight / 2, kPlateWidth - 12, kLineHeight + 2).From(anchor::kBottom),
                   theme::kAmount.Sized(17))),
      badge(AddChild<Badge>("badge", At(Towards(side) * kBadgeGap, 32), Towards(side))),
      dealerMark(Hidden(AddImage(*this, "dealer_mark", Square(-Towards(side) * 42, 36, 32), "dealer_button"))),
      giftButton(Hidden(AddIconButton(*this, "gift_button", Square(-Towards(side) * 62, -12, 44), "icons/gift"))),
      sparkles(AddChild<Particles>("sparkles", Square(0, 0, kPictureSide), Sparkles())) {
  picture.SetFit(Fit::kCover).SetCornerRadius(kRound);
  ShowAmountLine(true);
}

// The top edge stays at -39 and the plate grows downwards: two lines make it 48 high with its
// centre at -63, one line makes it 27 high with its centre at -52.5.
void SeatView::ShowAmountLine(bool shown) {
  const float height = (shown ? 2 : 1) * kLineHeight + 2 * kPlatePadding;
  plate.Place(At(0, kPlateTop - height / 2, kPlateWidth, height));
  amountText.SetActive(shown);
}

void SeatView::BumpAmount(std::string text) {
  amountText.SetText(std::move(text));
  // A jump that is still running is finished first, so quick changes of the amount don't add up
  // their scales.
  Tween::CompleteAll(amountText);
  PunchScale(amountText, {0.3f, 0.3f}, kBumpSeconds, 4);
}

// Also restarts a halo that is already on, with the new colour. The scale goes back to 0.9 because
// the last pulse may have stopped anywhere up to 1.15, and the yoyo swings between its start and
// its target.
void SeatView::SetGlowing(bool glowing, Color color) {
  pulse.Kill();
  glow.SetActive(glowing);
  if (!glowing) return;
  glow.SetTint(color);
  glow.SetScale(0.9f);
  pulse = ScaleTo(glow, 1.15f, kPulseSeconds).Ease(ease::InOutSine).Loops(kForever, LoopMode::kYoyo);
}

void SeatView::SetDimmed(bool dimmed) {
  // A white tint brings back the sprites' own colours. The name plate and the marks are not
  // dimmed.
  for (Image* image : {&picture, &frame}) image->SetTint(dimmed ? kDimTint : kWhite);
}

// Leaves the plate's height, the dimming tint and the gift button as they were.
void SeatView::ShowEmpty() {
  picture.SetSprite(kSilhouette);
  frame.SetSprite(kPlainFrame);
  nameText.SetText({});
  amountText.SetText({});
  ring.Stop();
  badge.Hide();
  dealerMark.SetActive(false);
  SetGlowing(false);
}

SeatView& AddSeat(Node& parent, std::string name, Vec2 position, BadgeSide side) {
  return parent.AddChild<SeatView>(std::move(name), At(position), side);
}

}  // namespace orlimar
