/*
 * Shows who won a lead: an arrow towards the seat, a glow round its cards, the combination's name
 * and the points. The arrow and the name each have a routine handle of their own, so a new one
 * stops the one before without touching the other. The points need no handle, just tweens that are
 * killed before the next score floats up. The parts are built once, hidden, and used again from
 * lead to lead. TakeAwayCards works on the hands instead and sends their played cards to the
 * winner.
 */
#include "games/leads/hand/lead_display.hpp"

#include "kit/chat/emoji_visual.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/language/interface_texts.hpp"

namespace orlimar::leads {
namespace {

constexpr PerSeat<float> kArrowAngles{180, -90, 0, 90};
constexpr float kArrowSide = 60;
constexpr float kArrowScale = 1.2f;
constexpr float kArrowDelay = 0.25f;
constexpr float kArrowGrowSeconds = 0.5f;
constexpr float kArrowShownSeconds = 0.75f;

constexpr float kPlayedCardSpacing = 50;
constexpr float kGlowMargin = 3;
// A group of four does not lie quite on the play spot.
constexpr PerSeat<float> kFourCardShift{-5, 9, -5, -16};

constexpr Vec2 kComboSize{156, 34};
constexpr float kComboDrop = 56;
constexpr float kComboFadeSeconds = 1;
constexpr float kComboShownSeconds = 1;

constexpr PerSeat<Vec2> kPointsRest{{{-345, -135}, {370, 165}, {-135, 185}, {-370, 165}}};
constexpr float kPointsRise = 50;
constexpr float kPointsPopSeconds = 0.25f;
constexpr float kPointsDelay = 0.5f;
constexpr float kPointsRiseSeconds = 0.75f;

}  // namespace

LeadDisplay& AddLeadDisplay(Node& root) { return root.AddChild<LeadDisplay>("lead_display", Filling()); }

// comboText is made inside comboPlate, so the plate has to be built before it. The text then shows
// and hides with the plate and needs no hiding of its own.
LeadDisplay::LeadDisplay(Node& parent, std::string name)
    : Node(parent, std::move(name)),
      glow(Hidden(AddPlate(*this, "winning_glow", {}, theme::Glow(theme::kGoldTop, 10)))),
      winningIndicator(Hidden(AddImage(*this, "winning_arrow", At(kLeadCentre, {kArrowSide, kArrowSide}), "arrow"))),
      comboPlate(Hidden(AddPlate(*this, "winning_combo", At({0, 0}, kComboSize), theme::kGoldPill))),
      comboText(AddLabel(comboPlate, "winning_combo_name", Filling(3), theme::kAmount.Colored(theme::kInkOnGold))),
      points(Hidden(LocalDigits(AddLabel(*this, "winning_points", At(0, 0, 130, 56), theme::kDisplay.Sized(44))))) {}

void LeadDisplay::ShowWinningIndicator(int seat) {
  pointing.Stop();
  pointing = StartRoutine(PointAt(seat));
}

// The arrow is fully grown after 0.25 + 0.5 = 0.75 seconds. The reaction comes then, and the arrow
// stays for another 0.75, so the whole takes 1.5 seconds. Where there is no EmojiVisual the
// reaction is skipped.
Routine LeadDisplay::PointAt(int seat) {
  if (seat == kOwnSeat) PlayTableSound(TableSound::PER_HAND_WIN_SOUND);
  co_await GrowIndicator(seat, kArrowScale, kArrowDelay);
  if (const auto emotes = EmojiVisual::Instance()) emotes->AiWinningReaction(seat);
  co_await Seconds(kArrowShownSeconds);
  HideIndicator();
}

// The timer starts together with the tween, so it has to count the tween's delay as well: with a
// growSeconds of 0.5 the arrow goes after 0.25 + 0.5 + 0.75 = 1.5 seconds. Sharing `pointing` with
// ShowWinningIndicator keeps an earlier hide from cutting this arrow short.
void LeadDisplay::TurnPointer(int seat, float growSeconds) {
  GrowIndicator(seat, kArrowScale, kArrowDelay, growSeconds);
  pointing.Stop();
  pointing = After(kArrowDelay + growSeconds + kArrowShownSeconds, [this] { HideIndicator(); });
}

Tween LeadDisplay::GrowIndicator(int seat, float scale, float delay) {
  return GrowIndicator(seat, scale, delay, kArrowGrowSeconds);
}

// The scale is set to 0 before the arrow becomes active, or it would stand there at its last size
// during the delay. Hiding it again is up to the caller.
Tween LeadDisplay::GrowIndicator(int seat, float scale, float delay, float seconds) {
  winningIndicator.SetRotation(kArrowAngles.at(seat));
  winningIndicator.SetScale(0);
  winningIndicator.SetActive(true);
  return ScaleTo(winningIndicator, scale, seconds).Delay(delay).Ease(ease::OutBack);
}

// The play spot is the middle of three cards, but four start further left, by kFourCardOffsets in
// the hand. For seat 0, cards 50 apart then run from -50 - 30 = -80 to 70, with their middle at
// -5, which is the shift used here. The two tables have to change together.
void LeadDisplay::ShowGlow(int seat, int cardCount) {
  const HandPlaces& places = kHandPlaces.at(seat);
  const Vec2 shift{cardCount > kGroupSize ? kFourCardShift[seat] : 0, 0};
  // From the middle of the first card to that of the last: 100 for three cards, 150 for four.
  const Vec2 spread{kPlayedCardSpacing * static_cast<float>(cardCount - 1), 0};
  glow.Place(At(places.playSpot + shift, kCardSize * places.playedScale + spread + 2 * kGlowMargin));
  glow.SetActive(true);
}

// The name may be anywhere in its routine, so both the routine and the fade under way are stopped
// before the plate is hidden.
void LeadDisplay::ClearLead() {
  glow.SetActive(false);
  naming.Stop();
  Tween::KillAll(comboPlate);
  comboPlate.SetActive(false);
}

void LeadDisplay::PlayerPerHandWinningComboTextFadeInAnim(int seat, std::string_view winningComboName) {
  NameCombo(seat, winningComboName, kComboFadeSeconds);
}

// Takes the plate over from FadeComboInAndOut, whose own fade-out would otherwise still come. The
// fade starts from whatever opacity the name has reached.
void LeadDisplay::PlayerPerHandWinningComboTextFadeOutAnim() {
  naming.Stop();
  Tween::KillAll(comboPlate);
  FadeTo(comboPlate, 0, kComboFadeSeconds).Ease(ease::OutExpo).OnComplete([this] { comboPlate.SetActive(false); });
}

void LeadDisplay::ShowComboName(int seat, std::string_view winningComboName) { NameCombo(seat, winningComboName, 0); }

// The order matters: NameCombo writes a caption of its own on the label, which SettingComboText
// then replaces.
void LeadDisplay::ShowComboInOwnLanguage(int seat, std::string_view winningComboName) {
  PlayerPerHandWinningComboTextFadeInAnim(seat, winningComboName);
  InterfaceTexts::SettingComboText(winningComboName, comboText);
}

void LeadDisplay::NameCombo(int seat, std::string_view name, float fadeInSeconds) {
  SetCaption(comboText, InterfaceTexts::ComboCaption(name));
  comboPlate.SetPosition(kHandPlaces.at(seat).playSpot - Vec2(0, kComboDrop));
  naming.Stop();
  naming = StartRoutine(FadeComboInAndOut(fadeInSeconds));
}

// With a fade-in of 1 second the name is gone after 1 + 1 + 1 = 3 seconds, and with none after 2.
Routine LeadDisplay::FadeComboInAndOut(float fadeInSeconds) {
  Tween::KillAll(comboPlate);
  comboPlate.SetOpacity(0);
  comboPlate.SetActive(true);
  co_await FadeTo(comboPlate, 1, fadeInSeconds).Ease(ease::OutExpo);
  co_await FadeTo(comboPlate, 0, kComboFadeSeconds).Delay(kComboShownSeconds);
  comboPlate.SetActive(false);
}

// The pop has to come second, because FloatPointsFrom kills every tween on the points. They pop up
// in 0.25 seconds, rest until 0.5, then rise by 50 and vanish at 1.25.
void LeadDisplay::PlayerPerHandWinnngScore(int seat, int score) {
  FloatPointsFrom(kPointsRest.at(seat), score, kPointsRise, kPointsRiseSeconds, kPointsDelay);
  points.SetScale(0);
  ScaleTo(points, 1, kPointsPopSeconds).Ease(ease::OutBack);
}

void LeadDisplay::PlayerPerHandWinningAmountTextAnim(Vec2 rest, int score, float seconds) {
  FloatPointsFrom(rest, score, kPointsRise, seconds, 0);
}

void LeadDisplay::FloatPointsFrom(Vec2 rest, int score, float rise, float seconds, float delay) {
  Tween::KillAll(points);
  points.SetText("+" + std::to_string(score));
  points.SetPosition(rest);
  points.SetActive(true);
  MoveYTo(points, rest.y + rise, seconds).Delay(delay).OnComplete([this] { points.SetActive(false); });
}

void TakeAwayCards(const PerSeat<Handle<LeadHand>>& hands, int winner, CardPool::Callback onArrival) {
  const Vec2 target = hands.at(winner)->GetPlayerCardTakeAwayPosition();
  // The exchange gives the callback to the first hand and leaves an empty one for the rest, so it
  // does not run once for each seat.
  for (const auto& hand : hands) hand->TakeAwayPlayedCards(target, std::exchange(onArrival, {}));
  PlayTableSound(TableSound::CARD_DEAL);
}

}  // namespace orlimar::leads
