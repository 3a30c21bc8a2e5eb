/*
 * Builds the poker help text as titled sections, each in English and Bangla, from the aim of the
 * game to the coins. The section on a hand takes its two forced bets from the constants of the
 * betting rules, so a change there reaches the page without an edit here. The rest is fixed prose:
 * the order of hands, what a timeout does and how side pots work must be kept in step with the
 * rules by hand.
 */
#include "games/poker/poker_rules_page.hpp"

#include "rules/poker/betting.hpp"

namespace orlimar::poker {

// Builds the page afresh on each call and returns it by value. In the section on a hand the small
// bet fills the first {} and the big bet the second, so a translation has to name them in that
// order.
RulesPage PokerRulesPage() {
  return {
      {{"Aim", "লক্ষ্য"},
       {"Make the best five-card hand from your two cards and the five on the table, or be the last who has not "
        "folded.",
        "নিজের দুটি ও টেবিলের পাঁচটি তাস থেকে সেরা পাঁচ তাসের হাত বানান, অথবা বাকি সবাই ফোল্ড করা পর্যন্ত টিকে থাকুন।"}},
      {{"A hand", "এক দান"},
       Caption{"The two seats after the dealer put in {} and {}. You bet on your own cards, then after the flop (three "
               "cards), the turn and the river (one each).",
               "ডিলারের পরের দুজন {} ও {} দেন। প্রথমে নিজের তাস দেখে বাজি, তারপর ফ্লপ (তিনটি তাস), টার্ন ও রিভারের (একটি "
               "করে) পরে।"}
           .With(kSmallBetAmount, kBigBetAmount)},
      {{"Your turn", "আপনার পালা"},
       {"Check when there is nothing to match, call to match the bet, raise it, or fold. If your time runs out, you "
        "check if you can and fold if you cannot.",
        "মেলানোর কিছু না থাকলে চেক করুন, বাজি মেলাতে কল, বাড়াতে রেইজ, ছাড়তে ফোল্ড। সময় ফুরালে সম্ভব হলে চেক হবে, নইলে "
        "ফোল্ড।"}},
      {{"Hands, best first", "হাতের ক্রম, সেরাটি আগে"},
       {"Royal flush, straight flush, four of a kind, full house, flush, straight, three of a kind, two pairs, pair, "
        "high card. Equal hands share the pot.",
        "রয়্যাল ফ্লাশ, স্ট্রেইট ফ্লাশ, ফোর অফ আ কাইন্ড, ফুল হাউস, ফ্লাশ, স্ট্রেইট, থ্রি অফ আ কাইন্ড, দুই জোড়া, জোড়া, হাই কার্ড। হাত "
        "সমান হলে পট ভাগ হয়।"}},
      {{"All in", "অল ইন"},
       {"With all your chips in, you can win from each player as much as you put in. The rest makes a side pot.",
        "সব চিপস দিলে প্রত্যেকের কাছ থেকে ততটাই জিততে পারেন যতটা নিজে দিয়েছেন। বাকিটা নিয়ে হয় সাইড পট।"}},
      {{"Coins", "কয়েন"},
       {"Every chip that you bet or win is a coin of your own.",
        "যত চিপস বাজি ধরেন বা জেতেন, ততটাই আপনার কয়েন কমে বা বাড়ে।"}},
  };
}

}  // namespace orlimar::poker
