#pragma once

#include "games/leads/offline/offline_game.hpp"
#include "games/leads/offline/tutorial_view.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {

// The first launch: a welcome, then a lesson in sorting, grouping, dragging and playing on the first scripted hand. The
// real table works underneath. Each step waits for its own deed and no other.
class HazariOfflineTutorialManager : public Component {
 public:
  HazariOfflineTutorialManager(Node& node, const OfflineTable& table, OfflineGame& game);

 private:
  void Start() override { StartRoutine(Welcome()); }

  Routine Welcome();
  void OnYes();
  // No step of the lesson, so that the first deal comes whenever Skip is pressed.
  void GiveCardAtStart() { game.DistributeCards(); }
  Routine Lesson();
  Routine ValueTutorialStart();
  Routine GroupStart();
  Routine DragAnimStart();
  void DragEnd();
  Routine ShowPlayButtonAnim();
  // Either ends the lesson, from any step.
  void SkipTutorial();
  void OnFakePlayButtonClick();

  Routine FadeDimmerIn();
  void Instruct(Caption instruction);
  void ClearStep();
  void LiftLabels(bool lifted);
  void PointAt(Vec2 position, float seconds, float degrees = 0);
  void PointAt(const Button& button);
  Tween DemonstrateDrag();
  Routine WaitFor(Signal<>& deed);

  void Praise();
  void PlayCardParticle();
  void ShowPopUp(Caption text, float y = 0, float shownSeconds = 1);
  void ShowPopUpForNextRounds();

  const OfflineTable table;
  OfflineGame& game;
  const TutorialView view;
  RoutineHandle lesson, praising;
  Tween pointing, popping;
  int roundCount = 0;
  int praiseCount = 0;
};

}  // namespace orlimar::leads
