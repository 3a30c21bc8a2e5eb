#pragma once

#include "games/leads/classic/classic_table.hpp"
#include "games/leads/classic/ticker.hpp"

namespace orlimar::leads {

// How a Nine Card game ended. Either panel stays three seconds; then its `callback` starts the next game.
class NineCardScoreCardUI : public Component {
 public:
  using Action = std::function<void()>;

  NineCardScoreCardUI(Node& root, const ClassicTable& table);

  // A crown, a halo and sparkles, until the panel goes.
  void MarkWinner(int seat);
  void OnCurrentGameEnd(int winnerIndex, Action callback);
  void OnDrawGame(Action callback);
  void HideScoreBoard();

 private:
  struct Banner {
    Plate& plate;
    Label& heading;
    Label& line;
  };
  static Banner AddBanner(Node& root, const std::string& name, Sprite picture);

  void Update() override;
  void Stay(const Banner& banner, Action callback);
  void OnScoreBoardShowEnd(const Action& callback);
  void UpdateGameOverCountDown();

  const std::vector<Handle<SeatView>> seats;
  std::vector<Handle<Image>> m_WinGO;
  const Banner m_GameOverPanel;
  const Banner m_DrawGO;
  Ticker mScoreCardTickerDelay;
  Ticker mGameOverPanelTicker;
  int mTimeLeftToRestart = 0;
};

}  // namespace orlimar::leads
