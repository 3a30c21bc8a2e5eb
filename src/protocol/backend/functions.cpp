/*
 * Writes whole seconds since 1970 as UTC text: 0 gives "01/01/1970 00:00:00".
 */
#include "protocol/backend/functions.hpp"

#include <fmt/chrono.h>

namespace orlimar::backend {

std::string FormatTime(UnixTime time) { return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(time)); }

}  // namespace orlimar::backend
