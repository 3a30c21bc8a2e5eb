/*
 * Names the leaderboard dialog's widgets, so that building them stays apart from filling them.
 */
#pragma once

#include <array>

#include "engine/ui/scroll_list.hpp"
#include "lobby/hub/hub_widgets.hpp"

namespace orlimar {

struct RankPage {
  Node& page;
  ScrollList& list;
  EmptyNote& note;
  Button& retry;
};

struct PodiumPlace {
  Image& top3RankPlayerAvatar;
  Label& top3RankPlayerMoneyAmount;
};

// Holds references, so a copy of the view drives the same widgets. It cannot be reassigned and
// must not be used after the dialog is destroyed.
struct LeaderboardView {
  Dialog& dialog;
  Button& close;
  Label& LeaderboardMonth;
  Label& LeaderboardTimer;
  std::array<PodiumPlace, 3> podium;
  Image& leaderboardPlayerProfilePic;
  Label& leaderboardPlayerName;
  Label& leaderboardPlayerRank;
  Label& leaderboardPlayerCointAmount;
  Button& leaderBoardFacebookLogInButton;
  Button& globalLeaderboardButton;
  Button& friendsLeaderboardButton;
  RankPage global;
  RankPage friends;
};

LeaderboardView BuildLeaderboardView(Node& parent);

}  // namespace orlimar
