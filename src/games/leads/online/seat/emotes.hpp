#pragma once

#include "games/leads/online/online_table.hpp"
#include "kit/chat/face_picker.hpp"

namespace orlimar::leads {

// The emote over one seat. A new one takes the place of the last.
class MpEmojiVisual : public Component {
 public:
  using Component::Component;

  // On this screen alone, with its sound. `emojiNo` is a place in kEmotes.
  void ShowEmojiInAll(int emojiNo);

 private:
  Handle<Node> bubble;
  int lastEmoji = -1;
};

// The picker, with the buttons "emote_0" and so on, and the way of an emote to and from the other people in the room.
class MpEmojiPanel : public FacePicker {
 public:
  // The visuals go by view position.
  MpEmojiPanel(Node& panel, PerSeat<Handle<MpEmojiVisual>> playerEmojiVisuals);

 private:
  void ShowEmoji(int emojiNo);
  void ShowEmojiSync(int playerIndex, int emojiIndex);
  int LocalSeat() const;

  const PerSeat<Handle<MpEmojiVisual>> playerEmojiVisuals;
};

using HazariMpEmojiVisual = MpEmojiVisual;
using NinecardMpEmojiVisual = MpEmojiVisual;
using HazariMpEmojiPanel = MpEmojiPanel;
using NinecardMpEmojiPanel = MpEmojiPanel;

// With the button named "emoji". The back key, or a tap anywhere else, closes the picker.
void AddEmotes(const OnlineTable& table);

}  // namespace orlimar::leads
