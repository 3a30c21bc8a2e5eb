#pragma once

#include "games/leads/classic/cards/classic_cards.hpp"
#include "kit/panels/settings_view.hpp"
#include "services/settings/record.hpp"

namespace orlimar::leads {

struct CardViewSettings {
  int currentCardSetting = -1;  // a CardViewOptions value

  RecordFields Fields() { return {{"currentCardSetting", &currentCardSetting}}; }
};

struct HazariSettingsData : CardViewSettings {
  static constexpr char CLASS_NAME[] = "HazariSettingsData";
};

struct NineCardSettingsData : CardViewSettings {
  static constexpr char CLASS_NAME[] = "NineCardSettingsData";
};

// The buttons "view_split" and "view_round" in the table's settings. A choice is stored and applied at once; each deal
// starts in the split view all the same.
class HazariSettingsPanel : public Component {
 public:
  HazariSettingsPanel(Node& node, SettingsView& settings, ClassicCards& cards);

  CardViewOptions GetCurrentCardViewSetting() const;

 private:
  void OnCreate() override;
  void Choose(CardViewOptions view, const char* eventName);
  void UpdateUI();

  ClassicCards& cards;
  Button& divisionSettingBtn;
  Button& roundSettingBtn;
  CardViewSettings hazariSettingsData;
};

// Nine Card has one view, so this only sees to it that the record exists.
class NineCardSettingsPanel : public Component {
 public:
  using Component::Component;

 private:
  void OnCreate() override;
};

}  // namespace orlimar::leads
