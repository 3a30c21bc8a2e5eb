#pragma once

#include "kit/panels/sliding_question.hpp"
#include "kit/table/corner_buttons.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

// The question before leaving a table, in the player's language. The table's back and settings buttons are locked
// while it is up.
class MpConfirmationPanel : public Singleton<MpConfirmationPanel, SlidingQuestion> {
 public:
  MpConfirmationPanel(Node& node, CornerButtons& corners);

  // Asks whether to go back to the lobby, or closes the question if it is up.
  void OnBackButtonPress();
  void OnBackButtonPressNinecard() { OnBackButtonPress(); }
  void ShowConfirmationPanel(Caption message, Action positiveAction, Action negativeAction,
                             Caption heading = &LangKeys::CONFIRM);
  void HideConfirmationPanel();

  // Slides out, shows an advert and loads the lobby.
  void GoBackToLobbyForNineCardMp() { StartRoutine(Leave(true)); }
  // The same without the advert.
  void GoBackToLobby() { StartRoutine(Leave(false)); }

  // The way to the lobby has begun.
  bool HasLeft() const { return hasLeft; }

  void ButtonDisable() { corners.SetLocked(true); }
  void ButtonsEnable() { corners.SetLocked(false); }

  // Raised as either way to the lobby begins.
  Signal<> leaving;

 private:
  Routine Leave(bool withAdvert);

  CornerButtons& corners;
  bool hasLeft = false;
};

}  // namespace orlimar
