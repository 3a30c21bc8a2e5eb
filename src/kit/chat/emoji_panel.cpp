#include "kit/chat/emoji_panel.hpp"

#include "kit/chat/chat_manager.hpp"
#include "kit/chat/emotion.hpp"

namespace orlimar {
namespace {

constexpr float kShowSeconds = 0.15f;
constexpr float kHideSeconds = 0.1f;

constexpr std::array kButtonOrder = {kAngry, kCry, kLaugh, kWink};
constexpr float kButtonSide = 62;
constexpr float kButtonStep = 68;
constexpr ButtonStyle kFaceButton{theme::kRow, theme::kStrong};

Button& AddFaceButton(Node& panel, const Emotion& emotion, float x) {
  Button& button =
      AddButton(panel, std::string("emoji_") + emotion.name, At(x, 0, kButtonSide, kButtonSide), kFaceButton);
  AddLabel(button.face, "face", At(0, 0), theme::kStrong.Sized(40), emotion.face);
  return button;
}

}  // namespace

EmojiPanel& AddEmojiPanel(Node& parent, Placement where, EmojiPanel::Send send) {
  where.size = kEmojiPanelSize;
  return AddPlate(parent, "emoji_panel", where, theme::kPanel).AddComponent<EmojiPanel>(std::move(send));
}

EmojiPanel::EmojiPanel(Node& panel, Send send) : Component(panel), send(std::move(send)) {
  float x = -kButtonStep * (kButtonOrder.size() - 1) / 2;
  for (const char* message : kButtonOrder) {
    AddFaceButton(panel, kEmotions[*FindEmotion(message)], x).OnClick(*this, [this, message] { Choose(message); });
    x += kButtonStep;
  }
  panel.SetTouchable(true);
  panel.SetSortingOrder(layer::kLifted);
  panel.SetScale(0);
  panel.SetActive(false);
}

void EmojiPanel::ShowPanel() {
  if (isShown) return HidePanel();
  isShown = true;
  Tween::KillAll(node);
  node.SetActive(true);
  ScaleTo(node, 1, kShowSeconds);
}

void EmojiPanel::HidePanel() {
  isShown = false;
  Tween::KillAll(node);
  ScaleTo(node, 0, kHideSeconds).OnComplete([this] { node.SetActive(false); });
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
