/*
 * Connects the sign-in dialog to the SignInClient, whose signals open and close it. Cancel and
 * submit only tell the client, so the dialog stays open until the client reports that it has
 * finished. A refusal keeps it open with the reason shown and the button usable again.
 */
#include "account/login/sign_in_dialog.hpp"

#include "account/back_key.hpp"
#include "platform/backend/sign_in_client.hpp"
#include "services/language/caption.hpp"

namespace orlimar {
namespace {

constexpr float kShakeSeconds = 0.3f;

// The server's reasons come in English.
std::string InBangla(backend::ErrorCode code) {
  switch (code) {
    case backend::ErrorCode::kInvalidName:
      return "নামে ১ থেকে ২৪টি অক্ষর থাকতে হবে।";
    case backend::ErrorCode::kInvalidParams:
      return "পাসওয়ার্ডে ৬ থেকে ১২৮টি অক্ষর থাকতে হবে।";
    case backend::ErrorCode::kWrongPassword:
      return "এই নামে অ্যাকাউন্ট আছে, কিন্তু পাসওয়ার্ড মেলেনি।";
    case backend::ErrorCode::kTooManyAttempts:
      return "একটু অপেক্ষা করে আবার চেষ্টা করুন।";
    // Every other code, kUnreachable among them, reads as a connection problem.
    default:
      return "সার্ভারের সাথে যোগাযোগ করা যাচ্ছে না।";
  }
}

}  // namespace

SignInDialog::SignInDialog(Node& node) : Component(node), view(BuildSignInView(node)) {
  auto& client = Use<SignInClient>();
  client.requested.Connect(*this, [this] { Open(); });
  client.finished.Connect(*this, [this] { Close(); });
  view.cancel.OnClick(*this, [&client] { client.Cancel(); });
  PressOnBackKey(view.dialog, view.cancel);
  view.submit.OnClick(*this, [this] { Submit(); });
  // The delay of 0 moves the focus after the name field's submit signal, not within it.
  view.name.submitted.Connect(*this, [this](const std::string&) { After(0, [this] { view.password.Focus(); }); });
  view.password.submitted.Connect(*this, [this](const std::string&) { view.submit.Click(); });
}

void SignInDialog::Open() {
  view.problem.SetText("");
  // An accepted submit leaves the button disabled, so each opening enables it again.
  view.submit.SetInteractable(true);
  view.dialog.Open();
  view.name.Focus();
}

void SignInDialog::Close() {
  // The password is wiped, while the name stays for the next opening.
  view.password.SetText("");
  view.dialog.Close();
}

void SignInDialog::Submit() {
  view.problem.SetText("");
  // Blocks a second request until Refused or the next Open.
  view.submit.SetInteractable(false);
  Use<SignInClient>().Submit(view.name.Text(), view.password.Text(),
                             Guard([this](const backend::Error& error) { Refused(error); }));
}

void SignInDialog::Refused(const backend::Error& error) {
  SetCaption(view.problem, Caption{error.message, InBangla(error.code)});
  view.submit.SetInteractable(true);
  // A second refusal within 0.3 seconds must start its shake from the label's resting place, not
  // from where the last one had moved it.
  Tween::CompleteAll(view.problem);
  PunchPosition(view.problem, {10, 0}, kShakeSeconds);
}

}  // namespace orlimar
