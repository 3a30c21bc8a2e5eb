/*
 * Puts together an online Hazari or Nine Card scene from one template: the type arguments name the
 * game's own events, screen and simulator, and the description carries the other differences. The
 * table comes first, and later components are handed the table or one another, so the order of the
 * lines is the order of dependence. The seats are not made here but in the pool's Init.
 */
#include "games/leads/online/online_scenes.hpp"

#include "games/leads/online/guest_notice.hpp"
#include "games/leads/online/hazari/hazari_simulator.hpp"
#include "games/leads/online/nine_card/nine_card_simulator.hpp"
#include "games/leads/online/server_events.hpp"
#include "kit/online/room_connection_handler.hpp"

namespace orlimar {
namespace {

using namespace leads;

// The simulator starts after the analytics and the screen, because it lets in the events that the room has kept back.
template <typename Events, typename Screen, typename Simulator>
void BuildOnlineScene(Node& root, const OnlineDescription& description) {
  const OnlineTable table = BuildOnlineTable(root, description);
  // A seat reaches the gift manager through GiftManager::Instance() when it is set up, so these
  // services have to exist before the pool makes the seats.
  AddSeatServices(table);
  root.AddComponent<RoomConnectionHandler>();
  root.AddComponent<GuestNotice>(table.playerHand);
  auto& events = root.AddComponent<Events>();
  auto& screen = root.AddComponent<Screen>(table, events);
  auto& pool = root.AddComponent<OnlinePlayerPool>(table);
  auto& simulator = root.AddComponent<Simulator>(table, pool, screen, events);
  root.AddComponent<PhotonServerEvents>(pool, screen, simulator, events);
}

}  // namespace

void BuildHazariOnlineScene(Node& root) {
  BuildOnlineScene<HazariMpEventHelper, HazariMpUiManager, HazariSimulator>(root, kOnlineHazari);
}

void BuildNineCardOnlineScene(Node& root) {
  BuildOnlineScene<NinecardMpEventHandler, NinecardMpUiManager, NinecardSimulator>(root, kOnlineNineCard);
}

}  // namespace orlimar
