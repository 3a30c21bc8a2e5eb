/*
 * Serves the app's own adverts through the same interface as an advert network. A loaded advert
 * builds its view on the house's node when shown, and a component on a full-screen view handles
 * closing and the countdown. Notices go back through the listener given to MakeAdvert. Showing a
 * full-screen advert uses up its load, so Load must succeed again before the next Show, whereas a
 * banner stays loaded.
 */
#include "services/adverts/house_adverts.hpp"

#include "engine/stage.hpp"
#include "services/adverts/house_advert_views.hpp"
#include "services/language/caption.hpp"

namespace orlimar {
namespace {

// One showing of a full-screen advert. It goes on when the advert's object is dropped.
class Showing : public Component {
 public:
  Showing(Node& node, const FullScreenAdvertView& view, bool rewarded, AdvertNetwork::Listener tell)
      : Component(node), view(view), tell(std::move(tell)) {
    view.close.OnClick(*this, [this] { Close(); });
    GetStage().input.backTaken.Connect(*this, [this] { Close(); });
    if (rewarded) StartRoutine(CountDown());
  }

 private:
  // The caption counts 5, 4, 3, 2, 1 while the bar fills over the same five seconds. The reward is
  // told before the close, because AdManager decides on its cancel callback when the close
  // arrives.
  Routine CountDown() {
    view.countdown.SetActive(true);
    view.progress.SetActive(true);
    FillTo(view.progress, 1, HouseAdverts::kRewardedSeconds).Ease(ease::Linear);
    for (int left = HouseAdverts::kRewardedSeconds; left > 0; --left) {
      SetCaption(view.countdown, Caption("Your reward in {} s", "পুরস্কার পেতে আর {} সেকেন্ড").With(left));
      co_await Seconds(1);
    }
    tell(AdNotice::kRewardEarned);
    Close();
  }

  // The listener is told first, since it is a member of this component and the component goes with
  // the node.
  void Close() {
    tell(AdNotice::kClosed);
    node.Destroy();
  }

  FullScreenAdvertView view;
  AdvertNetwork::Listener tell;
};

class HouseAdvert : public Advert, public Tracked {
 public:
  HouseAdvert(HouseAdverts& house, AdKind kind, AdvertNetwork::Listener listener)
      : house(house), kind(kind), tell(Guard(std::move(listener))) {}

  ~HouseAdvert() override { TakeDownBanner(); }

  // The answer comes through a zero-delay timer, and availability is read when that fires, not
  // when Load is called.
  void Load(const AdRequest&) override {
    house->After(0, Guard([this] {
                   loaded = house->available;
                   tell(loaded ? AdNotice::kLoaded : AdNotice::kFailedToLoad);
                 }));
  }

  // Turning the house unavailable after a load also makes this false, and Show then reports
  // kFailedToShow.
  bool IsLoaded() const override { return loaded && house && house->available; }

  void Show() override {
    if (!IsLoaded()) return tell(AdNotice::kFailedToShow);
    kind == AdKind::kBanner ? ShowBanner() : ShowFullScreen();
  }

  void SetPosition(AdPosition value) override {
    // The position is kept even without a banner, so that ShowBanner can apply it later.
    position = value;
    if (!banner) return;
    const Vec2 edge = position == AdPosition::kTop ? anchor::kTop : anchor::kBottom;
    banner->Place(At(-edge * banner->Size(), banner->Size()).From(edge));
  }

 private:
  void ShowBanner() {
    // The old banner goes first, so showing twice leaves one banner, now with the next game.
    TakeDownBanner();
    banner = BuildHouseBanner(house->node, house->NextPitch());
    SetPosition(position);
  }

  void TakeDownBanner() {
    if (banner) banner->Destroy();
  }

  void ShowFullScreen() {
    loaded = false;
    const bool rewarded = kind == AdKind::kRewarded;
    const auto view =
        BuildFullScreenAdvert(house->node, rewarded ? "advert_rewarded" : "advert_interstitial", house->NextPitch());
    view.root.AddComponent<Showing>(view, rewarded, tell);
    tell(AdNotice::kOpening);
  }

  Handle<HouseAdverts> house;
  AdKind kind;
  AdvertNetwork::Listener tell;
  AdPosition position = AdPosition::kTop;
  Handle<Node> banner;
  bool loaded = false;
};

}  // namespace

std::unique_ptr<Advert> HouseAdverts::MakeAdvert(AdKind kind, const std::string&, Listener listener) {
  return std::make_unique<HouseAdvert>(*this, kind, std::move(listener));
}

}  // namespace orlimar
