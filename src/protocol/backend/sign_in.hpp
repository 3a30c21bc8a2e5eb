#pragma once

#include <string>
#include <string_view>

// The sign-in takes one Request on a link, answers it and closes the link.
namespace orlimar::backend {

inline constexpr char kSignInPath[] = "/sign-in";
// In characters.
inline constexpr std::size_t kShortestPassword = 6;
inline constexpr std::size_t kLongestPassword = 128;

struct SignedIn {
  std::string token;

  void Fields(auto& field) { field("token", token); }
};

// A sign-in has no e-mail address and no picture.
struct SignInProfile {
  std::string id;
  std::string name;

  void Fields(auto& field) { field("id", id), field("name", name); }
};

// A new name makes an account. kInvalidName, kInvalidParams (password length), kWrongPassword, kTooManyAttempts.
struct SignIn {
  static constexpr std::string_view kType = "SignIn";
  using Result = SignedIn;
  std::string name;
  std::string password;

  void Fields(auto& field) { field("name", name), field("password", password); }
};

// kInvalidSocialToken.
struct GetSignInProfile {
  static constexpr std::string_view kType = "GetSignInProfile";
  using Result = SignInProfile;
  std::string token;

  void Fields(auto& field) { field("token", token); }
};

}  // namespace orlimar::backend
