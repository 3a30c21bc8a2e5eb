/*
 * Lets the player pick a table, and with it an entry cost, for one game. The arrows move a
 * selection that starts at table 0, and Play raises tableChosen for it; a press on a tile raises
 * the signal for that tile and leaves the selection alone. Open lifts the game's door above the
 * dialog and glides it to the first door's place, and Close puts it back.
 */
#include "lobby/doors/arena.hpp"

#include "account/back_key.hpp"
#include "account/coins/coin_system.hpp"
#include "lobby/doors/door_view.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

constexpr float kDoorGlideSeconds = 0.35f;
constexpr float kDimmedArrow = 0.5f;

}  // namespace

Arena::Arena(Node& root, GameType game, Button& door)
    : Component(root), game(game), door(door), doorPlace(door.Position()), view(BuildArenaView(root, game)) {
  view.close.OnClick(*this, [this] { Close(); });
  PressOnBackKey(view.dialog, view.close);
  view.leftArrow.OnClick(*this, [this] { DecreaseCoinText(); });
  view.rightArrow.OnClick(*this, [this] { IncreaseCoinText(); });
  view.play.OnClick(*this, [this] { tableChosen.Raise(view.tables[chosen]); });
  for (const GameProfileButton& table : view.tables) {
    // The click refers to the element itself, so view.tables must not grow or be replaced after
    // this.
    table.gameButton.OnClick(*this, [this, &table] { tableChosen.Raise(table); });
  }
}

void Arena::Open() {
  for (const GameProfileButton& table : view.tables) {
    table.entryAmountText.SetColor(CoinSystem::Instance()->HasEnoughBalance(table.entryCost) ? theme::kGold
                                                                                             : theme::kRed);
  }
  view.dialog.SlideIn();
  door.SetSortingOrder(layer::kBanner + 1);
  door.SetBlocksTouches(false);
  MoveTo(door, kFirstDoorPlace, kDoorGlideSeconds);
}

void Arena::Close() {
  PlayClick();
  view.dialog.Park();
  // A glide still running would go on moving the door after its position is set below.
  Tween::KillAll(door);
  door.SetSortingOrder(std::nullopt);
  door.SetBlocksTouches(true);
  door.SetScale(1);
  door.SetPosition(doorPlace);
}

void Arena::Step(int steps) {
  const int table = chosen + steps;
  if (table < 0 || table >= std::ssize(view.tables)) return;
  PlayClick();
  Choose(table);
}

void Arena::Choose(int table) {
  chosen = table;
  const GameProfileButton& item = view.tables[table];
  GameProfileSystem::Instance()->SetProfileEntryCost(game, TableType::OFFLINE, item.entryCost);
  view.cost.SetText(std::to_string(item.entryCost));
  view.marker.SetPosition(item.gameButton.Position());
  // At either end an arrow is only dimmed; it is Step that refuses to go further, without a click
  // sound.
  view.leftArrow.SetOpacity(table == 0 ? kDimmedArrow : 1);
  view.rightArrow.SetOpacity(table + 1 == std::ssize(view.tables) ? kDimmedArrow : 1);
}

}  // namespace orlimar
