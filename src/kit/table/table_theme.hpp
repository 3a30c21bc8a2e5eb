#pragma once

#include "kit/table/table_backdrop.hpp"
#include "services/profiles/environment_profiles.hpp"

// Each of these acts once, when its scene starts. If no theme has been chosen by then, one is drawn at random.
namespace orlimar {

class BGController : public Component {
 public:
  BGController(Node& node, Image& background) : Component(node), m_BG(background) {}

  Image& m_BG;
};

class MpBgController : public BGController {
 public:
  using BGController::BGController;

 private:
  void Start() override;
};
using OfflineBgController = MpBgController;

class MpTableController : public Component {
 public:
  MpTableController(Node& node, Image& table) : Component(node), table(table) {}

 private:
  void Start() override;

  Image& table;
};
using OfflineTableController = MpTableController;

// Builds the theme's decoration under its node, in place of the plain background.
class MpEnvironmentController : public Component {
 public:
  MpEnvironmentController(Node& node, Node& background) : Component(node), background(background) {}

 private:
  void Start() override;

  Node& background;
};

// AddTableBackdrop in the current theme. A game with a table of its own, such as "tables/poker", keeps that.
TableBackdrop AddThemedBackdrop(Node& root, const std::string& gameName, Sprite ownTable = {});

}  // namespace orlimar
