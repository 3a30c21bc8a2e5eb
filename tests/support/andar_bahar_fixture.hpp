#pragma once

#include "games/andar_bahar/dealer/card_pool.hpp"
#include "games/andar_bahar/view/side_look.hpp"
#include "lobby/lobby_fixture.hpp"

namespace orlimar::andar_bahar {

class AndarBaharTest : public LobbyTest {
 protected:
  static constexpr double kLongestRound = 60;

  // By the lobby's door.
  void Enter(int coins) {
    OpenLobby();
    driver->SetCoins(coins);
    Press("door_andar_bahar");
    driver->Until(5, scene::kAndarBahar);
  }
  // Returns with the controls at rest.
  void AwaitBetting() {
    ASSERT_TRUE(driver->WaitUntil(kLongestRound, [this] { return IsBetting(); }));
    driver->Wait(0.6);
  }
  bool IsBetting() { return dynamic_cast<Button&>(Part("bet_andar")).IsInteractable(); }
  bool HasResult() { return Part("glow_main").IsActive(); }
  // What the hidden cards of this round will give. Ask before the first of them is dealt to a side.
  Deal ComingDeal() {
    return {Part("cards").GetComponent<AndarBaharCardPool>()->playedCards, AndarBaharCardPool::NextSide()};
  }
  // Lets rounds pass until the first betting of one that has a final betting too.
  Deal AwaitLongRound() {
    for (AwaitBetting(); ComingDeal().EndsEarly(); AwaitBetting()) driver->Until(kLongestRound, "countdown");
    return ComingDeal();
  }
  void TapFor(Side side, std::string_view control) { driver->Tap(kSideLooks[side].Named(control)); }
  // Shown or not.
  Node& Part(std::string_view name) { return *Handle<Node>(GetStage().scenes.Find(scene::kAndarBahar)->Find(name)); }
};

}  // namespace orlimar::andar_bahar
