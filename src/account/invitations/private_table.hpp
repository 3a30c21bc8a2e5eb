#pragma once

#include "engine/ui/dialog.hpp"
#include "engine/ui/text_input.hpp"
#include "platform/device/app_links.hpp"

namespace orlimar {

class SetTableCoinScript;

struct PrivateTableView {
  Dialog& dialog;
  Button& back;
  Node& joinAndCreatePanel;
  Button& create;
  Button& join;
  Node& enterRoomIdPanel;
  TextInput& roomIdInputField;
  Button& paste;
  Button& enter;
};

PrivateTableView BuildPrivateTableView(Node& parent);

// The lobby's window for creating a private table, or joining one by its code.
class PrivateTable : public Singleton<PrivateTable> {
 public:
  static constexpr std::size_t kCodeLength = kTableCodeLength;

  // Builds its dialog under the node. The cost panel has to be drawn above it.
  PrivateTable(Node& node, SetTableCoinScript& costPanel);

  // Fades the window in.
  void Show();
  bool IsOpen() const { return view.dialog.IsActive(); }

  void OnJoinButtonClick();
  void OnEnterButtonClick();
  void OnCreateButtonClick();
  void OnPasteButtonClick();
  void OnBackButtonClick();

 private:
  PrivateTableView view;
  SetTableCoinScript& costPanel;
};

// Adds the window with the cost panel above it, both closed. Reach them by their Instance.
void AddTablePanels(Node& lobby);

class Device;

struct ClipboardExtension {
  // The input, followed by the text on the clipboard.
  static std::string GetFromClipboard(const Device& device, const std::string& input);
  static void CopyToClipboard(Device& device, const std::string& str);
};

}  // namespace orlimar
