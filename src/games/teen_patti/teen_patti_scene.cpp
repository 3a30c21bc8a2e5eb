/*
 * Builds the whole table under one root node: the view, the UI manager that owns it, the match
 * objects and the menu. The order matters, since each stage takes references to what was built
 * before it. Nothing is played from here; once the nodes exist, their components and signals carry
 * the game.
 */
#include "games/teen_patti/teen_patti_scene.hpp"

#include "games/teen_patti/match/game_controller.hpp"
#include "kit/chat/emoji_panel.hpp"
#include "kit/match/game_manager.hpp"
#include "kit/table/table_menu.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar::teen_patti {
namespace {

// Each entry pairs a heading with its text, both in English and Bengali. The figures, such as four
// blind turns and 15 seconds, are plain text here, so a change to the game's rules has to be
// repeated in both languages.
RulesPage Rules() {
  return {{{"Aim", "লক্ষ্য"},
           {"Everyone holds three cards. The best hand still in play takes the pot.",
            "প্রত্যেকের হাতে তিনটি তাস থাকে। খেলায় টিকে থাকা সেরা হাত পট জেতে।"}},
          {{"Hands, best first", "হাতের ক্রম"},
           {"Trail (three of a value), Straight Flush, Run, Color (one suit), Pair, High Card.",
            "ট্রেইল (একই মানের তিনটি), স্ট্রেইট ফ্লাশ, রান, কালার (একই রঙের), পেয়ার, হাই কার্ড।"}},
          {{"Blind and seen", "ব্লাইন্ড ও সিন"},
           {"Until you look at your cards you pay half of what a seen player pays, for up to four turns.",
            "তাস না দেখা পর্যন্ত আপনি দেখে খেলা খেলোয়াড়ের অর্ধেক দেন, সর্বোচ্চ চার চাল।"}},
          {{"Your turn", "আপনার পালা"},
           {"Chaal to stay in, press plus to double the stake, or pack. After 15 seconds you are packed.",
            "টিকে থাকতে চাল দিন, দ্বিগুণ করতে প্লাস চাপুন, অথবা প্যাক করুন। 15 সেকেন্ড পরে আপনি প্যাক হয়ে যাবেন।"}},
          {{"Side show and show", "সাইড শো ও শো"},
           {"If you and the player before you have both looked, you may ask to compare: the weaker hand packs, and you "
            "lose a tie. With two players left, a show ends the hand.",
            "আপনি ও আগের খেলোয়াড় দুজনেই তাস দেখে থাকলে তুলনা চাইতে পারেন: দুর্বল হাত প্যাক হয়, সমান হলে আপনি হারেন। "
            "দুজন বাকি থাকলে শো দিয়ে হাত শেষ হয়।"}}};
}

// Builds from the inside out: the round needs the call system, the game needs the deck and round,
// and the controller needs them all but the deck.
void AddMatch(Node& root, TeenPattieUIManager& ui) {
  auto deck = std::make_unique<TeenPattieDeck>(root.GetRandom());
  auto& seats = root.AddChild("PlayerPool").AddComponent<TeenPattiePlayerPool>(ui);
  auto& calls = root.AddChild("CallSystem").AddComponent<TeenPattieCallSystem>(ui);
  auto& round = root.AddChild("Round").AddComponent<TeenPattieRound>(ui, calls);
  auto& game = root.AddChild("Game").AddComponent<TeenPattieGame>(ui, *deck, round, calls);
  auto& controller = root.AddChild("GameController").AddComponent<TeenPattieGameController>(ui, game, round, calls);
  seats.node.AddComponent<ChatManager>(seats);
  // The game keeps a reference to the deck. Moving the unique_ptr hands over ownership but leaves
  // the deck at the same address, so that reference still holds.
  root.AddComponent<GameManager>(std::move(deck), seats, controller);
}

void AddMenu(Node& root, TeenPattieUIManager& ui) {
  TableMenu& menu = AddTableMenu(root, {.rules = Rules(), .classic = true});
  // Beside the settings button, above the top seats, which the place below it would cover.
  AddEmojiButton(menu.corners, {}, {-226, -44});
  WithClick(menu.corners.AddBesideBack("info", "icons/info")).OnClick(ui, [&ui] { ui.panels.OnClickInfoBtn(); });
  menu.CloseOnBack([&ui] {
    // Read before the panel is closed, so the result tells whether back had a panel to close.
    const bool open = ui.view.InfoPanel.dialog.IsOpen();
    if (open) ui.panels.OnClickOkeyBtn();
    return open;
  });
}

}  // namespace

void BuildTeenPattiScene(Node& root) {
  TableView view = BuildTableView(root);
  // The view is moved into the manager, so from here on it is reached through `ui.view`.
  auto& ui = AddGroup(root, "UIManager").AddComponent<TeenPattieUIManager>(std::move(view));
  AddMatch(root, ui);
  AddMenu(root, ui);
}

}  // namespace orlimar::teen_patti
