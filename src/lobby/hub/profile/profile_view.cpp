/*
 * Builds the profile dialog and the dialog for choosing a name, and returns references to the
 * widgets that other code fills or listens to. The two share one kind of name field but differ in
 * how they open: the profile is a plain dialog that its component fades, the other a sliding one.
 * Values such as the id, the coins and the level are left for the components to write.
 */
#include "lobby/hub/profile/profile_view.hpp"

#include "protocol/backend/records.hpp"
#include "services/language/interface_texts.hpp"

namespace orlimar {
namespace {

// Used by the name dialog alone, which NamePanel opens with SlideIn and closes with SlideOut.
constexpr SlidingDialog::Motion kNameMotion{
    .darkness = 0.75f, .in = {0.75f, 1, /*overshoots=*/true}, .out = {0.5f, 0.5f}, .parkedY = 1500};

// Both dialogs get their field here, so the length limit, taken from the backend's records, and
// the placeholder cannot drift apart.
TextInput& AddNameInput(Node& parent, const Placement& where) {
  auto& input = parent.AddChild<TextInput>("name_input", where);
  input.SetLimit(backend::kLongestName);
  SetCaption(input.placeholder, &LangKeys::PLAYERNAME);
  return input;
}

// Adds a tile with a picture and a number, and returns the number's label for the caller to
// update. The label bears the given name and the tile the same name with a suffix, as in
// "matches_won" and "matches_won_tile".
Label& AddFigure(Node& parent, std::string name, Vec2 position, Sprite picture, const TextStyle& style) {
  Plate& tile = AddPlate(parent, name + "_tile", At(position, {312, 84}), theme::kRow);
  // Has to be read before the picture is moved into the image, after which its art can no longer
  // be relied on. Art under "icons/" is tinted blue, while the coin, trophy and crown keep their
  // own colours.
  const bool isIcon = picture.art.starts_with("icons/");
  Image& icon = AddImage(tile, "icon", At(-112, 0, 50, 50), std::move(picture));
  if (isIcon) icon.SetTint(theme::kBlue);
  return LocalDigits(AddLabel(tile, std::move(name), At(36, 0, 220, 44), style.Left()));
}

}  // namespace

ProfileView BuildProfileView(Node& parent) {
  Dialog& dialog = AddDialog(parent, "profile_panel", {1040, 570});
  SetCaption(dialog.AddTitle(), {"Profile", "প্রোফাইল"});

  // The card runs from -496 to -176 and the details beside it from -144 to 496. That leaves 32
  // between them and 24 to either edge of the 1040 wide panel.
  Plate& card = AddPlate(dialog.panel, "card", At(-336, -38, 320, 446), theme::kWell);
  AddImage(card, "glow", At(0, 110, 300, 300), "effects/glow").SetTint(theme::kGold.WithAlpha(0.3f));
  Plate& standing = AddPlate(card, "standing", At(0, -104, 230, 46), theme::kPill);

  Node& details = AddGroup(dialog.panel, "details", At(176, -38, 640, 446));
  AddLabel(details, "name_title", At(0, 208, 636, 28), theme::kCaption.Sized(18).Left(), &LangKeys::PLAYERNAME);
  Plate& level = AddPlate(details, "level", At(0, 39, 640, 116), theme::kRow);
  // Kept in a variable because the level number is added to the star, so its position counts from
  // the star's centre.
  Image& star = AddImage(level, "star", At(-258, 0, 96, 96), "level_star");
  AddLabel(level, "level_title", At(-100, 22, 190, 34), theme::kHeading.Sized(22).Left(), &LangKeys::LEVEL);

  // Shared by the three match figures; the coins get a larger style of their own.
  const TextStyle figure = theme::kStrong.Sized(22);
  // The four figure tiles, 312 wide and centred 164 to either side, fill the 640 wide details with
  // a gap of 16. The lower pair, at -181 and 84 high, ends at -223, the bottom of the group, so
  // there is no room for a third pair below.
  return {.dialog = dialog,
          .close = dialog.AddCloseButton(),
          .portrait = AddPortrait(card, {0, 110}, 190),
          .name = AddLabel(card, "profile_name", At(0, -14, 296, 40), theme::kHeading),
          .playerIdText = AddLabel(card, "player_id", At(0, -52, 296, 26), theme::kCaption),
          .playerCountryFlagImg = AddImage(standing, "flag", At(-78, 0, 39, 26)).SetCornerRadius(4),
          .playerLeaderboardRankText = AddLabel(standing, "profile_rank", At(26, 0, 150, 32), theme::kAmount.Sized(20)),
          .signIn = AddButton(card, "profile_sign_in", At(0, -176, 230, 52), theme::kSecondary, &LangKeys::FBBUTTON),
          .nameInput = AddNameInput(details, At(-88, 156, 464, 58)),
          .done = AddButton(details, "name_done", At(240, 156, 160, 58), theme::kPrimary, &LangKeys::DONE),
          .xpLevelText = LocalDigits(
              AddLabel(star, "profile_level", At(0, -4, 44, 36), theme::kAmount.Colored(theme::kInkOnGold))),
          .xpText = AddLabel(level, "profile_xp", At(150, 22, 290, 30), theme::kStrong.Colored(theme::kMuted).Right()),
          .progressBar = level.AddChild<ProgressBar>("profile_progress", At(50, -18, 490, 22), theme::kGreenPill),
          .coinText = AddFigure(details, "profile_coins", {-164, -80}, "coin", theme::kAmount.Sized(28)),
          .totalMatchPlayedText = AddFigure(details, "matches_played", {164, -80}, "icons/cards", figure),
          .totalMatchWinText = AddFigure(details, "matches_won", {-164, -181}, "trophy", figure),
          .winRationText = AddFigure(details, "win_rate", {164, -181}, "crown", figure)};
}

// Offers two ways on, parted by the divider at -86: typing a name above it, signing in below it.
// The enter button ends at -59 and the offer text starts at -104, so moving either towards the
// line soon makes them touch it.
NameView BuildNameView(Node& parent) {
  SlidingDialog& dialog = AddSlidingDialog(parent, "name_panel", {620, 480}, kNameMotion);
  Plate& panel = dialog.panel;
  SetCaption(dialog.AddTitle(), {"Choose Your Name", "আপনার নাম দিন"});
  AddLabel(panel, "reason", At(0, 122, 540, 56), theme::kBody.Sized(22),
           Caption{"Other players will see it at the table.", "টেবিলে অন্য খেলোয়াড়রা এই নাম দেখবে।"});
  AddPlate(panel, "divider", At(0, -86, 540, 1), theme::Flat(theme::kHairline));
  // The same offer text as on the login panel, taken from one source so that both promise the
  // same.
  AddLabel(panel, "offer", At(0, -120, 540, 32), theme::kAmount.Sized(20), InterfaceTexts::SignInOffer());
  return {.dialog = dialog,
          .close = dialog.AddCloseButton(),
          .nameText = AddNameInput(panel, At(0, 54, 480, 60)),
          .enter = AddButton(panel, "name_enter", At(0, -30, 240, 58), theme::kPrimary, &LangKeys::DONE),
          .signIn = AddButton(panel, "name_sign_in", At(0, -178, 240, 54), theme::kSecondary, &LangKeys::FBBUTTON)};
}

}  // namespace orlimar
