/*
 * Lays out a settings dialog from the top edge down: three fixed rows, then a grid of action
 * buttons that AddAction extends. Positions are measured from the panel's top, so it can grow
 * downwards without moving what is already placed. The view holds no behaviour; its public
 * controls are there for its owner to connect.
 */
#include "kit/panels/settings_view.hpp"

namespace orlimar {
namespace {

constexpr float kWidth = 580;
constexpr Vec2 kRowSize{510, 62};
constexpr float kRowPitch = 70;
constexpr float kFirstRowY = -126;
// The rows stand at -126, -196 and -266; one more pitch and 6 of extra space put the first buttons
// at -342.
constexpr float kFirstActionY = kFirstRowY - 3 * kRowPitch - 6;
constexpr Vec2 kActionSize{248, 56};
// Gives 131, at which the outer edges of a pair of buttons line up with the edges of the rows
// above.
constexpr float kActionX = (kRowSize.x - kActionSize.x) / 2;
// The distance from the centre of the last line of buttons to the panel's lower edge, which leaves
// room for the version.
constexpr float kFootHeight = 78;

Node& AddRow(Node& panel, int index, Sprite icon, Caption title) {
  const float y = kFirstRowY - kRowPitch * static_cast<float>(index);
  Plate& row = AddPlate(panel, "row", At({0, y}, kRowSize).From(anchor::kTop), theme::kRow);
  AddImage(row, "icon", At(36, 0, 32, 32).From(anchor::kLeft), std::move(icon)).SetTint(theme::kGold);
  AddLabel(row, "row_title", At(158, 0, 180, 40).From(anchor::kLeft), theme::kStrong.Sized(23).Left(),
           std::move(title));
  return row;
}

ToggleSlider& AddSwitch(Node& row, std::string name) {
  return row.AddChild<ToggleSlider>(std::move(name), At({-58, 0}, Toggle::kSize).From(anchor::kRight));
}

constexpr Placement Arrow(float x) { return At(x, 0, 46, 46).From(anchor::kRight); }

}  // namespace

// Members are built in the order the class declares them, and `languageRow` has to come before the
// two arrows, which are placed in it.
SettingsView::SettingsView(Node& parent, std::string name)
    : Dialog(parent, std::move(name), {kWidth, -kFirstActionY}),
      cross(AddCloseButton()),
      sound(AddSwitch(AddRow(panel, 0, "icons/speaker", &LangKeys::SOUND), "sound_toggle")),
      vibration(AddSwitch(AddRow(panel, 1, "icons/vibration", &LangKeys::VIBRATION), "vibration_toggle")),
      languageRow(AddRow(panel, 2, "icons/language", {"Language", "ভাষা"})),
      previousLanguage(AddIconButton(languageRow, "language_left", Arrow(-208), "icons/back")),
      nextLanguage(AddIconButton(languageRow, "language_right", Arrow(-42), "icons/forward")),
      version(AddLabel(panel, "version", At(0, 26, 400, 26).From(anchor::kBottom), theme::kCaption)) {
  SetCaption(AddTitle(), &LangKeys::SETTINGS);
  // -125 is halfway between the arrows at -208 and -42.
  AddLabel(languageRow, "language", At(-125, 0, 112, 40).From(anchor::kRight), theme::kAmount, &LangKeys::LANGUAGE);
}

// An odd button out is centred until a partner comes. The first stands at x = 0, y = -342 and
// makes the panel 78 + 342 = 420 high. The second moves it to -131 and takes 131 on the same line.
// The third starts a new line at -412, and the panel grows to 490.
Button& SettingsView::AddAction(std::string name, Caption caption, Sprite icon, const ButtonStyle& style) {
  // Counted before the new button is added, so an even number means that all lines are full.
  const bool startsRow = actions.size() % 2 == 0;
  const float y = kFirstActionY - kRowPitch * static_cast<float>(actions.size() / 2);
  if (!startsRow) actions.back()->SetAnchoredPosition({-kActionX, y});
  const Placement where = At({startsRow ? 0 : kActionX, y}, kActionSize).From(anchor::kTop);
  actions.push_back(&AddButton(panel, std::move(name), where, style, std::move(caption)).SetIcon(std::move(icon)));
  panel.SetSize({kWidth, kFootHeight - y});
  return *actions.back();
}

}  // namespace orlimar
