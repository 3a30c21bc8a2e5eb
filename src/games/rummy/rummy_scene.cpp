/*
 * Sets up the rummy scene. The seats and the deck are drawn first, then handed to a game manager
 * that runs on a freshly built table view, and last comes the table menu with the rules text.
 * Because BuildTable takes its deck and seats from the caller, a prepared deal can be laid out
 * without any drawing here.
 */
#include "games/rummy/rummy_scene.hpp"

#include "base/log.hpp"
#include "games/rummy/game_manager.hpp"
#include "kit/table/table_menu.hpp"

namespace orlimar {
namespace {

RulesPage RummyRulesPage() {
  // Each section is a heading and a body, with English first and Bangla second. The ante, the hand
  // size and the card values are written out as plain text, so a change to the rules must be
  // repeated here in both languages. By these words a king and a seven outside green groups score
  // 10 + 7 = 17.
  return {{{"Winning", "জয়"},
           {"Everyone puts 10 coins into the pot. The first to hold 13 cards that score nothing takes it.",
            "সবাই পটে ১০ কয়েন দেয়। যার ১৩টি তাসের স্কোর সবার আগে শূন্য হয়, পট তার।"}},
          {{"Your turn", "আপনার চাল"},
           {"Tap either pile to take a card. Then select one and press Discard, or drag it onto the open pile. "
            "At any time, drag a card to move it, or select several and press Group.",
            "যেকোনো স্তূপে চাপ দিয়ে একটি তাস নিন। তারপর একটি বেছে ফেলুন চাপুন, অথবা খোলা স্তূপে টেনে আনুন। "
            "যেকোনো সময় তাস টেনে সরাতে পারেন, অথবা কয়েকটি বেছে গ্রুপ চাপুন।"}},
          {{"Sequences and sets", "সিকোয়েন্স ও সেট"},
           {"A sequence is three or more cards of one suit in a row. A set is three or four of one value in "
            "different suits. Cards with a star are jokers, and stand in for any other.",
            "এক রঙের পরপর তিন বা তার বেশি তাসে সিকোয়েন্স হয়। আলাদা রঙের একই মানের তিন বা চারটি তাসে সেট হয়। "
            "তারা দেওয়া তাসগুলো জোকার, যেকোনো তাসের বদলে চলে।"}},
          {{"Lives and score", "লাইফ ও স্কোর"},
           {"You need a 1st life, a sequence without jokers, and a 2nd life, any other sequence. Cards outside a "
            "green group score against you: aces and court cards 10, jokers nothing, the rest their value.",
            "প্রথম লাইফ হলো জোকার ছাড়া একটি সিকোয়েন্স, দ্বিতীয় লাইফ অন্য যেকোনো সিকোয়েন্স। দুটিই লাগবে। "
            "সবুজ গ্রুপের বাইরের তাস স্কোরে যোগ হয়: টেক্কা ও ছবির তাস ১০, জোকার শূন্য, বাকিগুলো নিজের মান।"}}};
}

}  // namespace

void rummy::BuildTable(Node& root, IndianRummyDeck deck, const std::vector<int>& seats) {
  root.AddComponent<IndianRummyGameManager>(BuildTableView(root), std::move(deck), seats);
  AddTableMenu(root, {.rules = RummyRulesPage()}).corners.settings.OnClick(root, [] {
    LogDebug("SettingButtonPass ()");
  });
}

void BuildRummyScene(Node& root) {
  const std::vector<int> seats = rummy::DrawSeats(root.GetRandom());
  // The seats are drawn before the deck is made. Swapping the two would change which random values
  // each of them gets.
  rummy::BuildTable(root, rummy::IndianRummyDeck(root.GetRandom()), seats);
}

}  // namespace orlimar
