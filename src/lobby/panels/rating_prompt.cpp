/*
 * Counts the days on which the game was started and, after enough of them, asks for a star rating.
 * Start must run before DayCheck, because it loads and advances the count that DayCheck compares
 * with the limit. StarButton records the choice in starCount and redraws from it, and RateSubmit
 * reads it to pick the page to open. The day count and a high rating are kept in the preferences,
 * so they outlast a restart.
 */
#include "lobby/panels/rating_prompt.hpp"

#include "account/back_key.hpp"
#include "lobby/rewards/timers.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/device.hpp"
#include "platform/device/preferences.hpp"
#include "services/language/interface_texts.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr char kLastDayKey[] = "NewRateUsDay";
constexpr char kDayCountKey[] = "newRateDayCount";
constexpr char kRatingKey[] = "newstarcount";

constexpr std::array kMoods{"😞", "😕", "😐", "😊", "😍"};
constexpr char kUndecided[] = "🤔";
// Ratings count from 0 here and in the preferences, so five stars are stored as 4.
constexpr int kFourStars = 3, kFiveStars = 4;
constexpr float kOpenSeconds = 0.3f;

RatingView BuildRatingView(Node& root) {
  Dialog& dialog = AddDialog(root, "rating_panel", {560, 490});
  Node& panel = dialog.panel;
  std::vector<Handle<Button>> stars;
  for (int star = 0; star < std::ssize(kMoods); ++star) {
    // Centres the row on the middle star: the five stand at -168, -84, 0, 84 and 168.
    const Placement where = At(static_cast<float>(star - 2) * 84, -44, 76, 76);
    Button& button = AddButton(panel, fmt::format("star_{}", star + 1), where, theme::kBare);
    button.icon.Place(Filling(2));
    stars.emplace_back(button);
  }
  Button& submit = AddButton(panel, "submit", At(0, -182, 230, 60), theme::kPrimary);
  InterfaceTexts::SetRatePanelLanguage(dialog.AddTitle(),
                                       AddLabel(panel, "question", At(0, 136, 480, 44), theme::kBody), submit.label);
  return {.dialog = dialog,
          .moodFace = AddLabel(panel, "mood_face", At(0, 56, 120, 110), theme::kStrong.Sized(76)),
          .moodName = AddLabel(panel, "mood", At(0, -112, 400, 38), theme::kAmount.Sized(26)),
          .stars = std::move(stars),
          .submit = submit,
          .close = dialog.AddCloseButton()};
}

}  // namespace

NewRateUs::NewRateUs(Node& root) : Singleton(root), view(BuildRatingView(root)) {
  WithClick(view.close).OnClick(*this, [this] { RateClose(); });
  PressOnBackKey(view.dialog, view.close);
  WithClick(view.submit).OnClick(*this, [this] { RateSubmit(); });
  for (int star = 0; star < std::ssize(view.stars); ++star) {
    // The index is captured by value, since the loop variable is gone by the time a star is
    // pressed.
    WithClick(*view.stars[star]).OnClick(*this, [this, star] { StarButton(star); });
  }
}

void NewRateUs::Start() {
  auto& preferences = Use<Preferences>();
  const std::string today = MonthDayYear(Use<Clock>().Now());
  newRateDayCount = preferences.GetInt(kDayCountKey);
  // Further starts on the same day leave the count alone. The days need not be consecutive, as a
  // gap does not reset it.
  if (preferences.GetString(kLastDayKey) != today) {
    preferences.SetString(kLastDayKey, today);
    preferences.SetInt(kDayCountKey, ++newRateDayCount);
  }
  Hide();
}

void NewRateUs::DayCheck() {
  if (Use<Preferences>().GetInt(kRatingKey) >= kFiveStars) return;
  // Starts on three different days give 1, 2 and 3, which stay hidden; the fourth gives 4 and
  // shows the dialog. The stored count then returns to 0, so the next new day counts as 1.
  if (newRateDayCount <= dayLimit) return Hide();
  Show();
  Use<Preferences>().SetInt(kDayCountKey, 0);
}

void NewRateUs::Show() {
  starCount = -1;
  view.moodFace.SetText(kUndecided);
  view.moodName.SetText("?");
  LightStars();
  view.dialog.SetActive(true);
  ScaleTo(view.dialog.panel, 1, kOpenSeconds).Ease(ease::OutBack);
}

void NewRateUs::Hide() {
  // An opening animation still running would scale the panel up again after it is set to 0, the
  // size from which Show grows it.
  Tween::KillAll(view.dialog.panel);
  view.dialog.SetActive(false);
  view.dialog.panel.SetScale(0);
}

void NewRateUs::StarButton(int starIndex) {
  // at() throws for an index outside 0 to 4, before starCount changes.
  view.moodFace.SetText(kMoods.at(starIndex));
  starCount = starIndex;
  InterfaceTexts::SetLanguageForRateEmotion(starIndex, view.moodName);
  // Finishes an earlier punch first, so that quick presses start from the full size and the face
  // doesn't keep a size caught halfway.
  Tween::CompleteAll(view.moodFace);
  PunchScale(view.moodFace, {0.25f, 0.25f}, 0.4f, 5);
  LightStars();
}

void NewRateUs::LightStars() {
  for (int star = 0; star < std::ssize(view.stars); ++star) {
    // With starCount at 2, stars 0, 1 and 2 are lit; at -1, none is.
    const bool lit = star <= starCount;
    view.stars[star]
        ->icon.SetSprite(lit ? "icons/star" : "icons/star_outline")
        .SetTint(lit ? theme::kGold : theme::kMuted);
  }
}

void NewRateUs::RateSubmit() {
  if (starCount < 0) return ShowToast("Please Choose a Rating!", "Rating");
  const bool pleased = starCount >= kFourStars;
  // Four stars are stored as 3, which is still below the limit in DayCheck, so the question comes
  // back later; a 4 ends it. Lower ratings are not stored.
  if (pleased) Use<Preferences>().SetInt(kRatingKey, starCount);
  Use<Device>().OpenLink(pleased ? Use<AppSettings>().storeAddress : Use<AppSettings>().feedbackAddress);
  Hide();
  OnRateUsSubmit.Raise(starCount);
}

}  // namespace orlimar
