/*
 * Fills one sliding window with either a two-way question or the out-of-coins choice. A question
 * goes through AwaitAnswer, so the first answer closes it; the choice binds its buttons directly,
 * so they keep working until the caller hides the window. `outOfCoin` tells ShowButtons which set
 * to show, and has to be set before that call. `guardedSlide` holds the slide of a question or a
 * hiding, and IsAnimating looks at that one alone.
 */
#include "kit/panels/confirmation_panel.hpp"

#include "services/language/language_selection.hpp"
#include "services/services.hpp"

namespace orlimar {

// The advert's button lies exactly over `negativeBtn`, so just one of the two may be active at a
// time; ShowButtons sees to that.
ConfirmationPanel::ConfirmationPanel(Node& node)
    : Singleton(node),
      watchAdBtn(AddButton(WindowHolder, "watch_ad", At(negativeBtn.Position(), negativeBtn.Size()), theme::kPrimary)) {
  watchAdBtn.SetIcon("icons/video");
}

void ConfirmationPanel::ShowConfirmationPanel(std::string_view message, Action positiveAction, Action negativeAction,
                                              bool exit) {
  outOfCoin = false;
  if (!LanguageSelectionScript::Instance() || IsAnimating()) return;
  const LangKey exitQuestion = message == kLobbyQuestion ? &LangKeys::GOBACKTOLOBBY : &LangKeys::AREYOUSURE;
  SetCaption(HeadingText, &LangKeys::CONFIRM);
  // The message is never displayed: it only picks the caption, and without `exit` it has no
  // effect.
  SetCaption(MessageText, exit ? exitQuestion : &LangKeys::RESUMELAST);
  SetCaption(positiveBtn, exit ? &LangKeys::YES : &LangKeys::RESUME);
  SetCaption(negativeBtn, exit ? &LangKeys::NO : &LangKeys::NEWGAME);
  ShowButtons();
  AwaitAnswer(std::move(positiveAction), std::move(negativeAction), [this] {
    PlayClick();
    SlideOut();
  });
  guardedSlide = Open();
}

void ConfirmationPanel::ShowConfirmationPanelForGettingMoreCoins(Action homeAction, Action watchAdAction) {
  outOfCoin = true;
  InterfaceTexts::SetLanguageForOutOfCoinPanel(HeadingText, MessageText, positiveBtn.label, watchAdBtn.label);
  ShowButtons();
  // Rebind also drops the answer left by an earlier question, which would have closed the window.
  positiveBtn.clicked.Rebind(*this, [action = std::move(homeAction)] {
    if (action) action();
  });
  watchAdBtn.clicked.Rebind(*this, [action = std::move(watchAdAction)] {
    PlayClick();
    if (action) action();
  });
  // The slide is not stored in `guardedSlide`, so a hiding asked for while the window comes in is
  // not dropped on its account.
  Open();
}

void ConfirmationPanel::ShowButtons() {
  positiveBtn.SetStyle(outOfCoin ? theme::kPlain : theme::kPrimary);
  negativeBtn.SetActive(!outOfCoin);
  watchAdBtn.SetActive(outOfCoin);
}

void ConfirmationPanel::HideConfirmationPanel() {
  PlayClick();
  if (!IsAnimating()) SlideOut();
}

void ConfirmationPanel::NineCardHideConfirmationPanel() {
  if (goToLobby) return SceneLoader::Instance()->LoadMainMenu();
  if (!IsAnimating()) SlideOut();
}

void ConfirmationPanel::SlideOut() { guardedSlide = Close(); }

void ConfirmationPanel::ContentHolderOff() {
  goToLobby = false;
  HandleEvent();
}

void ConfirmationPanel::HandleEvent() {
  // A slide left running would go on moving and fading the hidden window.
  slide.Kill();
  ContentHolder.SetActive(false);
}

}  // namespace orlimar
