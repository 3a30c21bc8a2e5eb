#pragma once

#include <functional>

#include "protocol/backend/envelope.hpp"
#include "server/backend/checks.hpp"

namespace orlimar {

using PlayerId = std::string;

// The backend's calls and functions by name. A handler returns its call's Result, nothing where that is Done, or
// throws a Refusal.
class CallTable {
 public:
  struct Entry {
    std::function<wire::Value(const PlayerId&, const wire::Value&)> run;
    bool needsSession = true;
    bool isChange = false;
  };

  // `handler(const PlayerId& caller, const Call&)`
  template <typename Call, typename Handler>
  void Add(Handler handler) {
    Entry& entry = PlaceOf<Call>();
    entry.isChange = backend::Change<Call>;
    entry.run = [handler](const PlayerId& caller, const wire::Value& body) {
      const Call call = Parameters<Call>(body);
      if constexpr (std::same_as<typename Call::Result, backend::Done>) {
        handler(caller, call);
        return wire::ToValue(backend::Done());
      } else {
        return wire::ToValue<typename Call::Result>(handler(caller, call));
      }
    };
  }

  // `handler(const Call&)`, for a call that needs no session.
  template <typename Call, typename Handler>
  void AddPublic(Handler handler) {
    Add<Call>([handler](const PlayerId&, const Call& call) { return handler(call); });
    PlaceOf<Call>().needsSession = false;
  }

  const Entry& FindCall(const std::string& name) const {
    Require(calls.contains(name), backend::ErrorCode::kInvalidParams, "There is no such call.");
    return calls.at(name);
  }

  const Entry& FindFunction(const std::string& name) const {
    Require(functions.contains(name), backend::ErrorCode::kFunctionNotFound, "There is no such function.");
    return functions.at(name);
  }

 private:
  template <typename Call>
  Entry& PlaceOf() {
    if constexpr (backend::Function<Call>) {
      return functions[std::string(Call::kFunction)];
    } else {
      return calls[std::string(Call::kType)];
    }
  }

  std::map<std::string, Entry> calls;
  std::map<std::string, Entry> functions;
};

}  // namespace orlimar
