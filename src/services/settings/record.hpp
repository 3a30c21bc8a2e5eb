#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A record is a flat struct that lists its fields, in the order they are stored:
//
//   struct ViewSettings {
//     int currentCardSetting = -1;
//     RecordFields Fields() { return {{"currentCardSetting", &currentCardSetting}}; }
//   };
namespace orlimar {

// Bytes that need not be text. Only the binary form of a record can hold them.
struct Bytes {
  std::string data;
};

struct RecordField {
  std::string_view name;
  std::variant<bool*, int*, float*, double*, std::string*, Bytes*> value;
};
using RecordFields = std::vector<RecordField>;

template <typename T>
concept Record = requires(T record) {
  { record.Fields() } -> std::same_as<RecordFields>;
};

enum class RecordFormat { kJson, kBinary };

std::string WriteFields(const RecordFields& fields, RecordFormat format);
// False unless `stored` is an object whose members are of their fields' kinds. A missing member leaves its field alone.
bool ReadFields(std::string_view stored, const RecordFields& fields, RecordFormat format);

// As JSON: one object with no white space.
template <Record T>
std::string WriteRecord(T record, RecordFormat format = RecordFormat::kJson) {
  return WriteFields(record.Fields(), format);
}

template <Record T>
std::optional<T> ReadRecord(std::string_view stored, RecordFormat format = RecordFormat::kJson) {
  T record;
  if (!ReadFields(stored, record.Fields(), format)) return std::nullopt;
  return record;
}

class JsonHelper {
 public:
  // Nothing unless `json` is an array and every element is such a record.
  template <Record T>
  static std::optional<std::vector<T>> GetJsonArray(std::string_view json) {
    const auto elements = Elements(json);
    if (!elements) return std::nullopt;
    std::vector<T> records;
    for (const std::string& element : *elements) {
      std::optional<T> record = ReadRecord<T>(element);
      if (!record) return std::nullopt;
      records.push_back(std::move(*record));
    }
    return records;
  }

 private:
  static std::optional<std::vector<std::string>> Elements(std::string_view json);
};

}  // namespace orlimar
