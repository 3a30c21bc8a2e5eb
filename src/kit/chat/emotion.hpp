#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace orlimar {

// Chat messages are these texts.
inline constexpr const char* kAngry = "Angry";
inline constexpr const char* kCry = "Cry";
inline constexpr const char* kLaugh = "Laugh";
inline constexpr const char* kWink = "Wink";

struct Emotion {
  const char* message;
  const char* face;
  const char* name;  // of its sound and of the nodes that show it
};

inline constexpr std::array<Emotion, 4> kEmotions = {
    {{kAngry, "😡", "angry"}, {kCry, "😭", "cry"}, {kWink, "😉", "wink"}, {kLaugh, "😂", "laugh"}}};

// The place of a message in kEmotions.
constexpr std::optional<int> FindEmotion(std::string_view message) {
  const auto* const found = std::ranges::find(kEmotions, message, &Emotion::message);
  if (found == kEmotions.end()) return std::nullopt;
  return static_cast<int>(found - kEmotions.begin());
}

}  // namespace orlimar
