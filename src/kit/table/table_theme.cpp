/*
 * Applies the current environment profile to a table's backdrop. AddThemedBackdrop builds the
 * plain backdrop and attaches components to it, which put in the theme's pictures when they start.
 * They all ask CurrentTheme, so the first to find no theme causes the random draw and the others
 * use its result.
 */
#include "kit/table/table_theme.hpp"

#include "services/scenes/scene_loader.hpp"

namespace orlimar {
namespace {

EnvironmentProfileSystem& Themes() { return *EnvironmentProfileSystem::Instance(); }

const EnvironmentProfile& CurrentTheme() {
  if (!Themes().GetCurrentEnvironmentProfile()) Themes().SetEnvironmentProfileRandomly();
  return *Themes().GetCurrentEnvironmentProfile();
}

}  // namespace

void MpBgController::Start() { Themes().SetBackgroundImg(CurrentTheme().BgId, m_BG); }

void MpTableController::Start() { table.SetSprite(Themes().Tables.at(CurrentTheme().TableId)); }

void MpEnvironmentController::Start() {
  const EnvironmentProfile& current = CurrentTheme();
  if (!current.Environment) return;
  // The decoration takes the background's place. A theme without one has returned above and leaves
  // the background showing.
  background.SetActive(false);
  Node& decoration = current.Environment(node);
  if (auto* picture = dynamic_cast<Image*>(decoration.Find("BG"))) Themes().SetBackgroundImg(current.BgId, *picture);
  const bool atPoker = SceneLoader::Instance()->GetCurrentSceneName() == scene::kPoker;
  decoration.SetScale(atPoker ? 1 : EnvironmentProfile::kDecorationScale);
}

TableBackdrop AddThemedBackdrop(Node& root, const std::string& gameName, Sprite ownTable) {
  const TableBackdrop backdrop = AddTableBackdrop(root, gameName);
  root.AddComponent<MpBgController>(backdrop.background);
  backdrop.environment.AddComponent<MpEnvironmentController>(backdrop.background);
  // A game's own table gets no MpTableController, which would replace its sprite at the start.
  if (ownTable) {
    backdrop.table.SetSprite(std::move(ownTable));
  } else {
    root.AddComponent<MpTableController>(backdrop.table);
  }
  return backdrop;
}

}  // namespace orlimar
