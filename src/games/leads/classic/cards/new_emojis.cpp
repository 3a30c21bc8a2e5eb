/*
 * Adds a tray of picture and saying buttons to the emotes panel, and a hidden speech bubble for
 * each button. A press hides the panel, replaces the bubble shown before, plays the sound if there
 * is one, and lets the new bubble grow and later vanish. Buttons, table entries and bubbles are
 * matched by index, so they have to be created in table order.
 */
#include "games/leads/classic/cards/new_emojis.hpp"

#include "base/log.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

// An entry without a sound leaves it empty, and Show then plays nothing.
struct Picture {
  const char* face;
  std::string_view sound;
};
constexpr std::array<Picture, 6> kPictures{{{"😤", TableSound::ANGRY},
                                            {"😎"},
                                            {"😢", TableSound::CRY},
                                            {"💔", TableSound::CRY},
                                            {"👍"},
                                            {"🤣", TableSound::LAUGH}}};

struct Saying {
  const char* english;
  const char* bangla;
  std::string_view sound;
};
constexpr std::array<Saying, 4> kSayings{{{"Not again!", "আবার না!", TableSound::ANGRY},
                                          {"Well played", "দারুণ খেলা"},
                                          {"Good luck", "শুভকামনা"},
                                          {"My lucky day", "আজ আমার দিন"}}};

constexpr float kShownSeconds = 3;
constexpr float kGrowSeconds = 0.2f;
constexpr Vec2 kBubbleTip{-410, -40};
// The height has to hold three rows of buttons, which reach from 73 above the centre to 72 below
// it, within the 86 on either side.
constexpr Vec2 kTraySize{kEmojiPanelSize.x, 172};
// Under the emotes and to their left: straight under them it would cover the right-hand seat.
constexpr Vec2 kTrayPlace{-120, -(kEmojiPanelSize.y + kTraySize.y) / 2 - 6};
constexpr float kButtonSide = 44;
constexpr ButtonStyle kTrayButton{theme::kRow, theme::kStrong.Sized(18)};

Placement PictureButtonPlace(int number) {
  // Centres a row of six: the buttons run from -112.5 to 112.5 in steps of 45, which leaves 1
  // between them. Another number of pictures needs another middle than 2.5.
  return At(45 * (static_cast<float>(number) - 2.5f), 51, kButtonSide, kButtonSide);
}

Placement SayingButtonPlace(int number) {
  // Two columns and two rows, so number 3 goes to the right in the lower one. A fifth saying would
  // land on top of number 2.
  return At(number % 2 == 0 ? -69 : 69, number < 2 ? 0 : -50, 132, kButtonSide);
}

Node& AddBubble(Node& parent, std::string name, Vec2 size, const TextStyle& style, Caption words) {
  Node& bubble = AddGroup(parent, std::move(name), At(kBubbleTip));
  // The balloon begins 42 left of the origin and 12 above it whatever its size: one of 84 by 80 is
  // centred at (0, 52). The turned tail points at the origin, so the bubble grows out of its tip
  // when scaled.
  const Vec2 centre{size.x / 2 - 42, size.y / 2 + 12};
  AddPlate(bubble, "balloon", At(centre, size), {.top = kWhite, .radius = 26, .shadow = 8});
  AddPlate(bubble, "tail", At(0, 14, 22, 22), theme::Flat(kWhite, 3)).SetRotation(45);
  AddLabel(bubble, "words", At(centre, size - Vec2(12, 6)), style, std::move(words));
  bubble.SetSortingOrder(layer::kLifted);
  return Hidden(bubble);
}

}  // namespace

NewEmojis::NewEmojis(Node& node, HazariEmojiPanel& panel) : Component(node), panel(panel) {
  Plate& tray = AddPlate(panel.Body(), "more_emojis", At(kTrayPlace, kTraySize), theme::kPanel);
  tray.SetTouchable(true);
  for (int number = 0; number < std::ssize(kPictures); ++number) {
    const std::string name = "picture_" + std::to_string(number);
    const char* face = kPictures[number].face;
    Button& button = AddButton(tray, name, PictureButtonPlace(number), theme::kBare);
    AddLabel(button.face, "face", At(0, 0), theme::kStrong.Sized(30), face);
    button.OnClick(*this, [this, number] { ShowNewEmoji(number); });
    // The bubbles hang under the component's own node, not the tray, so that they stay visible
    // when the panel is hidden.
    newEmojis.push_back(&AddBubble(node, "bubble_" + name, {84, 80}, theme::kStrong.Sized(50), Caption(face)));
  }
  for (int number = 0; number < std::ssize(kSayings); ++number) {
    const std::string name = "saying_" + std::to_string(number);
    const Caption words{kSayings[number].english, kSayings[number].bangla};
    AddButton(tray, name, SayingButtonPlace(number), kTrayButton, words).OnClick(*this, [this, number] {
      ShowNewTextEmoji(number);
    });
    newTextEmojis.push_back(
        &AddBubble(node, "bubble_" + name, {170, 56}, theme::kStrong.Sized(23).Colored(theme::kBlackSuit), words));
  }
}

void NewEmojis::ShowNewEmoji(int emojiNo) { Show(*newEmojis.at(emojiNo), emojiNo, kPictures.at(emojiNo).sound); }

void NewEmojis::ShowNewTextEmoji(int textEmojiNo) {
  Show(*newTextEmojis.at(textEmojiNo), textEmojiNo, kSayings.at(textEmojiNo).sound);
}

void NewEmojis::Show(Node& bubble, int emojiNo, std::string_view sound) {
  panel.HidePanel();
  if (lastShown) lastShown->SetActive(false);
  lastShown = &bubble;
  LogDebug("emojiNo {}", emojiNo);
  if (!sound.empty()) PlayTableSound(sound);
  bubble.SetActive(true);
  // The last showing left the scale at 1, so it has to start again from zero. OutBack overshoots a
  // little before it settles.
  bubble.SetScale(0);
  ScaleTo(bubble, 1, kGrowSeconds).Ease(ease::OutBack);
  After(kShownSeconds, [&bubble] { bubble.SetActive(false); });
}

}  // namespace orlimar::leads
