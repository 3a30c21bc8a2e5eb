#include "base/stored_json.hpp"

#include <nlohmann/json.hpp>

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

std::optional<Json> ReadStoredJson(std::string_view text) { return Read(text, Json::input_format_t::json); }

std::optional<Json> ReadStoredCbor(std::string_view bytes) { return Read(bytes, Json::input_format_t::cbor); }

}  // namespace orlimar
