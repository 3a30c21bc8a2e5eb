/*
 * Translates between typed game events and the coded form in which they travel. Writing visits the
 * event; reading splits the code into kind and seat, then lets the kind choose which payload to
 * look for. Hands and records are checked against the room's game, and a payload that fails gives
 * nothing instead of a half-filled event.
 */
#include "protocol/rooms/events.hpp"

#include <algorithm>

namespace orlimar {
namespace {

using namespace events;

constexpr char kStartContent[] = "Start Game";
// The last decimal digit of a seat event's code is the seat, so 23 is HandReady for seat 3. Kinds
// that carry a seat therefore need codes that are multiples of ten.
constexpr int kCodesPerKind = 10;

int SeatOfCode(int code) { return code % kCodesPerKind; }

// The code without its seat.
int KindOfCode(int code) {
  // Codes below 10 are whole kinds and keep their last digit: 3 stays 3, while 12 becomes 10. A
  // digit that is no seat also stays, so 17 remains 17 and matches no kind.
  return code >= kCodesPerKind && IsRoomSeat(SeatOfCode(code)) ? code - SeatOfCode(code) : code;
}

RoomEvent WithCode(int code, std::optional<RoomValue> content = {}, std::vector<RoomEvent::Parameter> parameters = {}) {
  return {static_cast<std::uint8_t>(code), std::move(content), std::move(parameters)};
}

struct Writer {
  RoomEvent operator()(const StartGame&) const { return WithCode(StartGame::kCode, std::string(kStartContent)); }
  RoomEvent operator()(const ArrangingOver&) const { return WithCode(ArrangingOver::kCode); }
  RoomEvent operator()(const GameDecided& event) const {
    RoomEvent written = WithCode(GameDecided::kCode, {}, {{0, GameRecordToJson(event.record)}});
    if (event.coinData) written.parameters.push_back({1, *event.coinData});
    return written;
  }
  RoomEvent operator()(const FinalScores& event) const {
    RoomEvent written = WithCode(FinalScores::kCode);
    // The seat number itself is the parameter's key, which is how ReadScores finds each total.
    for (std::uint8_t seat = 0; seat < kRoomSeats; ++seat) written.parameters.push_back({seat, event.totals[seat]});
    return written;
  }
  RoomEvent operator()(const CardsDealt& event) const {
    return WithCode(CardsDealt::kCode + event.seat, {}, {{0, CardsToJson(event.cards)}});
  }
  RoomEvent operator()(const HandReady& event) const {
    // This hand travels as the content, whereas a dealt one is parameter 0. ReadGameEvent has to
    // look in the same places.
    return WithCode(HandReady::kCode + event.seat, CardsToJson(event.cards));
  }
  RoomEvent operator()(const ReplayFinished& event) const {
    return WithCode(ReplayFinished::kCode + event.seat, std::string());
  }
};

template <typename Kind>
const Kind* Parameter(const RoomEvent& event, int key) {
  const auto found = std::ranges::find(event.parameters, key, &RoomEvent::Parameter::key);
  // Null means either that the key is absent or that its value is of another type; callers treat
  // both alike.
  return found == event.parameters.end() ? nullptr : std::get_if<Kind>(&found->value);
}

const std::string* TextContent(const RoomEvent& event) {
  return event.content ? std::get_if<std::string>(&*event.content) : nullptr;
}

template <typename Event>
std::optional<GameEvent> ReadHand(int seat, const std::string* json, const RoomGame& game) {
  std::optional<Cards> cards = json ? CardsFromJson(*json) : std::nullopt;
  // The card count must match the rules of this game, so a hand for another game is refused.
  if (!cards || std::ssize(*cards) != game.rules.handSize) return std::nullopt;
  return Event{seat, std::move(*cards)};
}

std::optional<GameEvent> ReadDecided(const RoomEvent& event, const RoomGame& game) {
  const auto* json = Parameter<std::string>(event, 0);
  std::optional<GameRecord> record = json ? GameRecordFromJson(*json, game) : std::nullopt;
  if (!record) return std::nullopt;
  GameDecided decided{std::move(*record)};
  // A missing or non-text coinData leaves the field empty and does not spoil the event.
  if (const auto* coinData = Parameter<std::string>(event, 1)) decided.coinData = *coinData;
  return decided;
}

std::optional<GameEvent> ReadScores(const RoomEvent& event) {
  FinalScores scores;
  for (int seat = 0; seat < kRoomSeats; ++seat) {
    const auto* total = Parameter<std::int32_t>(event, seat);
    if (!total || *total < 0) return std::nullopt;
    scores.totals[seat] = *total;
  }
  return scores;
}

template <typename... Events>
bool IsKindOf(int kind, std::type_identity<std::variant<Events...>>) {
  return ((kind == Events::kCode) || ...);
}

}  // namespace

bool IsGameEventCode(int code) { return IsKindOf(KindOfCode(code), std::type_identity<GameEvent>()); }

RoomEvent ToRoomEvent(const GameEvent& event) { return std::visit(Writer(), event); }

std::optional<GameEvent> ReadGameEvent(const RoomEvent& event, const RoomGame& game) {
  // Used only by the kinds that carry a seat; for those, KindOfCode has already made sure that the
  // digit is one.
  const int seat = SeatOfCode(event.code);
  switch (KindOfCode(event.code)) {
    case StartGame::kCode:
      return StartGame();
    case ArrangingOver::kCode:
      return ArrangingOver();
    case GameDecided::kCode:
      return ReadDecided(event, game);
    case FinalScores::kCode:
      return ReadScores(event);
    case CardsDealt::kCode:
      return ReadHand<CardsDealt>(seat, Parameter<std::string>(event, 0), game);
    case HandReady::kCode:
      return ReadHand<HandReady>(seat, TextContent(event), game);
    case ReplayFinished::kCode:
      return ReplayFinished{seat};
    default:
      return std::nullopt;
  }
}

}  // namespace orlimar
