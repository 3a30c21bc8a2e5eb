#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

struct RatingView {
  Dialog& dialog;
  Label& moodFace;
  Label& moodName;
  std::vector<Handle<Button>> stars;
  Button& submit;
  Button& close;
};

// Asks for stars after every four days of play, until the player has given five. A low rating opens the feedback form
// and a high one the store page.
class NewRateUs : public Singleton<NewRateUs> {
 public:
  static constexpr int dayLimit = 3;

  explicit NewRateUs(Node& root);

  void DayCheck();
  void Show();
  void Hide();
  // Stars are counted from 0.
  void StarButton(int starIndex);
  void RateSubmit();
  void RateClose() { Hide(); }

  Signal<int> OnRateUsSubmit;

 private:
  void Start() override;
  void LightStars();

  RatingView view;
  int starCount = -1;
  int newRateDayCount = 0;
};

}  // namespace orlimar
