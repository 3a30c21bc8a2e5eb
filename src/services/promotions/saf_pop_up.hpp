#pragma once

#include "engine/ui/dialog.hpp"

namespace orlimar {

// A picture, a title, a message and a link: `root.AddComponent<SAFPopUp>()` builds it hidden under that node.
class SAFPopUp : public Component {
 public:
  using Action = std::function<void()>;

  explicit SAFPopUp(Node& node);

  virtual void Show(Sprite logo, std::string title, std::string message, std::string url, bool cancelable,
                    const Action& showCallBack = {}, Action hideCallback = {});
  virtual void Hide(const Action& callBack = {});
  bool IsOpen() const { return dialog.IsOpen(); }
  // Only an http or https address is opened.
  void LinkButtonPress();

 private:
  Dialog& dialog;
  Label& m_Title;
  Image& m_Logo;
  Label& m_Message;
  Button& m_CancelableButton;
  Button& m_LinkButton;
  std::string appUrl;
};

}  // namespace orlimar
