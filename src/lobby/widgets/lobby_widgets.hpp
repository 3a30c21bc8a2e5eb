#pragma once

#include "engine/ui/particles.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar {

// A ring that fills clockwise round its node, with sparks at its tip.
class AvatarFill : public Component {
 public:
  explicit AvatarFill(Node& node, float worldRadius = 1);

  void Fill();
  void PlayWinParticle() { winParticle.Play(); }

  float fillDuration = 3;
  std::function<Color(float)> fillGradient = [](float share) { return Lerp(theme::kGreen, theme::kRed, share); };
  Plate& fillImage;
  Particles& activeParticle;
  Particles& winParticle;

 private:
  Routine Run();

  float radius;
  RoutineHandle filling;
};

// Shows the frame rate, or that the game is paused.
class FPSCounter : public Component {
 public:
  FPSCounter(Node& node, Label& fpsText) : Component(node), fpsText(fpsText) {}

 private:
  void Start() override { StartRoutine(Run()); }
  void OnPause(bool paused) override;
  Routine Run();

  Label& fpsText;
};

// Marks the chosen one of a row of profile pictures by its border.
class PlayerProfileScript : public Singleton<PlayerProfileScript> {
 public:
  PlayerProfileScript(Node& node, std::vector<Handle<Node>> borders)
      : Singleton(node), playerProfileBorder(std::move(borders)) {}

  // An index outside the row changes nothing.
  void SelectedBorderColor(int index);
  void UnSelectedBorderColor(int index);

 private:
  void Start() override;
  bool InRow(int index) const { return index >= 0 && index < std::ssize(playerProfileBorder); }

  std::vector<Handle<Node>> playerProfileBorder;
  int previousSelectedprofilePicIndex = -1;
};

// Marks a node as the matchmaking's place in a lay-out; it has no behaviour.
class LobbyMatchmaking : public Component {
 public:
  using Component::Component;
};

// Brings the opacity ever closer to the target, by `fadeRate` of the remaining way a second.
Routine FadeIn(Handle<Node> image, float targetAlpha, float fadeRate);

}  // namespace orlimar
