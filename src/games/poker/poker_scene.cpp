/*
 * Assembles the poker table under one root node, from the felt up to the game manager. The order
 * of the steps matters, because later parts hold references to earlier ones: the round takes the
 * notices, the buttons take the round's betting, the game takes the round and the board, and the
 * players take the round and the seats. The manager comes last, once the deck, the players and the
 * controller can be handed to it.
 */
#include "games/poker/poker_scene.hpp"

#include "games/poker/card_game_background.hpp"
#include "games/poker/poker_game.hpp"
#include "games/poker/poker_match.hpp"
#include "games/poker/poker_rules_page.hpp"
#include "games/poker/pot_manager.hpp"
#include "games/poker/table_layout.hpp"
#include "games/poker/ui_manager.hpp"
#include "kit/chat/emoji_panel.hpp"
#include "kit/match/game_manager.hpp"
#include "kit/table/table_menu.hpp"
#include "kit/table/table_theme.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

using namespace poker;

void AddFelt(Node& root) {
  const TableBackdrop backdrop = AddThemedBackdrop(root, "Poker", "tables/poker");
  backdrop.gameName.Place(At(0, -88, 400, 52));
  backdrop.gameName.SetStyle(backdrop.gameName.Style().Sized(40));
  root.AddComponent<TableSelector>(backdrop.table);
  root.AddComponent<CardGameBackground>(
      BackgroundParts{.dealerImage = AddImage(root, "croupier", At(0, 270, 88, 97)), .dealerSprites = {"dealer"}});

  // BoardPlace puts index 0 at x -200 and each next place 100 further right, so index 2 is in the
  // middle. The outlines use the same scale as the board's cards, which therefore cover them
  // exactly.
  for (int index = 0; index < kBoardSize; ++index) {
    AddPlate(root, "board_place", At(BoardPlace(index), kCardSize * kBoardCardScale),
             {.top = kBlack.WithAlpha(0.12f), .radius = 8, .border = kWhite.WithAlpha(0.16f), .borderWidth = 2});
  }
  // The pill has to exist before the PotManager, which keeps a reference to it.
  CoinPill& pot = AddCoinPill(root, "pot", At(kPotPoint, {170, 44}), "chips/gold");
  LocalDigits(pot.text);
  root.AddComponent<PotManager>(pot);
}

PokerPlayerVisuals AddSeats(Node& root) {
  PokerPlayerVisuals seats;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    seats[seat] = root.AddComponent<PokerPlayerVisual>(BuildSeatView(root, seat), seat == kOwnSeat);
  }
  return seats;
}

// The player's emote may draw an answer from each of the others.
void SetEmoteOnClicks(TableMenu& menu, const PokerPlayerVisuals& seats) {
  // Copies the array of seats, since the button uses this after BuildPokerScene and its local
  // array are gone.
  const auto send = [seats](const std::string& message) {
    // The position in kEmotes is the emote number, so kWink gives 1. A message that is not in the
    // list would give 4, which ShowEmote's bounds check rejects with an exception.
    seats[kOwnSeat]->view.emotes.ShowEmote(static_cast<int>(std::ranges::find(kEmotes, message) - kEmotes.begin()));
    // The loop takes in the player's own seat too, whose EmoteManager returns at once.
    for (const auto& seat : seats) seat->view.emotes.EmoteManager(Mood::kRandom);
  };
  // In the window's top strip, where no seat reaches at any window's shape; beside the button it would cover the
  // top right seat.
  AddEmojiButton(menu.corners, send, kEmojiPanelPoint);
}

}  // namespace

void BuildPokerScene(Node& root) {
  AddFelt(root);
  PokerCardPool& board = AddPokerCardPool(root, "board", kBoardCardScale);
  const PokerPlayerVisuals seats = AddSeats(root);
  // Over the cards that wait to be dealt.
  AddImage(root, "deck", At(kDeckPoint, kCardSize * 0.4f), "cards/back").SetShadow(4);
  auto& notices = root.AddComponent<NotificationBar>();
  auto& round = root.AddComponent<PokerRound>(notices);
  auto& buttons = root.AddComponent<UIManager>(BuildActionView(root), round.betting);

  auto& game = root.AddComponent<PokerGame>(round, board, notices);
  TableMenu& menu = AddTableMenu(root, {.rules = PokerRulesPage()});
  // The result tells the menu whether there was an open raise panel to close.
  menu.CloseOnBack([&buttons] { return buttons.CloseRaisePanel(); });
  SetEmoteOnClicks(menu, seats);

  auto& players = root.AddChild("players").AddComponent<PokerPlayerPool>(round, seats);
  root.AddComponent<GameManager>(std::make_unique<PokerDeck>(root.GetRandom()), players,
                                 root.AddComponent<PokerGameController>(game), "poker");
}

}  // namespace orlimar
