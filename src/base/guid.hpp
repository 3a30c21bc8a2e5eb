#pragma once

#include <string>

namespace orlimar {

// A random identifier of 36 characters, hexadecimal digits and four hyphens. No seed affects it, so two runs never
// share one.
std::string NewGuid();

}  // namespace orlimar
