/*
 * Runs the dialog for private tables, which switches between a panel to choose creating or joining
 * and a panel to enter a room code. Creating is left to the cost panel; joining takes a typed or
 * pasted code, checks its length and passes it to JoinPrivateTable.
 */
#include "account/invitations/private_table.hpp"

#include "account/back_key.hpp"
#include "account/invitations/table_cost_panel.hpp"
#include "account/invitations/table_entry.hpp"
#include "base/text.hpp"
#include "platform/device/device.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {

PrivateTable::PrivateTable(Node& node, SetTableCoinScript& costPanel)
    : Singleton(node), view(BuildPrivateTableView(node)), costPanel(costPanel) {
  view.back.OnClick(*this, [this] { OnBackButtonClick(); });
  // Going through the button makes the back key do the same tidying up as a click on it.
  PressOnBackKey(view.dialog, view.back);
  view.create.OnClick(*this, [this] { OnCreateButtonClick(); });
  view.join.OnClick(*this, [this] { OnJoinButtonClick(); });
  view.paste.OnClick(*this, [this] { OnPasteButtonClick(); });
  view.enter.OnClick(*this, [this] { OnEnterButtonClick(); });
  // Submitting the field clicks the button, so both ways of confirming share one path.
  view.roomIdInputField.submitted.Connect(*this, [this](const std::string&) { view.enter.Click(); });
}

void PrivateTable::Show() { view.dialog.Open(); }

void PrivateTable::OnJoinButtonClick() {
  view.joinAndCreatePanel.SetActive(false);
  view.enterRoomIdPanel.SetActive(true);
  view.roomIdInputField.Focus();
}

void PrivateTable::OnEnterButtonClick() {
  const std::string& code = view.roomIdInputField.Text();
  // Only the length is tested here; whether such a room exists is not known at this point.
  if (CountCharacters(code) != kCodeLength) return ShowToast(Caption{"Invalid ID", "কোডটি সঠিক নয়"}.Text());
  JoinPrivateTable(code);
}

void PrivateTable::OnCreateButtonClick() { costPanel.OpenToCreate(); }

void PrivateTable::OnPasteButtonClick() {
  const std::string pasted = ClipboardExtension::GetFromClipboard(Use<Device>(), "");
  // Keeping the end lets a whole message be pasted if the code comes last. Trimming goes first, or
  // a final line break would take the place of a character: with a length of 4, "Room 1234" and a
  // line break give "1234".
  view.roomIdInputField.SetText(LastCharacters(Trim(pasted), kCodeLength));
}

void PrivateTable::OnBackButtonClick() {
  // Back leaves the dialog from either panel, so everything is reset here and the next Show, which
  // only opens the dialog, begins at the choice with an empty field.
  view.roomIdInputField.SetText("");
  view.joinAndCreatePanel.SetActive(true);
  view.enterRoomIdPanel.SetActive(false);
  view.dialog.SetActive(false);
}

void AddTablePanels(Node& lobby) {
  Node& window = AddGroup(lobby, "private_tables");
  // The cost panel is created while the argument is evaluated, so it exists before PrivateTable
  // stores its reference, and it must live as long.
  window.AddComponent<PrivateTable>(AddGroup(lobby, "table_choice").AddComponent<SetTableCoinScript>());
}

std::string ClipboardExtension::GetFromClipboard(const Device& device, const std::string& input) {
  // The given text goes in front of the clipboard's; pasting a code passes an empty one to get the
  // clipboard alone.
  return input + device.GetClipboard();
}

void ClipboardExtension::CopyToClipboard(Device& device, const std::string& str) { device.SetClipboard(str); }

}  // namespace orlimar
