/*
 * Builds a row of face buttons in a pop-up and passes on the text of the one tapped.
 * AddEmojiButton makes the panel, arranges how it closes, then adds the corner button that toggles
 * it. A tap on a face goes through Choose, which hands over the message and hides the panel.
 */
#include "kit/chat/emoji_panel.hpp"

#include "kit/chat/chat_manager.hpp"
#include "kit/chat/emotion.hpp"
#include "kit/table/table_menu.hpp"

namespace orlimar {
namespace {

constexpr std::array kButtonOrder = {kAngry, kCry, kLaugh, kWink};

}  // namespace

EmojiButton AddEmojiButton(CornerButtons& corners, EmojiPanel::Send send, Vec2 place) {
  EmojiPanel& panel = AddEmojiPanel(corners, At(place).From(anchor::kTopRight), std::move(send));
  CloseBesideAndOnBack(panel, TableMenu::Instance().Get());
  return {.button = corners.AddBelowSettings("emoji", "icons/emote").OnClick(panel, [&panel] { panel.ShowPanel(); }),
          .panel = panel};
}

EmojiPanel& AddEmojiPanel(Node& parent, Placement where, EmojiPanel::Send send) {
  where.size = kEmojiPanelSize;
  return AddPlate(parent, "emoji_panel", where, theme::kPanel).AddComponent<EmojiPanel>(std::move(send));
}

EmojiPanel::EmojiPanel(Node& panel, Send send) : FacePicker(panel), send(std::move(send)) {
  // Centres the row on the panel: four faces 68 apart start at -68 * 3 / 2 = -102 and end at 102.
  float x = -kFaceStep * (kButtonOrder.size() - 1) / 2;
  for (const char* message : kButtonOrder) {
    // Each text in kButtonOrder must be in kEmotions, as the result is used unchecked.
    const Emotion& emotion = kEmotions[*FindEmotion(message)];
    AddFace(std::string("emoji_") + emotion.name, emotion.face, {x, 0}).OnClick(*this, [this, message] {
      Choose(message);
    });
    x += kFaceStep;
  }
}

void EmojiPanel::Choose(const std::string& message) {
  if (send) {
    send(message);
  } else {
    ChatManager::Instance()->TrytoBroadcastMessage(0, message);
  }
  HidePanel();
}

}  // namespace orlimar
