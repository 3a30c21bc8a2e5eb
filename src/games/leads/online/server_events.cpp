/*
 * Each of the five typed events is subscribed to through Listen, which leads to the OnEvent
 * overload for its type. A hand normally passes through them in turn: cards dealt, seats ready,
 * arranging over, game decided, final scores. The handlers turn these into calls on the seats, the
 * screen, the analytics and the simulator, which does the replaying and the scoring.
 */
#include "games/leads/online/server_events.hpp"

#include "base/log.hpp"

namespace orlimar::leads {
namespace {

// The clients' own start and replay-done events come back to them too.
bool IsForTheTable(int code) {
  // Leaves out the start event and every code from ReplayFinished upwards. The result only decides
  // whether a log line is written; it holds no event back.
  return IsGameEventCode(code) && code != events::StartGame::kCode && code < events::ReplayFinished::kCode;
}

}  // namespace

PhotonServerEvents::PhotonServerEvents(Node& node, OnlinePlayerPool& pool, MpUiManager& screen,
                                       GameSimulator& simulator, MpEvents& analytics)
    : Component(node), pool(pool), screen(screen), simulator(simulator), analytics(analytics) {
  // This listener sees the raw events for the log alone. The typed ones below do the work.
  Use<RoomClient>().eventReceived.Connect(*this, [](const RoomEvent& event) {
    LogDebug("Event Code - {}", event.code);
    if (!IsForTheTable(event.code)) LogDebug("Unknown Event Code - {}", event.code);
  });
  Listen<events::CardsDealt>();
  Listen<events::HandReady>();
  Listen<events::ArrangingOver>();
  Listen<events::GameDecided>();
  Listen<events::FinalScores>();
}

void PhotonServerEvents::OnEvent(const events::CardsDealt& deal) {
  LogDebug("Player #{} Cards - {}", deal.seat, CardsToJson(deal.cards));
  screen.HideLoadingAnim();
  // The event carries the room's seat number. It indexes the pool directly, but the screen needs
  // it turned into a position as seen from this device.
  screen.OnStartOfARound(pool.GlobalToLocalPos(deal.seat));
  analytics.GettingPlayerCardsValueInText(deal.cards);
  pool.players[deal.seat]->OnStartOfARound();
  pool.players[deal.seat]->SetDistributedCards(deal.cards);
}

void PhotonServerEvents::OnEvent(const events::HandReady& hand) {
  LogDebug("Player #{} Ready.", hand.seat);
  pool.players[hand.seat]->ChangePlayerStateToReady();
}

void PhotonServerEvents::OnEvent(const events::ArrangingOver&) {
  LogDebug("Player Ready Timeout");
  // Every seat is told, with no check here of who is ready already, so SendPlayerReady has to cope
  // with a seat that is.
  for (const auto& player : pool.players) player->SendPlayerReady();
}

void PhotonServerEvents::OnEvent(const events::GameDecided& decided) {
  LogDebug("Game Data Received - {}", GameRecordToJson(decided.record));
  if (decided.coinData) LogDebug("Coin Data - {}", *decided.coinData);
  // All the seats leave the arranging stage before the simulator begins to play the record on
  // them. The coin data is only logged here.
  for (const auto& player : pool.players) player->OnStartOfPlayCards();
  simulator.SimulateGame(decided.record);
}

void PhotonServerEvents::OnEvent(const events::FinalScores& scores) {
  LogDebug("Score Data Received.");
  // The totals are in order of seat number, and the simulator gets them whole.
  for (int seat = 0; seat < kSeatCount; ++seat) LogDebug("Event Code 6 - [{}, {}]", seat, scores.totals[seat]);
  simulator.FinalScore(scores.totals);
}

}  // namespace orlimar::leads
