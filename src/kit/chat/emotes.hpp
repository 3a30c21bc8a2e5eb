#pragma once

#include <array>
#include <string_view>

#include "kit/feedback/table_sounds.hpp"

namespace orlimar {

struct Emote {
  const char* face;
  std::string_view sound;
};

// The emotes of the online tables. They travel by their place in this list, so add new ones at its end.
inline constexpr std::array<Emote, 20> kEmotes{{
    {"😡", TableSound::ANGRY},
    {"😉", TableSound::WINK},
    {"😂", TableSound::LAUGH},
    {"😭", TableSound::CRY},
    {"😤", TableSound::ANGRY},
    {"😎"},
    {"😢", TableSound::CRY},
    {"🤣", TableSound::LAUGH},
    {"😍"},
    {"🥺", TableSound::CRY},
    {"🤔"},
    {"😱"},
    {"😴"},
    {"🥳"},
    {"😇"},
    {"🤑"},
    {"👍"},
    {"👏"},
    {"🙏"},
    {"🤬", TableSound::ANGRY},
}};

}  // namespace orlimar
