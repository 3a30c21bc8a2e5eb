#pragma once

#include <string_view>

#include "services/language/caption.hpp"

namespace orlimar::poker {

// A hand's name as the rules give it, such as "Two Pairs", in the chosen language.
Caption HandCaption(std::string_view english);

}  // namespace orlimar::poker
