#pragma once

#include "engine/component.hpp"
#include "rules/andar_bahar/computer_bettor.hpp"

namespace orlimar::andar_bahar {

struct EventName {
  static constexpr char MATCH_START[] = "andarbahar_match_start";
  static constexpr char MATCH_COMPLETE[] = "andarbahar_match_complete";
};

// Keeps the person's two choices of a round for analytics. The table itself sends neither of these events.
class AndarBaharEventHelper : public Singleton<AndarBaharEventHelper> {
 public:
  using Singleton::Singleton;

  void ResetEventDatas() { one = two = std::nullopt; }
  void SetBidOneData(Bet bet) { one = bet; }
  // Empty for a skip.
  void SetBidTwoData(std::optional<Bet> bet) { two = bet; }

  static std::string GetUniqueId();
  void MatchStartEvent();
  // Sends nothing before a MatchStartEvent.
  void MatchCompleteEvent(bool win) const;

 private:
  std::string uniqueGameId;
  std::optional<Bet> one, two;
};

}  // namespace orlimar::andar_bahar
