#pragma once

#include "protocol/backend/error.hpp"

namespace orlimar {

// Thrown while serving a call, to undo what the call has written and answer it with this error.
struct Refusal {
  backend::Error error;
};

[[noreturn]] inline void Refuse(backend::ErrorCode code, const char* message) { throw Refusal{{code, message}}; }

inline void Require(bool condition, backend::ErrorCode code, const char* message) {
  if (!condition) Refuse(code, message);
}

}  // namespace orlimar
