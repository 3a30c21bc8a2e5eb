// The JSON reader under every message and settings file. What it accepts must print as JSON that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "protocol/value.hpp"

using namespace orlimar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<wire::Value> value = wire::Parse({reinterpret_cast<const char*>(data), size});
  if (!value) return 0;
  // Printing may turn -0 into 0 and 1.0 into 1, so it is the second print that must stand still.
  const std::optional<wire::Value> printed = wire::Parse(wire::Print(*value));
  if (!printed) std::abort();
  const std::string once = wire::Print(*printed);
  const std::optional<wire::Value> again = wire::Parse(once);
  if (!again || wire::Print(*again) != once) std::abort();
  return 0;
}
