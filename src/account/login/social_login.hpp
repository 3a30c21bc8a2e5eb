#pragma once

#include "account/connection.hpp"
#include "engine/component.hpp"
#include "protocol/backend/sign_in.hpp"

namespace orlimar {

// User data of an account that has been signed in to.
inline constexpr char kSignUpRewardKey[] = "SignUPRewardGiven";
inline constexpr int kSignUpBonus = 5000;

// Signs the player in, stores the token and logs in to the backend with it.
class FacebookLogIn : public Component {
 public:
  using Component::Component;

  // Opens the sign-in dialog, unless the player has signed in during this run.
  void FaceBookLogInByButtonFunc();

 protected:
  virtual void OnFacebookLoggedIn();
  virtual void FacebookData(const Outcome<backend::SignInProfile>& profile);

  // From the last sign-in of this run; empty before one.
  std::string fbToken, fbId, fbName;

 private:
  void OnFacebookInitialized();
  void ReadFBData();
};

// The sign-in behind every login button, with the steps that follow the backend's login.
class FacebookLogInByButton : public Singleton<FacebookLogInByButton, FacebookLogIn> {
 public:
  explicit FacebookLogInByButton(Node& node) : Singleton(node) {}

  // For an account that has never signed up: its name, its user data and, once, the bonus.
  void FirstTimeLogInActivity();
  void NormalLogInActivity();

  // Either step has ended. A currency read made now includes the bonus.
  Signal<> OnLogInWithFaceBookEvent;

 private:
  void FacebookData(const Outcome<backend::SignInProfile>& profile) override;
  void LinkToPresentAccount();
  void NormalLogInActivitySubFunction(const backend::TextMap& data);

  // Whose sign-up mark has been sent in this run. A second login may ask for the mark before it is written.
  std::string signedUpPlayer;
};

// The sign-in for a scene that starts it without a button.
using AutomaticFacebookLogIn = FacebookLogIn;

}  // namespace orlimar
