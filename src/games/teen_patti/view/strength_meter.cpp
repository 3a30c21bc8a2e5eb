/*
 * Shows how strong a hand is by its name and a row of bars that light up from left to right. The
 * bars are built once, each in a faint socket that stays visible while its bar is off. Showing a
 * hand only schedules bars to light; DisabaleCardStrength cancels what is pending and clears them.
 */
#include "games/teen_patti/view/strength_meter.hpp"

namespace orlimar::teen_patti {
namespace {

// One delay for each bar: the length of this array also sets how many bars are built.
constexpr std::array kBarDelays = {0.01f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
constexpr int kStrengthPerBar = 100;

// Red at 0, gold at 0.5 and green at 1. A share of 0.25 lies halfway between red and gold.
Color BarColor(float share) {
  return share < 0.5f ? Lerp(theme::kRed, theme::kGold, 2 * share) : Lerp(theme::kGold, theme::kGreen, 2 * share - 1);
}

}  // namespace

Caption RankCaption(HandRank rank) {
  const std::string english(RankName(rank));
  switch (rank) {
    case HandRank::kTrail:
      return {english, "ট্রেইল"};
    case HandRank::kStraightFlush:
      return {english, "স্ট্রেইট ফ্লাশ"};
    case HandRank::kRun:
      return {english, "রান"};
    case HandRank::kColor:
      return {english, "কালার"};
    case HandRank::kPair:
      return {english, "পেয়ার"};
    case HandRank::kHighCard:
      break;
  }
  return {english, "হাই কার্ড"};
}

StrengthMeter::StrengthMeter(Node& parent, std::string name)
    : Plate(parent, std::move(name), theme::kPlate),
      rankName(AddLabel(*this, "hand_rank", At(0, -22, kSize.x - 16, 24), theme::kAmount.Sized(18))) {
  for (std::size_t i = 0; i < kBarDelays.size(); ++i) {
    const float share = static_cast<float>(i) / (kBarDelays.size() - 1);
    const float height = Lerp(10.f, 34.f, share);
    // The centre rises with half the height, which keeps all feet at -6: the first bar is 10 high
    // around -1, the last 34 high around 11.
    const Placement place = At(Lerp(-56.f, 56.f, share), height / 2 - 6, 12, height);
    Plate& socket = AddPlate(*this, "socket", place, theme::Flat(kWhite.WithAlpha(0.14f), 3));
    bars.push_back(&AddPlate(socket, "bar", Filling(), theme::Flat(BarColor(share), 3)));
  }
  DisabaleCardStrength();
}

void StrengthMeter::ShowCardStrength(HandRank rank) {
  SetActive(true);
  SetCaption(rankName, RankCaption(rank));
  // A rank worth 300 lights bars 0 to 2, after 0.01, 0.1 and 0.2 seconds. Bars already lit stay
  // so; DisabaleCardStrength clears them between hands. A rank of 900 or more would make at()
  // throw.
  for (int bar = 0; bar < static_cast<int>(rank) / kStrengthPerBar; ++bar)
    ShowCardStrengthOnUI(bar, kBarDelays.at(bar));
}

void StrengthMeter::ShowCardStrengthOnUI(int bar, float seconds) {
  After(seconds, [this, bar] { bars[bar]->SetActive(true); });
}

void StrengthMeter::DisabaleCardStrength() {
  // A call still waiting would light its bar after the reset, and it would show with the next
  // hand.
  CancelDelayedCalls();
  for (Plate* bar : bars) bar->SetActive(false);
  SetActive(false);
}

}  // namespace orlimar::teen_patti
