/*
 * Sends the player's emote and lets a computer player answer it. A press on the panel reaches
 * Send, which reports the emote if there is an id function, shows it, may schedule an answer and
 * closes the panel. The table of emotes supplies both the event number and the fixed answer.
 */
#include "games/leads/classic/cards/classic_emoji_panel.hpp"

#include "kit/chat/emoji_visual.hpp"
#include "services/analytics/custom_event_sys.hpp"

namespace orlimar::leads {
namespace {

constexpr float kAnswerDelay = 1.5f;

struct Emote {
  std::string_view name;
  int eventNumber;
  std::string_view answer;
};
constexpr std::array<Emote, 4> kEmotes{
    {{kAngry, 1, kWink}, {kCry, 2, kLaugh}, {kLaugh, 3, kAngry}, {kWink, 4, kAngry}}};

const Emote* FindEmote(std::string_view name) {
  const auto* const found = std::ranges::find(kEmotes, name, &Emote::name);
  return found == kEmotes.end() ? nullptr : &*found;
}

}  // namespace

ClassicEmojiPanel::ClassicEmojiPanel(Node& node, CornerButtons& corners, EmoteAnswers answers,
                                     std::function<int()> uniqueId)
    : Component(node),
      answers(answers),
      uniqueId(std::move(uniqueId)),
      panel(AddEmojiButton(corners, [this](const std::string& emote) { Send(emote); }).panel) {}

void ClassicEmojiPanel::Send(const std::string& emote) {
  if (uniqueId) CustomEventSys::EmoteClickEvent(FindEmote(emote)->eventNumber, uniqueId());
  EmojiVisual::Instance()->ShowPlayerEmojiAnimation(emote);
  AiReactionOfPlayerEmoji(emote);
  HidePanel();
}

void ClassicEmojiPanel::AiReactionOfPlayerEmoji(std::string_view playerReaction) {
  const Emote* emote = FindEmote(playerReaction);
  // Only a draw of 0 is answered, so a larger oneIn makes answers rarer. A name outside the table
  // gets none.
  if (!emote || GetRandom().Range(0, answers.oneIn) != 0) return;
  const int whichAiWillGiveReaction = GetRandom().Range(0, answers.bubbleCount);
  // The captured pointer stays valid through the delay because it points into the constant table.
  After(kAnswerDelay, [=] { EmojiVisual::Instance()->ShowAiEmojiAnimation(whichAiWillGiveReaction, emote->answer); });
}

}  // namespace orlimar::leads
