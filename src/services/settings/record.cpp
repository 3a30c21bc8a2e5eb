/*
 * Turns a list of named field pointers into JSON or CBOR and back, working directly on the struct
 * they point into. The type of each pointer picks the Store, Restore and Fits overloads for its
 * field. ReadFields reports unusable input as false.
 */
#include "services/settings/record.hpp"

#include <nlohmann/json.hpp>

#include "base/stored_json.hpp"

namespace orlimar {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
Json Store(const T& value) {
  return value;
}

Json Store(const Bytes& bytes) { return Json::binary({bytes.data.begin(), bytes.data.end()}); }

template <typename T>
void Restore(const Json& stored, T& value) {
  stored.get_to(value);
}

void Restore(const Json& stored, Bytes& bytes) {
  bytes.data.assign(stored.get_binary().begin(), stored.get_binary().end());
}

bool Fits(const Json& stored, const int*) { return StoredNumberFits<int>(stored); }
bool Fits(const Json& stored, const float*) { return StoredNumberFits<float>(stored); }
// The remaining kinds land here; a wrong one makes Restore throw, which ReadFields turns into
// false.
bool Fits(const Json&, const void*) { return true; }

}  // namespace

std::string WriteFields(const RecordFields& fields, RecordFormat format) {
  Json object = Json::object();
  for (const RecordField& field : fields) {
    object[std::string(field.name)] = std::visit([](const auto* value) { return Store(*value); }, field.value);
  }
  // Without replace, dump would throw on a string that is not valid UTF-8.
  if (format == RecordFormat::kJson) return object.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::string binary;
  Json::to_cbor(object, binary);
  return binary;
}

bool ReadFields(std::string_view stored, const RecordFields& fields, RecordFormat format) {
  try {
    const std::optional<Json> object = format == RecordFormat::kJson ? ReadStoredJson(stored) : ReadStoredCbor(stored);
    if (!object || !object->is_object()) return false;
    for (const RecordField& field : fields) {
      const auto member = object->find(std::string(field.name));
      if (member == object->end()) continue;
      // Earlier fields have been overwritten by now, so a caller has to discard the record on
      // false, as ReadRecord does.
      if (!std::visit([&](const auto* value) { return Fits(*member, value); }, field.value)) return false;
      std::visit([&](auto* value) { Restore(*member, *value); }, field.value);
    }
    return true;
  } catch (const Json::exception&) {
    return false;
  }
}

// Each element goes back to text so that ReadRecord can parse it by itself; an empty array gives
// an empty list, not nothing.
std::optional<std::vector<std::string>> JsonHelper::Elements(std::string_view json) {
  const std::optional<Json> array = ReadStoredJson(json);
  if (!array || !array->is_array()) return std::nullopt;
  std::vector<std::string> elements;
  for (const Json& element : *array) elements.push_back(element.dump());
  return elements;
}

}  // namespace orlimar
