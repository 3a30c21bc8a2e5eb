/*
 * Updates the count and the last message before listeners hear of a fault.
 */
#include "engine/faults.hpp"

#include "base/log.hpp"

namespace orlimar {

void Faults::Report(const std::string& what) {
  ++count;
  last = what;
  LogError("Contained a fault: {}", what);
  reported.Raise(what);
}

}  // namespace orlimar
