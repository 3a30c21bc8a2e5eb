/*
 * Lays out the shelf of a private table from left to right: a key picture, a heading with a hint,
 * the code and two buttons. It returns only the parts that change or react; the code label is left
 * without text, and the buttons without handlers, for the caller to supply.
 */
#include "matchmaking/private/table_code_view.hpp"

#include "services/language/caption.hpp"

namespace orlimar {

TableCodeView BuildTableCodeView(Node& shelf) {
  AddImage(shelf, "key", At(-516, 0, 112, 112), "menu/private_table");
  AddLabel(shelf, "heading", At(-334, 36, 220, 42), theme::kTitle.Sized(30).Left(), Caption{"Table Code", "টেবিল কোড"});
  AddLabel(shelf, "hint", At(-334, -24, 220, 76), theme::kBody.Sized(19).Colored(theme::kMuted).Left(),
           Caption{"Friends join you by entering this code.", "বন্ধুরা প্রাইভেট টেবিলে এই কোড দিয়ে যোগ দেবে।"});
  Plate& well = AddPlate(shelf, "code_well", At(48, 0, 480, 128), theme::kChosenRow);
  TextStyle letters = theme::kDisplay.Sized(70);
  letters.letterSpacing = 12;
  return {
      .roomIdText = AddLabel(well, "table_code", Filling(14), letters),
      .copyButton = AddButton(shelf, "copy_code", At(448, 36, 230, 56), theme::kSecondary, Caption{"Copy", "কপি"})
                        .SetIcon("icons/copy"),
      .shareButton = AddButton(shelf, "share_code", At(448, -36, 230, 56), theme::kPositive, Caption{"Share", "শেয়ার"})
                         .SetIcon("icons/share")};
}

}  // namespace orlimar
