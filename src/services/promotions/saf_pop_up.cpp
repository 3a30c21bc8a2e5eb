/*
 * Builds one dialog in the constructor and refills it at each Show. The link button opens the
 * address of the latest Show and leaves the dialog open, while the close button goes through Hide.
 */
#include "services/promotions/saf_pop_up.hpp"

#include "platform/device/device.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

SAFPopUp::SAFPopUp(Node& node)
    : Component(node),
      dialog(AddDialog(node, "promotion_popup", {640, 380})),
      m_Title(dialog.AddTitle()),
      m_Logo(AddImage(dialog.panel, "logo", At(-200, 8, 160, 160)).SetCornerRadius(24)),
      m_Message(AddLabel(dialog.panel, "message", At(95, 8, 370, 170), theme::kBody.Left())),
      m_CancelableButton(dialog.AddCloseButton()),
      m_LinkButton(AddButton(dialog.panel, "link", At(0, -134), theme::kPrimary, Caption{"Get It", "নিয়ে নিন"})) {
  m_LinkButton.OnClick(*this, [this] { LinkButtonPress(); });
}

void SAFPopUp::Show(Sprite logo, std::string title, std::string message, std::string url, bool cancelable,
                    const Action& showCallBack, Action hideCallback) {
  dialog.Open();
  m_Logo.SetSprite(std::move(logo));
  m_Title.SetText(std::move(title));
  m_Message.SetText(std::move(message));
  // Set each time, as an earlier showing may have hidden the button.
  m_CancelableButton.SetActive(cancelable);
  // Replaces the handler of the previous showing. This callback belongs to the close button: a
  // direct Hide() runs only the callback that it is given.
  m_CancelableButton.clicked.Rebind(*this, [this, hideCallback = std::move(hideCallback)] { Hide(hideCallback); });
  appUrl = std::move(url);
  if (showCallBack) showCallBack();
}

void SAFPopUp::Hide(const Action& callBack) {
  dialog.Close();
  if (callBack) callBack();
}

void SAFPopUp::LinkButtonPress() { Use<Device>().OpenLink(appUrl); }

}  // namespace orlimar
