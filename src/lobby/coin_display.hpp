#pragma once

#include <list>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/particles.hpp"
#include "kit/table/coin_pill.hpp"

namespace orlimar {

// The lobby's balance, and the coins that fly into it.
class CoinDisplay : public Component {
 public:
  struct Flight {
    Vec2 from{0, 0};  // on the canvas
    int amount = 0;
    // What the display counts up from.
    int previous = 0;
    // False for coins that are in the wallet already.
    bool addsCoins = true;
    // A wheel's prize scatters wider, and has an effect of its own.
    bool fromWheel = false;
    // Coins from a door keep under the panels, and so does the balance they fly to.
    bool fromPanel = true;
    std::function<void()> onLanded;
  };

  CoinDisplay(Node& root, CoinPill& pill);

  void Show(int amount) { pill.SetAmount(amount); }
  // Shows the wallet's balance, once no coins are flying to it.
  void SetCoinText();
  void UpdateCoinText();
  void ShowFakeCoinText() { pill.text.SetScale(0); }
  void ShowRealCoinText() { pill.text.SetScale(1); }

  // The coins reach the wallet, once, when the last of them lands or when the lobby goes. Under a full-screen advert
  // they take off once it has closed, and the display holds what it shows until then.
  void CoinFlyByAnimation(Flight flight);

 private:
  void Start() override { SetCoinText(); }
  void Update() override;
  void OnDestroy() override;
  void OnLanding();
  Routine FlyOnceSeen(Flight flight, std::list<int>::iterator debt);
  void Fly(Flight flight, std::list<int>::iterator debt);

  CoinPill& pill;
  Particles& burst;
  AudioSource coinSound;
  int lastBalance;
  // A smaller prize lowers it for the rest of the visit.
  int coinParticleCount = 50;
  // What each flight in the air owes the wallet.
  std::list<int> owed;
};

}  // namespace orlimar
