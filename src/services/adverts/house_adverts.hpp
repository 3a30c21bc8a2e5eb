#pragma once

#include "engine/component.hpp"
#include "platform/adverts/advert_network.hpp"

namespace orlimar {

// Adverts for the app's own games. The button "close_advert" and the back key close a full-screen one at any time; a
// rewarded one that is left open gives its reward and then closes itself.
class HouseAdverts : public Singleton<HouseAdverts>, public AdvertNetwork {
 public:
  static constexpr int kRewardedSeconds = 5;

  using Singleton::Singleton;

  void Initialize() override {}
  std::string TestUnit(AdKind) const override { return "house"; }
  std::unique_ptr<Advert> MakeAdvert(AdKind kind, const std::string& unit, Listener listener) override;

  // The games take turns.
  int NextPitch() { return pitchesShown++; }

  // While false, no advert is loaded and every load fails.
  bool available = true;

 private:
  int pitchesShown = 0;
};

}  // namespace orlimar
