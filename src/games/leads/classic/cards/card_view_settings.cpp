/*
 * Keeps the player's choice between grouped and fanned cards in the stored settings and ties it to
 * two buttons. OnCreate reads the record, or makes one, and sets the buttons to match; it does not
 * tell the cards. A click goes through Choose, which updates the record, the buttons and the cards
 * and then logs the event.
 */
#include "games/leads/classic/cards/card_view_settings.hpp"

#include "base/log.hpp"
#include "games/leads/classic/hazari_constants.hpp"
#include "kit/match/game_analytics.hpp"
#include "services/settings/player_settings.hpp"

namespace orlimar::leads {
namespace {

CardViewSettings LoadOrMake(const StageObject& user, const std::string& key, std::string_view gameName) {
  const PlayerSettings store(user);
  if (const auto stored = store.Load<CardViewSettings>(key)) {
    LogDebug("{} settings is initialized {}", gameName, stored->currentCardSetting);
    return *stored;
  }
  // A new record is saved at once and not at the first choice, so it exists from the first visit
  // on and the -1 of an unset record is not what gets stored.
  const CardViewSettings fresh{static_cast<int>(CardViewOptions::SPLIT)};
  store.Save(key, fresh);
  return fresh;
}

}  // namespace

HazariSettingsPanel::HazariSettingsPanel(Node& node, SettingsView& settings, ClassicCards& cards)
    : Component(node),
      cards(cards),
      divisionSettingBtn(settings.AddAction("view_split", {"Cards in groups", "দলে সাজানো তাস"}, "icons/sort")),
      roundSettingBtn(settings.AddAction("view_round", {"Cards in a fan", "পাখার মতো তাস"}, "icons/cards")) {
  divisionSettingBtn.OnClick(*this, [this] { Choose(CardViewOptions::SPLIT, HazariConstants::VIEW_CHANGED_SPLIT); });
  roundSettingBtn.OnClick(*this, [this] { Choose(CardViewOptions::ROUND, HazariConstants::VIEW_CHANGED_ROUND); });
}

void HazariSettingsPanel::OnCreate() {
  // Until this has run the setting is still -1, which is no CardViewOptions value, so
  // GetCurrentCardViewSetting should not be asked earlier.
  hazariSettingsData = LoadOrMake(*this, HazariSettingsData::CLASS_NAME, "hazari");
  UpdateUI();
}

CardViewOptions HazariSettingsPanel::GetCurrentCardViewSetting() const {
  return static_cast<CardViewOptions>(hazariSettingsData.currentCardSetting);
}

void HazariSettingsPanel::Choose(CardViewOptions view, const char* eventName) {
  hazariSettingsData.currentCardSetting = static_cast<int>(view);
  PlayerSettings(*this).Save(HazariSettingsData::CLASS_NAME, hazariSettingsData);
  UpdateUI();
  cards.ChangeView(view);
  GameAnalytics::LogEvents(eventName);
}

void HazariSettingsPanel::UpdateUI() {
  // The button of the current view is the one switched off. A value other than ROUND counts as the
  // split view, so one of the two can always be clicked.
  const bool isRound = GetCurrentCardViewSetting() == CardViewOptions::ROUND;
  divisionSettingBtn.SetInteractable(isRound);
  roundSettingBtn.SetInteractable(!isRound);
}

void NineCardSettingsPanel::OnCreate() { LoadOrMake(*this, NineCardSettingsData::CLASS_NAME, "ninecard"); }

}  // namespace orlimar::leads
