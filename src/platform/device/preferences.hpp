#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace orlimar {

// Integers and texts by key, kept in one file. Changes made between two flushes reach the file together or not at all.
class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";

  // A damaged file is set aside, and the store starts empty.
  explicit Preferences(const std::filesystem::path& dataFolder);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  // Flush reports what it cannot write; only a lack of memory could throw.
  ~Preferences() { Flush(); }  // NOLINT(bugprone-exception-escape)

  // The fallback stands for a key that is absent or holds the other kind of value.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const { return values.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file if anything changed; the app calls it at the end of every frame. False if that failed, in which
  // case the next call tries again.
  bool Flush();

 private:
  using Value = std::variant<int, std::string>;

  template <typename T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  bool Read();

  std::filesystem::path file;
  std::map<std::string, Value, std::less<>> values;
  bool changed = false;
  bool damagedFileInPlace = false;
  bool failureReported = false;
};

}  // namespace orlimar
