#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orlimar {

enum class AdKind { kBanner, kInterstitial, kRewarded };
enum class AdPosition { kTop, kBottom };
enum class AdNotice { kLoaded, kFailedToLoad, kFailedToShow, kOpening, kRewardEarned, kClosed };

struct AdRequest {
  std::vector<std::string> keywords;
};

// One advert. Its calls may throw. No notice comes once it is destroyed; a banner goes with it, while a full-screen
// advert stays until the player closes it.
class Advert {
 public:
  virtual ~Advert() = default;

  virtual void Load(const AdRequest& request) = 0;
  // A full-screen advert that was shown is no longer loaded.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // Only a banner has one.
  virtual void SetPosition(AdPosition) {}
};

// Where adverts come from.
class AdvertNetwork {
 public:
  // May be called on any thread. A reward is told before the closing.
  using Listener = std::function<void(AdNotice)>;

  virtual ~AdvertNetwork() = default;

  virtual void Initialize() = 0;
  // The unit that serves adverts which earn nothing.
  virtual std::string TestUnit(AdKind kind) const = 0;
  virtual std::unique_ptr<Advert> MakeAdvert(AdKind kind, const std::string& unit, Listener listener) = 0;
};

}  // namespace orlimar
