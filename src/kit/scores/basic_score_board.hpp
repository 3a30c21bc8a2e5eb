#pragma once

#include "engine/ui/scroll_list.hpp"
#include "kit/scores/score_header.hpp"

namespace orlimar {

// The running score sheet of a four-seat match: a row for each finished game, and the totals.
class BasicScoreBoard : public Component {
 public:
  // Builds its hidden dialog under `node`, which has to cover the screen.
  explicit BasicScoreBoard(Node& node);

  // Adds a row and scrolls to it.
  void SetScoreinUI(std::string client, std::string top, std::string left, std::string right);
  void SetTotalScores(std::string client, std::string top, std::string left, std::string right);
  void ClearScoreItems() { list.content.DestroyChildren(); }

  // Opens the board at its top; `callback` is what the continue button does.
  void ScoreBtnCallback(std::function<void()> callback);
  void HidePanel() { dialog.Close(); }
  // Hides it at once.
  void HandleEvent() { dialog.SetActive(false); }

  // These two go round the table, unlike the scores. The player's picture and name may be null.
  void SetPlayerAvatars(const Image* client, const Image& right, const Image& top, const Image& left);
  void SetPlayerNames(const Label* client, const Label& right, const Label& top, const Label& left);

  Dialog& dialog;
  Node& ScorerTextzHolder;
  SeatPictures ScorerAvatars;
  ScrollList& list;
  BasicScoreHandler& TotalScores;
  Button& ScoreBtn;
};

}  // namespace orlimar
