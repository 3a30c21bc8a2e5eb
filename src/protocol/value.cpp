/*
 * Reads JSON text into a Value tree and prints such a tree back as compact text. Parse runs the
 * nlohmann SAX reader over a Builder, whose stack of open containers decides where the next value
 * lands; a callback that returns false ends the reading, and Parse then returns nothing. Print
 * visits the tree with one Printer, which recurses through lists and objects and appends to a
 * single string.
 */
#include "protocol/value.hpp"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/text.hpp"

namespace orlimar::wire {
namespace {

// Builds the value while the parser reads, so that too deep a text is refused before it costs anything.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Value root;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add({value}); }
  bool number_integer(std::int64_t value) override { return Add({value}); }
  bool number_unsigned(std::uint64_t value) override {
    // Numbers up to 9223372036854775807 stay exact integers; larger ones become doubles and may
    // lose their last digits.
    return std::in_range<std::int64_t>(value) ? number_integer(value) : Add({static_cast<double>(value)});
  }
  bool number_float(double value, const std::string&) override { return Add({value}); }
  bool string(std::string& value) override { return Add({value}); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Enter({Value::Object()}); }
  bool key(std::string& name) override {
    // The member starts with a null value, which the next value callback replaces through
    // NextPlace.
    std::get<Value::Object>(open.back()->data).emplace_back(name, Value());
    return true;
  }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter({Value::List()}); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

 private:
  // The place is the root while nothing is open, a new element in an open list, or the value of
  // the member that key() added last.
  Value& NextPlace() {
    if (open.empty()) return root;
    if (auto* list = std::get_if<Value::List>(&open.back()->data)) return list->emplace_back();
    return std::get<Value::Object>(open.back()->data).back().value;
  }
  bool Add(Value value) {
    NextPlace() = std::move(value);
    return true;
  }
  bool Enter(Value container) {
    // The stack points at containers inside the tree. These pointers hold because a parent gains
    // no element while its child is open, so its vector cannot reallocate.
    open.push_back(&(NextPlace() = std::move(container)));
    // Sixteen containers may be open at once; the seventeenth stops the parser.
    return open.size() <= kMaxDepth;
  }
  bool Leave() {
    open.pop_back();
    return true;
  }

  std::vector<Value*> open;
};

struct Printer {
  std::string out;

  void operator()(std::nullptr_t) { out += "null"; }
  void operator()(bool value) { out += value ? "true" : "false"; }
  void operator()(std::int64_t value) { out += std::to_string(value); }
  // JSON has no form for infinity or NaN, so these are printed as null.
  void operator()(double value) { out += std::isfinite(value) ? fmt::to_string(value) : "null"; }

  void operator()(const std::string& text) {
    const bool valid = IsValidUtf8(text);
    out += '"';
    for (const unsigned char byte : text) {
      if (byte == '"' || byte == '\\') out += '\\';
      if (byte < ' ') {
        out += fmt::format("\\u{:04x}", byte);
      } else {
        out += valid || byte < 0x80 ? static_cast<char>(byte) : '?';
      }
    }
    out += '"';
  }

  void operator()(const Value::List& list) {
    out += '[';
    for (const Value& element : list) {
      // Comparing addresses finds the first element, the one that takes no comma before it.
      if (&element != list.data()) out += ',';
      std::visit(*this, element.data);
    }
    out += ']';
  }

  void operator()(const Value::Object& object) {
    out += '{';
    for (const auto& member : object) {
      if (&member != object.data()) out += ',';
      (*this)(member.name);
      out += ':';
      std::visit(*this, member.value.data);
    }
    out += '}';
  }
};

}  // namespace

const Value* Value::Find(std::string_view name) const {
  if (const Object* object = As<Object>()) {
    for (const auto& [key, value] : *object) {
      if (key == name) return &value;
    }
  }
  return nullptr;
}

bool Value::operator==(const Value&) const = default;

std::optional<Value> Parse(std::string_view text) {
  Builder builder;
  if (text.size() > kMaxTextBytes || !nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.root);
}

std::string Print(const Value& value) {
  Printer printer;
  std::visit(printer, value.data);
  return std::move(printer.out);
}

}  // namespace orlimar::wire
