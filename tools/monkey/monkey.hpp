#pragma once

#include <map>
#include <ostream>

#include "app/driver.hpp"

namespace orlimar {

// Plays the app at random; a seed gives the same play every time. A contained exception, or a screen that it cannot
// leave, is thrown as a DriveError.
class Monkey : public Tracked {
 public:
  // Each move is told to `trace` before it is made.
  Monkey(Driver& driver, std::uint64_t seed, std::ostream* trace = nullptr);

  // These three return early if the app quits.
  void Play(double seconds);
  // From the lobby, by a short cut. The app may turn the monkey away, as it would a player.
  void Enter(const std::string& scene);
  // By taps and Escape alone, until the lobby's doors can be tapped.
  void ReturnToLobby();

  const std::map<std::string, double>& SecondsByScene() const { return secondsByScene; }

 private:
  void TapSomething();
  void TapTwice();
  void TapAnywhere();
  void DragSomething();
  void TurnWheel();
  void PressEscape();
  void TypeSomething();
  void PressEditingKey();
  void SwitchNetwork();
  void GoToBackground();
  void Hesitate();
  void Watch();

  void TapOn(const Sight& sight);
  void SetOnline(bool value);
  void ChangeFortune();
  void SeekWayOut();
  std::vector<Sight> Tappable();
  Vec2 AnyPoint();
  void Note(std::string_view move);
  void RequireNoFault();

  Driver& driver;
  Random random;
  std::ostream* trace;
  bool online = true;
  // While set, it neither taps the ways out nor presses Escape, so that matches get played to their ends.
  bool staying = false;
  std::map<std::string, int> tapsByName;
  std::map<std::string, double> secondsByScene;
};

// The lobby, matchmaking and every table.
std::vector<std::string> PlayableScenes();

}  // namespace orlimar
