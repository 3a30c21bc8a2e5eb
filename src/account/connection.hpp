#pragma once

#include <functional>

#include "base/log.hpp"
#include "engine/stage_object.hpp"
#include "platform/backend/backend_client.hpp"

// What the account's services share in talking to the backend. Callbacks handed to them come later, on the main loop:
// wrap them in Guard.
namespace orlimar {

using Action = std::function<void()>;
template <typename Result>
using OnResult = std::function<void(const Result&)>;

inline bool IsLoggedInAndOnline(const StageObject& user) {
  const auto& client = user.Use<BackendClient>();
  return client.IsLoggedIn() && client.IsOnline();
}

// Sends a call, and hands its outcome to one of two callbacks unless `user` has gone. Either may be empty. An error
// goes to the debug log. A change that expired unanswered goes to neither: it may have been applied, so `onFailed` must
// not make it again.
template <typename Request>
void CallBackend(const StageObject& user, const Request& request, OnResult<typename Request::Result> onResult = {},
                 Action onFailed = {}) {
  user.Use<BackendClient>().Call(request, user.Guard([onResult, onFailed](const auto& outcome) {
    if (!outcome) LogDebug("Backend error {}: {}", static_cast<int>(outcome.Error().code), outcome.Error().message);
    if (outcome && onResult) onResult(*outcome);
    if (!outcome && onFailed && outcome.Error().code != backend::ErrorCode::kExpired) onFailed();
  }));
}

// For a call whose result says nothing. `action` may be empty.
inline OnResult<backend::Done> WithoutResult(Action action) {
  if (!action) return {};
  return [action = std::move(action)](backend::Done) { action(); };
}

}  // namespace orlimar
