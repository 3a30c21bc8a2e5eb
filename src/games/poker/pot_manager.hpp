#pragma once

#include "kit/table/coin_pill.hpp"
#include "services/sound/audio_clips.hpp"

namespace orlimar::poker {

// The pot as the table shows it: a bet counts once its chips have landed. What is won is the rules' to say.
class PotManager : public Singleton<PotManager> {
 public:
  static constexpr CustomAudioClip CheckAudioClip{"check_audio_clip"};
  static constexpr CustomAudioClip RaiseOrCallAudioClip{"raise_or_call_audio_clip"};
  static constexpr CustomAudioClip TickSound{"tick_sound"};

  PotManager(Node& node, CoinPill& pill) : Singleton(node), pill(pill) {}

  void AddAmountToPot(int addAmount) {
    pill.SetAmount(pill.Amount() + addAmount);
    pill.Bump();
  }
  void ResetPotAmount() { pill.SetAmount(0); }

 private:
  CoinPill& pill;
};

}  // namespace orlimar::poker
