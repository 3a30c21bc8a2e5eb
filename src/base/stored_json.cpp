#include "base/stored_json.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace orlimar {
namespace {

using Json = nlohmann::ordered_json;

// Builds the document as the library's own reader does, and stops the reader as soon as it goes too deep.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit BoundedBuilder(Json& result) : json_sax_dom_parser(result, /*allow_exceptions=*/false) {}

  bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
  bool end_object() { return --depth, json_sax_dom_parser::end_object(); }
  bool end_array() { return --depth, json_sax_dom_parser::end_array(); }

 private:
  bool Enter() { return ++depth <= kMaxStoredDepth; }

  int depth = 0;
};

// Whether the bytes are one well-formed CBOR item whose arrays, maps and strings in chunks nest no deeper than the
// bound. The library's reader takes a level of the stack for each chunk of a string, which no event tells the builder
// of, so this walk comes first. Tags are refused, as the library refuses them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one pass over the bytes reads best as one loop
bool IsShallowCbor(std::string_view bytes) {
  struct Open {
    std::uint64_t left = 0;  // items still to come, unless it ends with a break
    bool indefinite = false;
    int chunksOf = -1;  // the major type of the string whose chunks these are; -1 for an array or a map
  };
  std::vector<Open> open;
  std::size_t at = 0;
  bool done = false;
  const auto take = [&](std::size_t count, std::uint64_t& value) {
    if (bytes.size() - at < count) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at++]);
    return true;
  };
  // Counts a finished item in whatever holds it, and closes what that fills.
  const auto finished = [&] {
    while (!open.empty() && !open.back().indefinite && --open.back().left == 0) open.pop_back();
    done = open.empty();
  };
  const auto enter = [&](Open container) {
    open.push_back(container);
    return open.size() <= static_cast<std::size_t>(kMaxStoredDepth);
  };

  while (!done) {
    std::uint64_t head = 0;
    std::uint64_t argument = 0;
    if (!take(1, head)) return false;
    const int major = static_cast<int>(head >> 5);
    const int info = static_cast<int>(head & 31);
    if (head == 0xff) {
      if (open.empty() || !open.back().indefinite) return false;
      open.back().indefinite = false, open.back().left = 1;
      finished();
      continue;
    }
    if (!open.empty() && open.back().chunksOf >= 0 && (major != open.back().chunksOf || info == 31)) return false;
    if (info >= 28 && (info != 31 || major < 2 || major > 5)) return false;
    if (info >= 24 && info <= 27 && !take(std::size_t{1} << (info - 24), argument)) return false;
    if (info < 24) argument = info;

    if (major == 6) return false;
    if ((major == 2 || major == 3) && info == 31) {
      if (!enter({.indefinite = true, .chunksOf = major})) return false;
    } else if (major == 2 || major == 3) {
      if (bytes.size() - at < argument) return false;
      at += argument;
      finished();
    } else if ((major == 4 || major == 5) && info == 31) {
      if (!enter({.indefinite = true})) return false;
    } else if ((major == 4 || major == 5) && argument > 0) {
      // Every item takes a byte at least, so a count beyond what is left cannot be met.
      if (argument > bytes.size() || !enter({.left = major == 5 ? 2 * argument : argument})) return false;
    } else {
      finished();
    }
  }
  return at == bytes.size();
}

std::optional<Json> Read(std::string_view input, nlohmann::detail::input_format_t format) {
  Json result;
  BoundedBuilder builder(result);
  try {
    if (!Json::sax_parse(input, &builder, format) || builder.is_errored()) return std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return result;
}

}  // namespace

template <typename T>
bool StoredNumberFits(const Json& value) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<T>) {
    const double number = value.is_number_float() ? value.get<double>() : 0;
    return !std::isfinite(number) || std::abs(number) <= Limits::max();
  } else {
    if (value.is_number_unsigned()) return std::in_range<T>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::in_range<T>(value.get<std::int64_t>());
    if (!value.is_number_float()) return true;
    const double number = value.get<double>();
    return number > static_cast<double>(Limits::min()) - 1 && number < static_cast<double>(Limits::max()) + 1;
  }
}

template bool StoredNumberFits<int>(const Json& value);
template bool StoredNumberFits<std::uint32_t>(const Json& value);
template bool StoredNumberFits<float>(const Json& value);

std::optional<Json> ReadStoredJson(std::string_view text) { return Read(text, Json::input_format_t::json); }

std::optional<Json> ReadStoredCbor(std::string_view bytes) {
  return IsShallowCbor(bytes) ? Read(bytes, Json::input_format_t::cbor) : std::nullopt;
}

}  // namespace orlimar
