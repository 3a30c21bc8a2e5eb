/*
 * Lays out the private table window as one dialog whose panel holds two groups: a pair of tiles
 * for creating or joining a table, and a form for typing or pasting a code. The tiles are built by
 * one helper, so they differ only in position, picture, text and button style. The result is a
 * bundle of references to the parts; what a press does is left to whoever receives it.
 */
#include "account/invitations/private_table.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

// A picture and a line of explanation above a button.
Button& AddWay(Node& parent, std::string name, float x, Sprite icon, Caption explanation, const ButtonStyle& style,
               Caption action) {
  // With centres at -145 and 145, tiles 270 wide leave a gap of 20 between them.
  Plate& tile = AddPlate(parent, name + "_tile", At(x, -38, 270, 280), theme::kRow);
  Plate& disc = AddPlate(tile, "disc", At(0, 74, 92, 92), theme::kPill);
  AddImage(disc, "icon", Filling(22), std::move(icon)).SetTint(theme::kGold);
  AddLabel(tile, "explanation", At(0, -14, 236, 64), theme::kBody.Sized(20), std::move(explanation));
  // The name is moved only here, since the tile's own name was made from it above.
  return WithClick(AddButton(tile, std::move(name), At(0, -92, 226, 56), style, std::move(action)));
}

}  // namespace

PrivateTableView BuildPrivateTableView(Node& parent) {
  Dialog& dialog = AddDialog(parent, "private_table_window", {620, 410});
  SetCaption(dialog.AddTitle(), Caption{"Private Table", "প্রাইভেট টেবিল"});
  Node& ways = AddGroup(dialog.panel, "join_or_create");
  // The form covers the same area as the two tiles, so it starts hidden and only one group should
  // show at a time.
  Node& entry = Hidden(AddGroup(dialog.panel, "code_entry"));
  AddImage(entry, "key", At(0, 84, 48, 48), "icons/key").SetTint(theme::kGold);
  AddLabel(entry, "explanation", At(0, 34, 540, 36), theme::kBody.Sized(22),
           Caption{"Enter the six-character code of your friend's table", "বন্ধুর টেবিলের ছয় অক্ষরের কোডটি লিখুন"});
  // Braced initialisers run from top to bottom, so this order is also the order in which the
  // widgets are added.
  PrivateTableView view{
      .dialog = dialog,
      .back = WithClick(dialog.AddCloseButton()),
      .joinAndCreatePanel = ways,
      .create = AddWay(ways, "private_create", -145, "icons/cards",
                       {"Open a table and share its code", "টেবিল খুলে কোডটি বন্ধুদের দিন"}, theme::kPrimary,
                       {"Create", "তৈরি করুন"}),
      .join = AddWay(ways, "private_join", 145, "icons/key",
                     {"Sit down at a friend's table by its code", "কোড দিয়ে বন্ধুর টেবিলে বসুন"}, theme::kSecondary,
                     {"Join", "যোগ দিন"}),
      .enterRoomIdPanel = entry,
      .roomIdInputField = entry.AddChild<TextInput>("room_code", At(-82, -36, 316, 58)),
      .paste =
          WithClick(AddButton(entry, "paste_code", At(165, -36, 150, 58), theme::kPlain, Caption{"Paste", "পেস্ট"})),
      .enter =
          WithClick(AddButton(entry, "enter_code", At(0, -136, 260, 60), theme::kPrimary, Caption{"Enter", "ঢুকুন"}))};
  SetCaption(view.roomIdInputField.placeholder, Caption{"Table code", "টেবিল কোড"});
  return view;
}

}  // namespace orlimar
