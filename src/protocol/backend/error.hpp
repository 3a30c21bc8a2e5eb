#pragma once

#include <string>
#include <string_view>

namespace orlimar::backend {

// The numbers travel: never change one.
enum class ErrorCode {
  // Made by the client: the server did not answer. The call may or may not have been carried out.
  kUnreachable = 1,
  // Made by the client: a change still unanswered kChangeLifeSeconds after it was first sent, which it no longer
  // sends. The server may or may not have applied it, and cannot tell a repeat of it under another id.
  kExpired = 2,
  kInvalidParams = 1000,
  kNotAuthenticated = 1001,
  kAccountNotFound = 1002,
  kAlreadyLinked = 1003,
  kNotLinked = 1004,
  kInvalidName = 1005,
  kUnknownCurrency = 1006,
  kInvalidAmount = 1007,
  kAlreadyFriends = 1008,
  kStoreNotFound = 1009,
  kFunctionNotFound = 1010,
  kItemNotFound = 1011,
  kWrongPrice = 1012,
  kInvalidSocialToken = 1013,
  kAlreadyOwned = 1014,
  kInsufficientFunds = 1015,
  kNotFriend = 1016,
  kNotAuthorized = 1017,
  kNoInvitation = 1018,
  kWrongPassword = 1019,
  kTooManyAttempts = 1020,
  kLimitReached = 1021,
};

struct Error {
  ErrorCode code = ErrorCode::kUnreachable;
  // A short English sentence, fit to show. It never holds a secret.
  std::string message;

  void Fields(auto& field) { field("code", code), field("message", message); }
};

}  // namespace orlimar::backend
