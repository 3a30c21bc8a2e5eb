#pragma once

#include <array>
#include <concepts>
#include <map>
#include <type_traits>

#include "protocol/value.hpp"

// A message is a plain struct that lists its fields once, for writing and reading alike:
//
//   struct JoinRoom {
//     static constexpr std::string_view kType = "JoinRoom";  // only needed inside a variant
//     std::string name;
//     std::optional<int> seat;
//     void Fields(auto& field) { field("name", name), field("seat", seat); }
//   };
//
// A field is a bool, integer, enumeration (its number, which is not checked: whoever uses one must allow for a number
// that names nothing), floating-point number, string, Value, another such struct, or a vector, array, optional, variant
// or string-keyed map of those. An empty optional is left out, and a struct without data needs no Fields. A variant of
// structs with a kType travels as {"type":...,"body":{...}}; any other variant as its bare value, read as the first
// alternative that fits.
namespace orlimar::wire {

enum class Reading {
  kMessage,   // Every field must be there; unknown members are passed over.
  kLenient,   // A missing field keeps its value.
  kSettings,  // As lenient, but an unknown member is an error: it is most likely misspelt.
};

template <typename T>
concept Typed = requires {
  std::string_view(T::kType);
};

template <typename T>
Value ToValue(const T& from);

// Fills C++ values from JSON ones. After a failure the target may be half filled.
class Reader {
 public:
  explicit Reader(Reading reading = Reading::kMessage) : reading(reading) {}

  // After a failure, the dotted path of the member at fault.
  const std::string& Fault() const { return fault; }

  bool Read(const Value& from, Value& to) { return to = from, true; }
  bool Read(const Value& from, bool& to) { return Copy<bool>(from, to); }
  bool Read(const Value& from, std::string& to) { return Copy<std::string>(from, to); }

  template <std::integral T>
  bool Read(const Value& from, T& to) {
    const auto* number = from.As<std::int64_t>();
    return number && std::in_range<T>(*number) && Copy<std::int64_t>(from, to);
  }

  template <std::floating_point T>
  bool Read(const Value& from, T& to) {
    return Copy<double>(from, to) || Copy<std::int64_t>(from, to);
  }

  template <typename T>
  bool Read(const Value& from, std::optional<T>& to) {
    to.reset();
    return from.As<std::nullptr_t>() || Read(from, to.emplace());
  }

  template <typename T>
  bool Read(const Value& from, std::vector<T>& to) {
    to.assign(from.As<Value::List>() ? from.As<Value::List>()->size() : 0, T());
    return ReadElements(from, to);
  }

  template <typename T, std::size_t N>
  bool Read(const Value& from, std::array<T, N>& to) {
    return ReadElements(from, to);
  }

  // Entries that `to` holds already stay unless they are given again.
  template <typename T, typename Order>
  bool Read(const Value& from, std::map<std::string, T, Order>& to) {
    if (!from.As<Value::Object>()) return false;
    for (const auto& [name, value] : *from.As<Value::Object>()) {
      if (!Read(value, to[name])) return Blame(name);
    }
    return true;
  }

  template <typename... Ts>
  bool Read(const Value& from, std::variant<Ts...>& to) {
    if constexpr ((Typed<Ts> && ...)) {
      const Value* type = from.Find("type");
      const Value* body = from.Find("body");
      const std::string* name = type ? type->As<std::string>() : nullptr;
      return name && body && ((*name == Ts::kType && Read(*body, to.template emplace<Ts>())) || ...);
    } else {
      return (Read(from, to.template emplace<Ts>()) || ...);
    }
  }

  template <typename T>
  bool Read(const Value& from, T& to) {
    if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number{};
      return Read(from, number) && (to = static_cast<T>(number), true);
    } else if constexpr (std::is_empty_v<T>) {
      return from.As<Value::Object>() != nullptr;
    } else {
      return from.As<Value::Object>() && ReadFields(from, to) && (reading != Reading::kSettings || KnowsAll(from, to));
    }
  }

 private:
  template <typename Kind, typename T>
  static bool Copy(const Value& from, T& to) {
    if (const Kind* value = from.As<Kind>()) to = static_cast<T>(*value);
    return from.As<Kind>() != nullptr;
  }

  template <typename List>
  bool ReadElements(const Value& from, List& to) {
    const auto* list = from.As<Value::List>();
    if (!list || list->size() != to.size()) return false;
    for (std::size_t i = 0; i < to.size(); ++i) {
      if (!Read((*list)[i], to[i])) return false;
    }
    return true;
  }

  template <typename T>
  bool ReadFields(const Value& from, T& to) {
    bool ok = true;
    auto field = [&](std::string_view name, auto& target) {
      const Value* value = from.Find(name);
      if (!ok || (!value && reading != Reading::kMessage)) return;
      ok = (value ? Read(*value, target) : IsOptional(target)) || Blame(name);
    };
    to.Fields(field);
    return ok;
  }

  template <typename T>
  bool KnowsAll(const Value& from, T& to) {
    for (const auto& member : *from.As<Value::Object>()) {
      bool known = false;
      auto field = [&](std::string_view name, auto&) { known = known || name == member.name; };
      to.Fields(field);
      if (!known) return Blame(member.name);
    }
    return true;
  }

  template <typename T>
  static bool IsOptional(const T&) {
    return false;
  }
  template <typename T>
  static bool IsOptional(const std::optional<T>&) {
    return true;
  }

  bool Blame(std::string_view name) {
    fault = std::string(name) + (fault.empty() ? "" : ".") + fault;
    return false;
  }

  Reading reading;
  std::string fault;
};

// The form that a message takes inside a variant.
template <Typed T>
Value Tagged(const T& message) {
  Value::Object object;
  object.emplace_back("type", Value{std::string(T::kType)});
  object.emplace_back("body", ToValue(message));
  return {std::move(object)};
}

namespace detail {

struct FieldWriter {
  Value::Object object;

  template <typename T>
  void operator()(std::string_view name, const T& value) {
    object.emplace_back(std::string(name), ToValue(value));
  }
  template <typename T>
  void operator()(std::string_view name, const std::optional<T>& value) {
    if (value) (*this)(name, *value);
  }
};

template <typename... Ts>
Value VariantToValue(const std::variant<Ts...>& from) {
  if constexpr ((Typed<Ts> && ...)) {
    return std::visit([](const auto& message) { return Tagged(message); }, from);
  } else {
    return std::visit([](const auto& value) { return ToValue(value); }, from);
  }
}

}  // namespace detail

template <typename T>
Value ToValue(const T& from) {
  if constexpr (std::same_as<T, Value>) {
    return from;
  } else if constexpr (std::same_as<T, bool>) {
    return {from};
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return {static_cast<std::int64_t>(from)};
  } else if constexpr (std::floating_point<T>) {
    return {static_cast<double>(from)};
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return {std::string(from)};
  } else if constexpr (requires { from.has_value(); }) {
    return from ? ToValue(*from) : Value();
  } else if constexpr (requires { from.valueless_by_exception(); }) {
    return detail::VariantToValue(from);
  } else if constexpr (requires { typename T::mapped_type; }) {
    Value::Object object;
    for (const auto& [name, value] : from) object.emplace_back(name, ToValue(value));
    return {std::move(object)};
  } else if constexpr (requires { from.begin(); }) {
    Value::List list;
    for (const auto& element : from) list.push_back(ToValue(element));
    return {std::move(list)};
  } else {
    detail::FieldWriter writer;
    // Fields is not const because it serves reading too; the writer changes nothing.
    if constexpr (!std::is_empty_v<T>) const_cast<T&>(from).Fields(writer);
    return {std::move(writer.object)};
  }
}

template <typename T>
std::optional<T> FromValue(const Value& from, Reading reading = Reading::kMessage) {
  std::optional<T> result = T();
  if (!Reader(reading).Read(from, *result)) result.reset();
  return result;
}

template <typename T>
std::string Encode(const T& message) {
  return Print(ToValue(message));
}

// Nothing unless the text is a whole, well-typed T.
template <typename T>
std::optional<T> Decode(std::string_view text, Reading reading = Reading::kMessage) {
  const std::optional<Value> value = Parse(text);
  return value ? FromValue<T>(*value, reading) : std::nullopt;
}

}  // namespace orlimar::wire
