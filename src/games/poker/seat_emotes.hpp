#pragma once

#include "engine/node.hpp"
#include "kit/chat/emotion.hpp"

namespace orlimar::poker {

// By emote number: two happy ones, then two sad.
inline constexpr std::array<std::string_view, 4> kEmotes{kLaugh, kWink, kAngry, kCry};

enum class Mood { kHappy, kSad, kRandom };

// A seat's emote bubble, which grows from the node's position.
class SeatEmotes : public Component {
 public:
  SeatEmotes(Node& node, bool isComputer);

  void ShowEmote(int index);
  // Now and then a computer player shows that mood, some seconds later. The player's seat never does.
  void EmoteManager(Mood mood);

 private:
  void ShowHappyEmote();
  void ShowSadEmote();
  void ShowRandomEmote();
  void ShowLater(int first, int last, float delay);
  void ClearLastEmote();
  Routine ShowEmoteAnim(int index);

  const bool isComputer;
  std::vector<Node*> emotes;
  RoutineHandle lastEmote;
};

}  // namespace orlimar::poker
