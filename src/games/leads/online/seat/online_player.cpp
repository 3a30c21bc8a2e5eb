/*
 * Takes one seat through each deal and ties the local seat's buttons to the room. The steps share
 * distributedCards: it holds the cards as dealt, then for the local seat the hand as sent, and
 * then the server's list where that differs. PlayHand checks against it, so a lead is right only
 * after the final cards are in. The countdown starts with the deal and stops when the seat is
 * ready.
 */
#include "games/leads/online/seat/online_player.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "games/leads/hand/player_info_panel.hpp"
#include "games/leads/online/seat/emotes.hpp"
#include "games/leads/online/seat/seat_social.hpp"
#include "games/leads/online/seat/seat_voice.hpp"
#include "kit/gifts/gift_manager.hpp"
#include "kit/online/voice_manager.hpp"
#include "rules/leads/lead_util.hpp"
#include "services/sound/audio_manager.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::leads {
namespace {

constexpr Placement kVoiceButtons = At(530, -141);

// The room must have its seats frozen by now, since they are read without a check. On a device
// without a seat of its own, LocalSeat is empty and equals no number, so no seat comes out as
// local.
SeatBinding Bind(const RoomClient& rooms, const OnlineDescription& game, int seatNumber) {
  return {.description = game.IsHazari() ? kHazariSeat : kNineCardSeat,
          .IndexInPlayerPool = seatNumber,
          .GlobalPlayerRef = rooms.CurrentRoom()->seats.value().at(seatNumber).player,
          .IsLocal = rooms.LocalSeat() == seatNumber};
}

}  // namespace

void AddSeatServices(const OnlineTable& table) {
  AddVoiceManager(table.root, table.description.config.game, kVoiceButtons);
  AddEmotes(table);
  auto& info = table.root.AddComponent<PlayersInfoInGame>();
  GiftManager& gifts = AddGifts(table.root, {table.seats.begin(), table.seats.end()});
  table.menu.CloseOnBack([&info, &gifts] {
    // Read before the panels are hidden, because afterwards both tests would fail and the caller
    // would be told that nothing was open.
    const bool wasOpen = info.IsShown() || gifts.IsPanelOpen();
    if (info.IsShown()) info.HidePlayerInfoPanel();
    if (gifts.IsPanelOpen()) gifts.HideGiftPanel();
    return wasOpen;
  });
}

// Members are initialised in the order in which the class declares them. The profile and the voice
// are given binding and MyPlayerVisual, so those two have to stay declared above them.
OnlinePlayer::OnlinePlayer(Node& node, const OnlineTable& table, int seatNumber, int viewPosition)
    : Component(node),
      binding(Bind(Use<RoomClient>(), table.description, seatNumber)),
      isHazari(table.description.IsHazari()),
      playerHand(table.playerHand),
      cardPool(*table.hands.at(viewPosition)),
      MyPlayerVisual(node.AddComponent<OnlinePlayerVisual>(*table.seats.at(viewPosition))),
      profile(node.AddComponent<SeatProfile>(binding, MyPlayerVisual)),
      voice(node.AddComponent<SeatVoice>(binding, MyPlayerVisual)) {
  node.AddComponent<SeatSocial>(binding.IsLocal, MyPlayerVisual, profile);
  if (binding.IsLocal) ListenToControls();
}

void OnlinePlayer::ListenToControls() {
  const HandButtons& buttons = playerHand.buttons;
  for (Button* button : {&buttons.sort, &buttons.group, &buttons.undo, &buttons.play}) WithClick(*button);
  playerHand.playPressed.Connect(*this, [this] { SendPlayerReady(); });
}

void OnlinePlayer::InitHazariPlayer() {
  profile.AnnounceProfile();
  profile.AnnounceStatistics();
  if (!binding.IsLocal) return;
  // Gifts are given the seat number here, not the view position, which would be the same for the
  // local player on every device.
  GiftManager::Instance()->ClientGlobalIndex = binding.IndexInPlayerPool;
  if (Use<RoomClient>().PlayerCount() > 1) voice.LoginWithPermission();
}

void OnlinePlayer::SetDistributedCards(const Cards& cards) {
  // Clearing this lets the local seat send one hand for the new deal.
  playerReady = false;
  distributedCards = cards;
  // For the local seat cardPool is the hand inside playerHand, so both branches fill the hand at
  // this view position. Going through playerHand brings in the player's controls as well.
  binding.IsLocal ? playerHand.Deal(cards) : cardPool.Deal(cards);
  profile.AnnounceProfile();
  StopPrepTimer();
  prepTimer = StartRoutine(StartPrepTimer());
}

// It only shows the time: the server says when that is up.
Routine OnlinePlayer::StartPrepTimer() {
  const int prepTime = binding.description.prepTime;
  co_await Seconds(binding.description.timerDelay);
  // Zero is shown too, so a Hazari seat shows 56 numbers, from 55 to 0, and the timer goes about 4
  // + 56 = 60 seconds after the deal.
  for (int remaining = prepTime; remaining >= 0; --remaining) {
    MyPlayerVisual.widgets.ShowTimer(remaining, prepTime);
    co_await Seconds(1);
  }
  MyPlayerVisual.widgets.HideTimer();
}

void OnlinePlayer::StopPrepTimer() {
  prepTimer.Stop();
  MyPlayerVisual.widgets.HideTimer();
}

void OnlinePlayer::SendPlayerReady() {
  StopPrepTimer();
  // The exchange stands last, so the flag is set only for a local seat that has cards. A press
  // before the first deal therefore does not use up the sending.
  if (!binding.IsLocal || distributedCards.empty() || std::exchange(playerReady, true)) return;
  distributedCards = playerHand.Ready();
  if (isHazari) LogDebug("isLastComboColor {}", HazariUtil::IsLastFourCardHasAColor(distributedCards));
  Use<RoomClient>().Raise(events::HandReady{.seat = binding.IndexInPlayerPool, .cards = distributedCards});
}

void OnlinePlayer::ChangePlayerStateToReady() {
  MyPlayerVisual.OnPlayerReady();
  StopPrepTimer();
}

void OnlinePlayer::SyncFinalCards(const Cards& finalCardList) {
  // The cards that Ready returns are not kept. The comparison below is with the hand as sent, or
  // as dealt if the player sent none.
  if (binding.IsLocal) playerHand.Ready();
  if (distributedCards == finalCardList) return;
  if (binding.IsLocal && isHazari)
    ShowToast(
        Caption{"Cards can't sync properly for bad internet connection", "দুর্বল ইন্টারনেটে তাস ঠিকমতো মেলানো যাচ্ছে না"});
  distributedCards = finalCardList;
  cardPool.Deal(finalCardList);
  cardPool.SyncRevealedCards(finalCardList, false, false);
  if (binding.IsLocal) cardPool.FlipAllCards({}, 0);
}

void OnlinePlayer::PlayHand(const Cards& cardsPlayed, int playerIndex) {
  Cards held = cardsPlayed;
  // If three cards are led and one of them is not in distributedCards, the other two are still
  // played.
  std::erase_if(held, [this](Card card) { return std::ranges::count(distributedCards, card) == 0; });
  cardPool.PlayCards(held, playerIndex);
}

void OnlinePlayer::SendSimulationFinished() {
  Use<RoomClient>().Raise(events::ReplayFinished{.seat = binding.IndexInPlayerPool});
}

}  // namespace orlimar::leads
