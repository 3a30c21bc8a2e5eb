#pragma once

#include "platform/backend/backend_client.hpp"

namespace orlimar {

// Switches that the server's operator sets. A read gives the activated value, else the default, else false or "".
class RemoteConfig : public Tracked {
 public:
  using Values = backend::RemoteValues;
  enum class FetchStatus { kPending, kSuccess, kFailure };

  // A server cannot know the address by which it is reached, so `roomServer` is fetched unless it names another.
  RemoteConfig(BackendClient& backend, std::string roomServer) : backend(backend), roomServer(std::move(roomServer)) {}

  // Adds to the defaults given before.
  void SetDefaults(const Values& values);
  // Always asks the server, needs no login, and always completes.
  void Fetch(std::function<void()> completed);
  FetchStatus LastFetchStatus() const { return status; }
  // Makes what was last fetched the values that are read.
  void Activate() { active = fetched; }

  bool GetBool(const std::string& key) const;
  std::string GetString(const std::string& key) const;

 private:
  template <typename T>
  T Get(const std::string& key) const;

  BackendClient& backend;
  std::string roomServer;
  Values defaults;
  Values fetched;
  Values active;
  FetchStatus status = FetchStatus::kPending;
};

}  // namespace orlimar
