#pragma once

#include <string>
#include <string_view>

#include "app/driver.hpp"

namespace orlimar {

// Carries out one line of a script and answers with one line of JSON. docs/driver.md lists the commands.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace orlimar
