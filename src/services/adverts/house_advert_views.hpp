#pragma once

#include "engine/ui/slider.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar {

// `number` picks the game; they go round. Each view is labelled as an advert.
Node& BuildHouseBanner(Node& parent, int number);

struct FullScreenAdvertView {
  Node& root;
  Button& close;
  // Hidden, for a rewarded advert to show.
  Label& countdown;
  ProgressBar& progress;
};

FullScreenAdvertView BuildFullScreenAdvert(Node& parent, std::string name, int number);

}  // namespace orlimar
