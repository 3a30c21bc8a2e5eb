/*
 * Plays the online-room part of a seat: the ready countdown, the statistics panel and the mute,
 * like and friend buttons. Start fills the statistics, invented for seats other than 0 and
 * requested from the backend for seat 0. StartPrepTimer launches a routine that raises becameReady
 * when it ends, whether the count ran out or DeactiveTimerElements cut it short. The click
 * handlers change just the flags, statistics and widgets held here.
 */
#include "games/leads/dressing/dressed_seat.hpp"

#include "account/coins/virtual_currency.hpp"
#include "account/xp/level_bar.hpp"
#include "base/log.hpp"
#include "kit/bots/fake_player_profile.hpp"
#include "services/language/caption.hpp"
#include "services/sound/audio_manager.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::leads {
namespace {

constexpr int kHandsInAMatch = 12;

}  // namespace

PlayerStatistics MadeUpStatistics(Random& random) {
  const int matches = random.Range(25, 250);
  // Hands and wins both derive from the one match count, so they agree with each other: 100
  // matches give 1200 hands and a lower bound of 33 wins.
  return {.handsPlayed = kHandsInAMatch * matches,
          .matchWins = random.Range(matches / 3, matches),
          .level = random.Range(5, 20),
          .likes = random.Range(10, 100)};
}

FakeMuteButton::FakeMuteButton(Node& node, SeatWidgets& widgets) : Component(node) {
  widgets.muteButton.OnClick(*this, [this, &widgets] {
    mute = !mute;
    widgets.ShowMuted(mute);
  });
}

OfflineToOnlinePlayerVisual::OfflineToOnlinePlayerVisual(Node& node, SeatWidgets& widgets, int playerIndex)
    : Component(node), widgets(widgets), playerIndex(playerIndex) {
  widgets.profileButton.OnClick(*this, [this] { ShowPlayerInfo(); });
  widgets.muteButton.AddComponent<FakeMuteButton>(widgets);
}

void OfflineToOnlinePlayerVisual::Start() {
  if (playerIndex != 0) {
    // The levels list has no entry for seat 0, so seat 1 reads entry 0. A level of 0 keeps the
    // random one.
    statistics = MadeUpStatistics(GetRandom());
    // The one that the search showed.
    if (const int level = FakePlayerProfile::Instance()->playerLevels.at(playerIndex - 1)) statistics.level = level;
    return;
  }
  // Seat 0 counts as already liked and befriended, so its own panel is given neither action.
  liked = befriended = true;
  AskForOwnStatistics();
}

void OfflineToOnlinePlayerVisual::AskForOwnStatistics() {
  Use<BackendClient>().Call(backend::GetInventory{}, Guard([this](const Outcome<backend::Inventory>& inventory) {
                              // A failed call leaves the statistics as they were, and the panel
                              // can still be opened. A balance absent from the inventory counts as
                              // 0.
                              if (!inventory) return LogDebug("Error");
                              statistics = {.handsPlayed = BalanceOf(*inventory, backend::kHands).value_or(0),
                                            .matchWins = BalanceOf(*inventory, backend::kMatchesWon).value_or(0),
                                            .level = XP_LevelUI::CalculateLevel(),
                                            .likes = BalanceOf(*inventory, backend::kLikes).value_or(0)};
                            }));
}

void OfflineToOnlinePlayerVisual::StartPrepTimer(int playerReadyTime) {
  widgets.ShowSorting();
  StartRoutine(CountDown(playerReadyTime));
}

Routine OfflineToOnlinePlayerVisual::CountDown(int playerReadyTime) {
  runTimer = true;
  // With a ready time of 40 the count shows 55 down to 40, which takes 15 seconds, and the wait
  // after the loop makes it 16. Clearing runTimer is noticed when the current second has passed,
  // so becameReady follows an early end by more than one second and at most about two.
  for (int count = kPrepTime; runTimer; --count) {
    widgets.ShowTimer(count, kPrepTime);
    if (count <= playerReadyTime) break;
    co_await Seconds(1);
  }
  co_await Seconds(1);
  DeactiveTimerElements();
  widgets.SetShining(true);
  becameReady.Raise();
}

void OfflineToOnlinePlayerVisual::DeactiveTimerElements() {
  runTimer = false;
  widgets.HideTimer();
  widgets.ShowReady();
}

void OfflineToOnlinePlayerVisual::ShowPlayerInfo() {
  PlayClick();
  PlayerInfoPanel::Actions actions;
  // An action that is left empty has already been used, so a like or a friendship can be given
  // once per seat.
  if (!liked) actions.like = Guard([this] { OnLikedButtonClicked(); });
  if (!befriended) actions.addFriend = Guard([this] { OnFriendButtonClicked(); });
  PlayerInfoPanel::Instance()->ShowPlayerInfoPanel(widgets.seat.picture.GetSprite(), widgets.seat.nameText.Text(),
                                                   statistics, std::move(actions));
}

void OfflineToOnlinePlayerVisual::OnLikedButtonClicked() {
  liked = true;
  PlayerInfoPanel::Instance()->ShowLikes(++statistics.likes);
}

void OfflineToOnlinePlayerVisual::OnFriendButtonClicked() {
  befriended = true;
  ShowToast(Caption{"{} added as a friend", "{} এখন আপনার বন্ধু"}.With(widgets.seat.nameText.Text()).Text());
}

}  // namespace orlimar::leads
