#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orlimar::wire {

inline constexpr std::size_t kMaxTextBytes = 256 * 1024;
inline constexpr int kMaxDepth = 16;

// A JSON value whose objects keep their order. As a field it carries whatever the sender put there.
struct Value {
  struct Member;
  using List = std::vector<Value>;
  using Object = std::vector<Member>;

  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, List, Object> data;

  // Null when the value is of another kind.
  template <typename Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&data);
  }
  // The first member of that name; null when there is none or this is no object.
  const Value* Find(std::string_view name) const;

  bool operator==(const Value&) const;
};

struct Value::Member {
  std::string name;
  Value value;
  bool operator==(const Member&) const = default;
};

// Nothing for a text that is not JSON, is too long or nests too deeply.
std::optional<Value> Parse(std::string_view text);
// JSON without white space. Always valid UTF-8: in a string that is not, bytes beyond ASCII become question marks.
std::string Print(const Value& value);

}  // namespace orlimar::wire
