/*
 * Lets the people at an online table show each other emotes. A tap in the picker shows the emote
 * over the own seat at once and sends it with the sender's seat number. A call that comes in is
 * turned from seat number to view position and goes to the visual there, which keeps one bubble at
 * a time.
 */
#include "games/leads/online/seat/emotes.hpp"

#include "kit/chat/chat_visual.hpp"
#include "kit/chat/emotes.hpp"
#include "platform/rooms/room_client.hpp"

namespace orlimar::leads {
namespace {

constexpr double kShownSeconds = 3;
constexpr int kEmoteCount = kEmotes.size();
constexpr int kColumns = 4;
// Rounds up, so that a last row that is not full still counts: nine emotes would take (9 + 3) / 4
// = 3 rows.
constexpr int kRows = (kEmoteCount + kColumns - 1) / kColumns;
constexpr float kPadding = 6;
// Upright, between the top seat and the right-hand one, so that it covers neither.
constexpr Placement kPicker =
    At(-383, -262, kColumns* FacePicker::kFaceStep + 2 * kPadding, kRows* FacePicker::kFaceStep + 2 * kPadding)
        .From(anchor::kTopRight);

// Centres the grid on the panel, with rows going down. With two rows, emote 5 is in cell (1, -1),
// and adding (-3, 1) / 2 puts it at (-0.5, -0.5) face steps from the middle.
Vec2 PlaceOfEmote(int number) {
  const Vec2 cell(number % kColumns, -(number / kColumns));
  return (cell + Vec2(1 - kColumns, kRows - 1) / 2.0f) * FacePicker::kFaceStep;
}

}  // namespace

void MpEmojiVisual::ShowEmojiInAll(int emojiNo) {
  const Emote& emote = kEmotes.at(emojiNo);
  if (!emote.sound.empty()) PlayTableSound(emote.sound);
  if (bubble) bubble->Destroy();
  bubble = AddBubble(node, "emote_bubble", emote.face);
  PopBubble(*bubble);
  lastEmoji = emojiNo;
  // Each showing has a timer of its own, so a repeated emote goes with the first one's.
  After(kShownSeconds, [this, emojiNo] {
    // If emote 2 is followed a second later by emote 5, the first timer finds 5 here and leaves
    // the new bubble to its own timer.
    if (bubble && lastEmoji == emojiNo) bubble->Destroy();
  });
}

MpEmojiPanel::MpEmojiPanel(Node& panel, PerSeat<Handle<MpEmojiVisual>> playerEmojiVisuals)
    : FacePicker(panel), playerEmojiVisuals(std::move(playerEmojiVisuals)) {
  for (int number = 0; number < kEmoteCount; ++number) {
    Button& button = AddFace("emote_" + std::to_string(number), kEmotes[number].face, PlaceOfEmote(number));
    button.OnClick(*this, [this, number] { ShowEmoji(number); });
  }
  Use<RoomClient>().On<calls::ShowEmojiSync>(
      *this, [this](const calls::ShowEmojiSync& call) { ShowEmojiSync(call.seat, call.emojiIndex); });
}

void MpEmojiPanel::ShowEmoji(int emojiNo) {
  HidePanel();
  playerEmojiVisuals[kOwnSeat]->ShowEmojiInAll(emojiNo);
  Use<RoomClient>().Send(calls::ShowEmojiSync{.seat = LocalSeat(), .emojiIndex = emojiNo});
}

void MpEmojiPanel::ShowEmojiSync(int playerIndex, int emojiIndex) {
  // An index past the end of the list is dropped here, before it is used to look up a face.
  if (emojiIndex >= kEmoteCount) return;
  playerEmojiVisuals[(playerIndex - LocalSeat() + kSeatCount) % kSeatCount]->ShowEmojiInAll(emojiIndex);
}

// Without a seat this counts as seat 0, which makes view positions equal to seat numbers.
int MpEmojiPanel::LocalSeat() const { return Use<RoomClient>().LocalSeat().value_or(0); }

void AddEmotes(const OnlineTable& table) {
  PerSeat<Handle<MpEmojiVisual>> visuals;
  for (int position = 0; position < kSeatCount; ++position) {
    Node& tip = AddGroup(table.root, "emotes_" + std::to_string(position), At(BubbleTip(position)));
    tip.SetSortingOrder(layer::kLifted);
    visuals[position] = tip.AddComponent<MpEmojiVisual>();
  }

  auto& picker = AddPlate(table.root, "emoji_panel", kPicker, theme::kPanel).AddComponent<MpEmojiPanel>(visuals);
  CloseBesideAndOnBack(picker, &table.menu);
  table.menu.corners.AddBelowSettings("emoji", "icons/emote").OnClick(picker, [&picker] { picker.ShowPanel(); });
}

}  // namespace orlimar::leads
