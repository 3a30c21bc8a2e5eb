/*
 * Lays out the opening picture and adds a component whose routine waits, dims the logo and the
 * list of games, and then loads the utility scene. Those two share a group so that one tween dims
 * both.
 */
#include "services/scenes/splash.hpp"

#include "engine/stage.hpp"
#include "engine/ui/widgets.hpp"
#include "services/scenes/emblem.hpp"
#include "services/scenes/scene_names.hpp"

namespace orlimar {
namespace {

constexpr float kFanSeconds = 0.9f;
constexpr float kWaitSeconds = 2;
constexpr float kFadeSeconds = 0.75f;
constexpr float kFadedOpacity = 0.8f;

class SplashScreenUiManager : public Component {
 public:
  SplashScreenUiManager(Node& node, Node& frontGround) : Component(node), FrontGround(frontGround) {}

 private:
  void Start() override { StartRoutine(GiveWay()); }

  Routine GiveWay() {
    // The fan opens in 0.9 seconds, so it has stood still for about 1.1 when the fade begins.
    co_await Seconds(kWaitSeconds);
    co_await FadeTo(FrontGround, kFadedOpacity, kFadeSeconds);
    GetStage().scenes.Load(scene::kUtility, LoadMode::kSingle);
  }

  Node& FrontGround;
};

}  // namespace

void BuildSplashScene(Node& root) {
  AddBackground(root);
  AddEmblem(root, {0, 60}, kFanSeconds);
  // The cards stay out of the fade: they overlap, and would show through each other.
  Node& frontGround = AddGroup(root, "splash");
  // Found by the name that AddEmblem gives it, so the two have to agree.
  root.Find("logo")->SetParent(frontGround);
  AddLabel(frontGround, "games", At(0, -190, 900, 36), theme::kStrong.Colored(theme::kMuted),
           "Hazari  ·  Nine Card  ·  Teen Patti  ·  Poker  ·  Rummy  ·  Andar Bahar");
  root.AddComponent<SplashScreenUiManager>(frontGround);
}

}  // namespace orlimar
