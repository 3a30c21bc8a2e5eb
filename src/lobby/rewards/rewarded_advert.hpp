#pragma once

#include "services/adverts/ad_manager.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {

// Shows the rewarded advert that is ready, and says how it ended. Neither callback outlives `user`.
inline void WatchAdvert(const Tracked& user, AdManager::Action onWatched, AdManager::Action onCancelled = {}) {
  AdManager::Instance()->ShowRewardedAd(user.Guard([onWatched = std::move(onWatched)] {
    ShowToast("Ad Fully watched!", "AdWatched");
    onWatched();
  }),
                                        user.Guard([onCancelled = std::move(onCancelled)] {
                                          ShowToast("Please watch the full ad & Try again.", "WatchFullAd");
                                          if (onCancelled) onCancelled();
                                        }));
}

inline void SayNoAdvert() { ShowToast("No Ad available at this moment. Please try again later.", "NoAd"); }

// Keeps an advert's button from being pressed again at once.
inline void RestButton(Button& button) {
  constexpr float kRestSeconds = 3;
  button.SetInteractable(false);
  button.After(kRestSeconds, [&button] { button.SetInteractable(true); });
}

}  // namespace orlimar
