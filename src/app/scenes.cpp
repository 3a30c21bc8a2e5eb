#include "app/scenes.hpp"

#include "engine/ui/widgets.hpp"

namespace orlimar {

// Every scene of the app, a line each.
void RegisterScenes(Scenes& scenes) {
  scenes.Register(kFirstScene, [](Node& root) { AddImage(root, "logo", At(0, 0, 680, 200), "logo"); });
}

}  // namespace orlimar
