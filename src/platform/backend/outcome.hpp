#pragma once

#include <functional>
#include <variant>

#include "protocol/backend/envelope.hpp"

namespace orlimar {

// A call's result, or why there is none.
template <typename Result>
class Outcome {
 public:
  Outcome(Result result) : state(std::move(result)) {}
  Outcome(backend::Error error) : state(std::move(error)) {}

  explicit operator bool() const { return state.index() == 0; }
  // These throw when asked for the side that is not there.
  const Result& operator*() const { return std::get<0>(state); }
  const Result* operator->() const { return &**this; }
  const backend::Error& Error() const { return std::get<1>(state); }

 private:
  std::variant<Result, backend::Error> state;
};

// May be left empty.
template <typename Result>
using OnOutcome = std::function<void(const Outcome<Result>&)>;

inline backend::Error UnreachableError() { return {backend::ErrorCode::kUnreachable, "The server cannot be reached."}; }

template <typename Result>
Outcome<Result> ToOutcome(const backend::Answer& answer) {
  if (answer.error) return *answer.error;
  if (std::optional<Result> result = wire::FromValue<Result>(answer.result)) return std::move(*result);
  return backend::Error{backend::ErrorCode::kUnreachable, "The server's answer makes no sense."};
}

}  // namespace orlimar
