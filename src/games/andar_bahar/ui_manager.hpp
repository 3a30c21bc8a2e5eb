#pragma once

#include "games/andar_bahar/view/table_view.hpp"
#include "services/language/caption.hpp"

namespace orlimar::andar_bahar {

// The table's screen: the start of a round with its countdown, the notification line and the glows of a result.
class AndarBaharUiManager : public Singleton<AndarBaharUiManager> {
 public:
  AndarBaharUiManager(Node& node, FeltView view) : Singleton(node), view(view) {}

  // Also sends a person who cannot afford a bet to the lobby.
  void GameStartTimerStart();
  void SetGameNotification(Caption notification);

  void AndarGlow() { ShowGlows(Side::kAndar); }
  void BaharGlow() { ShowGlows(Side::kBahar); }
  void DeactiveAllGlow() { ShowGlows(std::nullopt); }

  Signal<> countdownEnded;

 private:
  void Start() override;
  void OnDestroy() override;
  Routine GameStartTimer();
  void ShowGlows(std::optional<Side> winner);

  FeltView view;
  Tween gamenotificationTween;
};

}  // namespace orlimar::andar_bahar
