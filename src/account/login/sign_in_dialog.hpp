#pragma once

#include "engine/ui/dialog.hpp"
#include "engine/ui/text_input.hpp"

namespace orlimar {

namespace backend {
struct Error;
}

struct SignInView {
  Dialog& dialog;
  TextInput& name;
  TextInput& password;
  Label& problem;
  Button& cancel;
  Button& submit;
};

SignInView BuildSignInView(Node& parent);

// Asks for the name and password of an account on the game's own server, whenever the SignInClient wants them.
class SignInDialog : public Component {
 public:
  // Builds its dialog under the node.
  explicit SignInDialog(Node& node);

  bool IsOpen() const { return view.dialog.IsOpen(); }

 private:
  void Open();
  void Close();
  void Submit();
  void Refused(const backend::Error& error);

  SignInView view;
};

}  // namespace orlimar
