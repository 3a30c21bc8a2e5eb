#pragma once

#include "kit/chat/face_picker.hpp"
#include "kit/table/corner_buttons.hpp"

namespace orlimar {

inline constexpr Vec2 kEmojiPanelSize{292, 84};
// From the window's top right corner: under the emoji button.
inline constexpr Vec2 kEmojiPanelUnderButton{-228, -109};

// A pop-up with a button for each emotion: "emoji_angry", "emoji_cry", "emoji_laugh" and "emoji_wink".
class EmojiPanel : public FacePicker {
 public:
  using Send = std::function<void(const std::string& message)>;

  // `panel` is the pop-up itself. Without `send`, a choice goes to the ChatManager as the person's message.
  explicit EmojiPanel(Node& panel, Send send = {});

 private:
  void Choose(const std::string& message);

  Send send;
};

// Hidden, and of kEmojiPanelSize whatever size `where` has.
EmojiPanel& AddEmojiPanel(Node& parent, Placement where, EmojiPanel::Send send = {});

struct EmojiButton {
  Button& button;
  EmojiPanel& panel;
};

// The button named "emoji", with the panel that it opens at `place` from the window's top right corner. A tap beside
// the panel or the back key closes it.
EmojiButton AddEmojiButton(CornerButtons& corners, EmojiPanel::Send send, Vec2 place = kEmojiPanelUnderButton);

}  // namespace orlimar
