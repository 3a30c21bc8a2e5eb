/*
 * Builds the analytics events that the online tables share. Hands arrive during a deal and are
 * kept as texts until a completion event adds them to its parameters through AddCardTexts. The
 * match id comes from the room's properties by way of ReadMatchId, and MatchId puts the stored
 * copy into the events, so it has to be read before they are sent.
 */
#include "games/leads/online/mp_events.hpp"

#include <algorithm>

#include "account/coins/coin_system.hpp"
#include "kit/cards/card_builder.hpp"
#include "platform/device/preferences.hpp"
#include "platform/rooms/room_client.hpp"

namespace orlimar::leads {
namespace {

// The last is for any other cost.
constexpr std::array kArenaNames{"CoxsBazar", "Delhi", "Singapore", "Lasvegas", "Dubai", "RoyalSuit"};
constexpr PerSeat<const char*> kPlayerNames{"playerOne", "playerTwo", "playerThree", "playerFour"};

std::string CardText(const Cards& cards) {
  std::string text;
  for (const Card card : cards) text += CardBuilder::CardValeInText(card);
  return text;
}

}  // namespace

int SessionTime(const Clock& clock, WallTime since) {
  // The cast cuts off fractions: 59.9 seconds count as 59.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(clock.Now() - since).count());
}

void MpEvents::GettingPlayerCardsValueInText(const Cards& cards) {
  dealtCards[nextDealtSlot] = CardText(cards);
  // Wraps around after the last seat, so without RestartDealtSlots one hand too many or too few in
  // a deal shifts the slots of the next.
  nextDealtSlot = (nextDealtSlot + 1) % kSeatCount;
}

void MpEvents::GettingPlayerPlayingCardsValueInText(const Cards& cards, int index) {
  playedCards.at(index) = CardText(cards);
}

void MpEvents::GiftSend(const std::string& giftItem) const {
  LogEvent(GIFT_SEND, {MatchId(), {"gift item", giftItem}});
}

void MpEvents::GiftReceive(const std::string& giftItem) const {
  LogEvent(GIFT_RECEIVE, {MatchId(), {"gift item", giftItem}});
}

std::string MpEvents::ReturnArena(int gameCost) const {
  // A cost that isn't found gives the index one past the costs, which is the extra last name. With
  // costs {25, 50, 100, 250, 500}, 100 has index 2 and gives "Singapore", while 1000 gets index 5
  // and gives "RoyalSuit".
  return kArenaNames.at(std::ranges::find(arenaCosts, gameCost) - arenaCosts.begin());
}

bool MpEvents::IsMaster() const { return Use<RoomClient>().IsMaster(); }

void MpEvents::ReadMatchId() {
  const RoomState* room = Use<RoomClient>().CurrentRoom();
  const std::string id = room ? room->TextProperty(kRoomIdProperty) : "";
  // Without a room or an id in it, both the id read earlier and the stored preference stay as they
  // are.
  if (id.empty()) return;
  uniqueGameId = id;
  Use<Preferences>().SetString(description.config.MatchIdKey, id);
}

void MpEvents::SendMatchStart(const char* eventName) const {
  LogEvent(eventName, {MatchId(),
                       {"mode", "multiplayer" + Use<Preferences>().GetString(kMultiplayerGameTypeKey)},
                       RealPlayerCount(),
                       {"start_coin", description.Cost()},
                       {"total_coin", CoinSystem::Instance()->GetBalance()},
                       {"start_arena", ReturnArena(description.Cost())}});
}

ParamPair MpEvents::RealPlayerCount() const { return {"realPlayerCount", Use<RoomClient>().PlayerCount()}; }

void MpEvents::AddCardTexts(ParamPairs& params) const {
  AddPerPlayer(params, "Cards", dealtCards);
  AddPerPlayer(params, "PlayingCards", playedCards);
}

std::string MpEvents::GetPlayerInString(int index) { return kPlayerNames.at(index); }

}  // namespace orlimar::leads
