/*
 * Fetch fills one set of values from the server, Activate copies it over the set being read, and
 * the defaults stand behind that. A failed Fetch changes only the status.
 */
#include "platform/backend/remote_config.hpp"

namespace orlimar {

void RemoteConfig::SetDefaults(const Values& values) {
  for (const auto& [key, value] : values) defaults[key] = value;
}

void RemoteConfig::Fetch(std::function<void()> completed) {
  status = FetchStatus::kPending;
  backend.Call(backend::GetRemoteConfig{}, Guard([this, completed](const Outcome<Values>& values) {
                 status = values ? FetchStatus::kSuccess : FetchStatus::kFailure;
                 if (values) {
                   fetched = *values;
                   fetched.try_emplace(backend::kRoomServerKey, roomServer);
                 }
                 // Runs after the status and values are set, so it may call Activate at once.
                 if (completed) completed();
               }));
}

template <typename T>
T RemoteConfig::Get(const std::string& key) const {
  for (const Values* values : {&active, &defaults}) {
    const auto found = values->find(key);
    // A value of another type is passed over: GetBool on an active string goes on to the default.
    if (found != values->end() && std::holds_alternative<T>(found->second)) return std::get<T>(found->second);
  }
  return T();
}

bool RemoteConfig::GetBool(const std::string& key) const { return Get<bool>(key); }

std::string RemoteConfig::GetString(const std::string& key) const { return Get<std::string>(key); }

}  // namespace orlimar
