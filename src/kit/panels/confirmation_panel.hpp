#pragma once

#include "kit/panels/sliding_question.hpp"

namespace orlimar {

// The questions of the lobby and the classic tables, in the player's language: root.AddComponent<ConfirmationPanel>().
class ConfirmationPanel : public Singleton<ConfirmationPanel, SlidingQuestion> {
 public:
  static constexpr const char* kLobbyQuestion = "Lobby";

  explicit ConfirmationPanel(Node& node);

  // With `exit` it asks whether to go back to the lobby (for kLobbyQuestion) or to quit (for any other message);
  // without, whether to resume the last game. A request made while the window slides is dropped.
  void ShowConfirmationPanel(std::string_view message, Action positiveAction, Action negativeAction, bool exit = true);
  // Home, or watch an advert. It stays open and pressable until its caller closes it.
  void ShowConfirmationPanelForGettingMoreCoins(Action homeAction, Action watchAdAction);

  // Clicks, and slides out unless it is sliding already.
  void HideConfirmationPanel();
  // The same without the click; with `goToLobby` set it loads the lobby instead.
  void NineCardHideConfirmationPanel();
  // These two only move the window; the dialog stays up.
  void WindowComesToScene() { SlideWindow(true); }
  void WindowGoesOutOfScene() { SlideWindow(false); }
  // These two hide it at once.
  void ContentHolderOff();
  void HandleEvent();

  bool IsAnimating() const { return guardedSlide.IsPlaying(); }

  Button& watchAdBtn;
  bool goToLobby = false;
  // The out-of-coins choice was the last thing shown.
  bool outOfCoin = false;

 private:
  void ShowButtons();
  void SlideOut();

  // The slide of a question or of a hiding, during which other requests are dropped.
  Tween guardedSlide;
};

}  // namespace orlimar
