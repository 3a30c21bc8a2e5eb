#pragma once

#include "protocol/backend/calls.hpp"
#include "protocol/backend/error.hpp"
#include "protocol/codec.hpp"

namespace orlimar::backend {

inline constexpr char kBackendPath[] = "/backend";
// The handshake header in which a device names its push token.
inline constexpr char kPushHeader[] = "x-orlimar-push";

template <typename Call>
concept Function = requires {
  std::string_view(Call::kFunction);
};

template <typename Call>
concept Change = Call::kChange;

// The app sends a change again for this long at most, counted on its own clock from the first sending that may have
// applied it; after that it drops the change unanswered. The server remembers the id of an applied change for longer.
// A change that no server can have applied, never sent or refused for want of a session at its only sending, has no
// such limit.
inline constexpr std::int64_t kChangeLifeSeconds = 30 * 24 * 3600;

struct Request {
  // Given back in the answer.
  std::int64_t id = 0;
  std::string call;
  wire::Value body;
  std::optional<std::string> ticket;
  // The server applies a change with a given id once, and answers a repeat as a success.
  std::optional<std::string> changeId;

  void Fields(auto& field) {
    field("id", id), field("call", call), field("body", body), field("ticket", ticket), field("changeId", changeId);
  }
};

template <typename Call>
Request MakeRequest(const Call& call) {
  if constexpr (Function<Call>) {
    return MakeRequest(RunFunction{std::string(Call::kFunction), wire::ToValue(call)});
  } else {
    return {.call = std::string(Call::kType), .body = wire::ToValue(call)};
  }
}

struct Answer {
  static constexpr std::string_view kType = "Answer";
  std::int64_t id = 0;
  wire::Value result;
  std::optional<Error> error;

  void Fields(auto& field) { field("id", id), field("result", result), field("error", error); }
};

struct Push {
  static constexpr std::string_view kType = "Push";
  TextMap data;

  void Fields(auto& field) { field("data", data); }
};

using ServerMessage = std::variant<Answer, Push>;

}  // namespace orlimar::backend
