#pragma once

#include "base/clock.hpp"
#include "engine/component.hpp"
#include "games/leads/hand/table_layout.hpp"
#include "games/leads/online/online_description.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace orlimar::leads {

// The whole seconds that have passed.
int SessionTime(const Clock& clock, WallTime since);

// What the analytics of both online tables share: the match id, and the hands of the deal as texts.
class MpEvents : public Component {
 public:
  static constexpr char GIFT_SEND[] = "gift_send";
  static constexpr char GIFT_RECEIVE[] = "gift_receive";

  // Dealt hands are kept in the order of their arrival, played ones by seat number.
  void GettingPlayerCardsValueInText(const Cards& cards);
  void GettingPlayerPlayingCardsValueInText(const Cards& cards, int index);

  void GiftSend(const std::string& giftItem) const;
  void GiftReceive(const std::string& giftItem) const;

  std::string ReturnArena(int gameCost) const;
  bool IsMaster() const;

 protected:
  // The costs of the five named arenas, cheapest first.
  using ArenaCosts = std::array<int, 5>;

  MpEvents(Node& node, const OnlineDescription& description, const ArenaCosts& arenaCosts)
      : Component(node), description(description), arenaCosts(arenaCosts) {}

  // Takes the room's id, if it has one, and leaves it where the voice chat's events find it.
  void ReadMatchId();
  void SendMatchStart(const char* eventName) const;
  ParamPair MatchId() const { return {"matchId", uniqueGameId}; }
  ParamPair RealPlayerCount() const;
  void AddCardTexts(ParamPairs& params) const;
  // The next dealt hand goes to the first slot again.
  void RestartDealtSlots() { nextDealtSlot = 0; }

  // Adds "playerOne" to "playerFour", each followed by `suffix`.
  template <typename T>
  static void AddPerPlayer(ParamPairs& params, const char* suffix, const PerSeat<T>& values) {
    for (int index = 0; const T& value : values) params.push_back({GetPlayerInString(index++) + suffix, value});
  }

  std::string uniqueGameId;

 private:
  static std::string GetPlayerInString(int index);

  const OnlineDescription& description;
  const ArenaCosts arenaCosts;
  PerSeat<std::string> dealtCards;
  PerSeat<std::string> playedCards;
  int nextDealtSlot = 0;
};

}  // namespace orlimar::leads
