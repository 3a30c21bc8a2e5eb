/*
 * Repeats laps of betting until the call system or a side show reports the end. Both signals lead
 * to FinishRound, which tidies the seats and the board and then raises `finished`.
 */
#include "games/teen_patti/match/round.hpp"

#include "account/coins/coin_system.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace orlimar::teen_patti {

TeenPattieRound::TeenPattieRound(Node& node, TeenPattieUIManager& ui, TeenPattieCallSystem& callSystem)
    : Round(node), ui(ui), callSystem(callSystem) {
  callSystem.handCompleted.Connect(*this, [this] { FinishRound(); });
  ui.sideShow.showdownDue.Connect(*this, [this] { FinishRound(); });
}

void TeenPattieRound::NewRound() {
  const std::vector<IPlayerCall*> playerCalls(ui.playerList.begin(), ui.playerList.end());
  callSystem.StartCallIteration(playerCalls, 0, Guard([this] { NewRound(); }));
}

void TeenPattieRound::FinishRound() {
  ui.seats.DisablePlayerCardSeenText();
  ui.pot.SetBoardAmount(0);
  ui.seats.ResetingAvatars();
  // Raised last, so listeners find the table already tidied.
  finished.Raise();
}

void TeenPattieRound::OnDestroy() {
  // Without a wallet nothing is returned or logged. The held boot goes back first, so the balance
  // is read after it.
  if (const auto wallet = CoinSystem::Instance()) {
    ui.pot.ReturnHeldBoot();
    LogEvent("teen_pattie_match_end", ParamPairs{{"total_coin", wallet->GetBalance()}});
  }
}

}  // namespace orlimar::teen_patti
