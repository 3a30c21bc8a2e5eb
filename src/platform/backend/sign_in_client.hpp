#pragma once

#include <list>

#include "platform/backend/backend_client.hpp"
#include "protocol/backend/sign_in.hpp"

namespace orlimar {

// Signs the player in to an account on the game's own server, for a token that the backend accepts in a social login.
// It has no screen: a dialog listens to `requested` and `finished`, and answers with Submit or Cancel. The dialog must
// say plainly whose account this is. The token lasts for this run; storing it is the caller's business.
class SignInClient : public Tracked {
 public:
  SignInClient(TaskQueue& mainLoop, Connector& connector, BackendClient& backend);

  // Raises `requested`, unless that is open already. `done` runs after `finished`; IsLoggedIn then tells how it went.
  // With no dialog listening it counts as cancelled.
  void LogIn(std::function<void()> done);
  bool IsLoggedIn() const { return !token.empty(); }
  // Empty unless signed in. Dropped when the server rejects it.
  const std::string& AccessToken() const { return token; }
  void QueryProfile(OnOutcome<backend::SignInProfile> done);

  // For the dialog. After a failure the request stays open for another try; the error's message is fit to show.
  void Submit(std::string name, std::string password, std::function<void(const backend::Error&)> failed);
  void Cancel();
  bool IsRequested() const { return !waiting.empty(); }

  Signal<> requested;
  // Signed in or cancelled: the dialog closes.
  Signal<> finished;

 private:
  using OnAnswer = std::function<void(const backend::Answer&)>;

  // Opens a link in `slot`, and empties the slot before `done` runs.
  void Ask(std::unique_ptr<Link>& slot, const backend::Request& request, OnAnswer done);
  void Finish();

  TaskQueue& mainLoop;
  Connector& connector;
  std::string address;
  std::string token;
  std::vector<std::function<void()>> waiting;
  std::unique_ptr<Link> submission;
  std::list<std::unique_ptr<Link>> queries;
};

}  // namespace orlimar
