/*
 * Adds two buttons to the settings panel, and a click on one starts that game's classic table at
 * the OFFLINE cost held in its profile. The captions and the charge both go through ChosenCost, so
 * a button shows the figure that will be asked for. The captions start out empty and do not follow
 * the profile by themselves, so ShowCosts has to run before the buttons are seen and again after a
 * cost changes.
 */
#include "lobby/doors/classic_doors.hpp"

#include "account/coins/coin_system.hpp"
#include "kit/panels/basic_settings_panel.hpp"
#include "services/profiles/environment_profiles.hpp"
#include "services/profiles/game_profiles.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

// Smaller than the grid's other buttons: the name and the cost share one line, and a cost can have four digits.
constexpr ButtonStyle kDoorStyle{theme::kSecondary.plate, theme::kSecondary.text.Sized(17)};

int ChosenCost(GameType game) { return GameProfileSystem::Instance()->GetProfileEntryCost(game, TableType::OFFLINE); }

void EnterClassicTable(GameType game) {
  // While a scene is being replaced a second click must do nothing, or Hazari's cost would be
  // deducted twice.
  if (SceneLoader::Instance()->IsReplacing()) return;
  GameProfileSystem& profiles = *GameProfileSystem::Instance();
  // This comes before the write to perHandCost, which goes to whichever profile is current.
  profiles.SetCurrentProfile(game, TableType::OFFLINE);
  const int cost = ChosenCost(game);
  const bool hazari = game == GameType::HAZARI;
  if (!hazari) profiles.GetCurrentGameProfile()->perHandCost = cost;
  if (!CoinSystem::Instance()->HasEnoughBalance(cost)) return ShowToast("Not enough balance!", "Balance");

  // The Hazari table charges only the matches after its first.
  if (hazari) CoinSystem::Instance()->DeductCoins(cost);
  EnvironmentProfileSystem::Instance()->SetCurrentGameEnvironment(hazari, cost);
  BasicSettingsPanel::RestartGame(hazari ? "Hazari" : "NineCard");
}

Button& AddClassicDoor(SettingsView& settings, std::string name, GameType game) {
  return WithClick(settings.AddAction(std::move(name), Caption(), "icons/cards", kDoorStyle)).OnClick(settings, [game] {
    EnterClassicTable(game);
  });
}

}  // namespace

ClassicDoors::ClassicDoors(Node& root, SettingsView& settings)
    : Component(root),
      hazari(AddClassicDoor(settings, "classic_hazari", GameType::HAZARI)),
      nineCard(AddClassicDoor(settings, "classic_nine_card", GameType::NINE_CARD)) {}

void ClassicDoors::ShowCosts() {
  SetCaption(hazari, Caption{"Classic Hazari · {}", "ক্লাসিক হাজারি · {}"}.With(ChosenCost(GameType::HAZARI)));
  SetCaption(nineCard,
             Caption{"Classic Nine Card · {}", "ক্লাসিক নাইন কার্ড · {}"}.With(ChosenCost(GameType::NINE_CARD)));
}

}  // namespace orlimar
