/*
 * Works out from a room call's type and arguments how it travels, and whether its arguments are
 * plausible. Both questions visit the variant, and the soundness test starts from the seat that
 * the route reports. Oversized pictures are handled apart, by changing the call itself.
 */
#include "protocol/rooms/calls.hpp"

#include <algorithm>

#include "protocol/rooms/games.hpp"

namespace orlimar {
namespace {

constexpr std::size_t kLongestName = 256;
constexpr std::size_t kLongestPicture = 2048;
constexpr int kHighestIndex = 999;
constexpr int kNoFlag = -1;

bool IsName(const std::string& text) { return text.size() <= kLongestName; }
bool IsIndex(int number) { return number >= 0 && number <= kHighestIndex; }
bool IsFlag(int number) { return number == kNoFlag || IsIndex(number); }

// The overloads for LobbyProfile and LoadCall serve the calls derived from them. A new alternative
// of RoomCall that fits no overload here does not compile.
struct Soundness {
  bool operator()(const calls::LobbyProfile& call) const {
    return IsName(call.playerName) && IsIndex(call.xpLevel) && IsFlag(call.playerFlag) && IsName(call.playfabId);
  }
  bool operator()(const calls::LoadCall&) const { return true; }
  bool operator()(const calls::SyncGameInfo& call) const { return IsName(call.gameType) && call.gameCost >= 0; }
  bool operator()(const calls::PlayerReady&) const { return true; }
  bool operator()(const calls::SetGameStarted&) const { return true; }
  bool operator()(const calls::PlayerProfileSync& call) const {
    return IsName(call.playerName) && IsFlag(call.playerFlag);
  }
  bool operator()(const calls::PlayerFrameSync& call) const { return IsIndex(call.frameIndex); }
  bool operator()(const calls::PlayerInfoSync& call) const {
    // The smallest of the five counts stands for them all: if it is not negative, none is.
    const int least = std::min(
        {call.matchCount, call.playerLikeCount, call.matchWinCount, call.playerCoin, call.playerHandPlayedCount});
    return least >= 0 && IsIndex(call.playerLevel) && IsName(call.playfabId);
  }
  bool operator()(const calls::SyncVxName& call) const { return IsName(call.name); }
  bool operator()(const calls::GiftFromRPC& call) const { return IsRoomSeat(call.receiverSeat) && IsIndex(call.gift); }
  bool operator()(const calls::ShowEmojiSync& call) const { return IsIndex(call.emojiIndex); }
};

}  // namespace

CallRoute RouteOf(const RoomCall& call) {
  return std::visit(
      []<typename Call>(const Call& typed) {
        CallRoute route{Call::kType, Call::kScene, Call::kSender, Call::kTarget};
        route.freezesSeats = std::is_base_of_v<calls::LoadCall, Call>;
        if constexpr (Call::kSender == calls::Sender::kSeatOwner) route.seat = typed.seat;
        // The pointer leads into the caller's call, so the route must not outlive that call.
        if constexpr (requires { typed.playfabId; }) route.claimedId = &typed.playfabId;
        return route;
      },
      call);
}

// A call that is not bound to a seat's owner is tested with the route's default seat, 0.
bool IsSound(const RoomCall& call) { return IsRoomSeat(RouteOf(call).seat) && std::visit(Soundness(), call); }

void DropOversizedPicture(RoomCall& call) {
  std::visit(
      [](auto& typed) {
        if constexpr (requires { typed.profilePic; }) {
          // A text of 2048 bytes stays; one of 2049 is emptied.
          if (typed.profilePic.size() > kLongestPicture) typed.profilePic.clear();
        }
      },
      call);
}

}  // namespace orlimar
