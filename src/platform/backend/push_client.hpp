#pragma once

#include "platform/backend/backend_client.hpp"

namespace orlimar {

// Push messages, which come over the backend's link once RegisterPush has named this device's token.
class PushClient : public Tracked {
 public:
  using Data = backend::TextMap;

  PushClient(TaskQueue& mainLoop, BackendClient& backend) : mainLoop(mainLoop), backend(backend) {}

  // Tells the token once, on the next frame, however late the listener comes.
  void OnToken(const Tracked& subscriber, std::function<void(const std::string&)> listener) {
    mainLoop.Post(subscriber.Guard(std::bind_front(std::move(listener), backend.PushToken())));
  }
  void OnMessage(const Tracked& subscriber, std::function<void(const Data&)> listener) {
    backend.pushReceived.Connect(subscriber, std::move(listener));
  }

 private:
  TaskQueue& mainLoop;
  BackendClient& backend;
};

}  // namespace orlimar
