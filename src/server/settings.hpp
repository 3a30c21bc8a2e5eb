#pragma once

#include <filesystem>
#include <set>

#include "base/start_error.hpp"
#include "protocol/codec.hpp"

namespace orlimar {

// The server's settings: one JSON object with a section for each service. Everything here throws StartError.
class ServerSettings {
 public:
  // Every default.
  ServerSettings() = default;
  static ServerSettings FromText(std::string_view json);
  static ServerSettings FromFile(const std::filesystem::path& file);

  // `Section` is a struct with Fields whose members start at their defaults.
  template <typename Section>
  Section Read(const std::string& name) {
    asked.insert(name);
    Section section;
    wire::Reader reader(wire::Reading::kSettings);
    const wire::Value* given = document.Find(name);
    if (given && !reader.Read(*given, section)) Reject(reader.Fault().empty() ? name : name + "." + reader.Fault());
    return section;
  }

  // Refuses a section that no service has read.
  void RejectUnread() const;
  [[noreturn]] static void Reject(std::string_view setting, std::string_view why = "is unknown or of the wrong kind");

 private:
  wire::Value document{wire::Value::Object()};
  std::set<std::string> asked;
};

}  // namespace orlimar
