/*
 * Builds the rules of both lead games, in English and Bengali. playsForPoints picks the text for
 * the aim and for the split of the hand; the order of play and the ranking of groups are the same
 * for both.
 */
#include "games/leads/hand/lead_rules_page.hpp"

namespace orlimar::leads {
namespace {

// The figures are plain words, not read from the game, so a change to the scoring has to be made
// here in both languages. By this count 52 cards hold 20 x 10 + 32 x 5 = 360 points, so nobody can
// reach 1000 before the third deal.
Caption Aim(const LeadGame& game) {
  if (game.playsForPoints) {
    return {
        "A lead pays its winner 10 points for each ace, king, queen, jack and ten in it, and 5 for each other card. "
        "Once somebody has 1000 at the end of a deal, the highest total wins.",
        "যে দান জেতে সে প্রতিটি টেক্কা, সাহেব, বিবি, গোলাম ও দশের জন্য ১০ এবং অন্য তাসের জন্য ৫ পয়েন্ট পায়। "
        "হাত শেষে কারও ১০০০ হলে, যার পয়েন্ট সবচেয়ে বেশি সে জেতে।"};
  }
  return {"Take two of the three leads to win. If three players take one each, the match is a draw.",
          "তিন দানের দুটি জিতলেই জয়। তিনজন একটি করে জিতলে খেলা ড্র হয়।"};
}

Caption Groups(const LeadGame& game) {
  if (game.playsForPoints) {
    return {"Split your 13 cards into groups of 3, 3, 3 and 4. The last counts as its best three.",
            "১৩টি তাস ৩, ৩, ৩ ও ৪টি করে ভাগ করুন। শেষ ভাগের সেরা তিনটি তাস ধরা হয়।"};
  }
  return {"Split your 9 cards into three groups of 3.", "৯টি তাস ৩টি করে তিন ভাগ করুন।"};
}

}  // namespace

// The hint about dragging is joined on in each language, which is why both of its halves begin
// with a space.
RulesPage LeadRulesPage(const LeadGame& game) {
  return {{{"Winning", "জয়"}, Aim(game)},
          {{"Your hand", "আপনার তাস"},
           Groups(game) + Caption{" Drag a card to move it, or tap three and press Group.",
                                  " তাস টেনে সরান, অথবা তিনটি বেছে গ্রুপ চাপুন।"}},
          {{"Leads", "দান"},
           {"Everyone plays one group in each lead, strongest first. The best group takes the lead; of two equal ones, "
            "the later.",
            "প্রতি দানে সবাই একটি ভাগ খেলে, সবচেয়ে বড়টি আগে। সেরা ভাগটি দান জেতে; সমান হলে যে পরে খেলেছে।"}},
          {{"From best to worst", "বড় থেকে ছোট"},
           {"Troy: three of a kind\nColor-Run: three in a row of one suit\nRun: three in a row\n"
            "Color: three of one suit\nPair: two of a kind\nHigh-Card: anything else",
            "ট্রয়: একই মানের তিনটি\nকালার রান: এক রঙের পরপর তিনটি\nরান: পরপর তিনটি\n"
            "কালার: এক রঙের তিনটি\nপেয়ার: একই মানের দুটি\nহাই কার্ড: বাকি সব"}}};
}

}  // namespace orlimar::leads
