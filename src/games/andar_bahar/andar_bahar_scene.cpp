/*
 * Assembles the Andar Bahar table by hanging its components on the scene's nodes and handing each
 * the others it works with. The view is built first because the notifications, the card pool and
 * the bettors all take their parts from it. The notification manager comes before the bettors and
 * the game, which are given references to it. The card pool goes to the dealer's pool, and the
 * game manager receives that pool together with the game.
 */
#include "games/andar_bahar/andar_bahar_scene.hpp"

#include "games/andar_bahar/absence_watch.hpp"
#include "games/andar_bahar/dealer/card_pool.hpp"
#include "games/andar_bahar/event_helper.hpp"
#include "games/andar_bahar/game.hpp"
#include "kit/table/table_menu.hpp"

namespace orlimar::andar_bahar {
namespace {

// The limits and the 10 seconds are plain text in both languages, so a change to kBettingSeconds
// or to the bet limits has to be repeated here.
RulesPage Rules() {
  return {
      {{"Aim", "লক্ষ্য"},
       {"The dealer turns up the main card, then deals to Andar and Bahar in turn. The side that first gets a card "
        "of the same value wins.",
        "ডিলার মূল তাসটি খোলেন, তারপর পালা করে আন্দর ও বাহারে তাস দেন। যে দিকে আগে একই মানের তাস পড়ে, সেই দিক জেতে।"}},
      {{"First bet", "প্রথম বাজি"},
       {"You have 10 seconds to bet on one side. Plus doubles the amount and minus halves it, from 500 to 32000.",
        "এক দিকে বাজি ধরতে 10 সেকেন্ড পাবেন। প্লাস চাপলে দ্বিগুণ, মাইনাস চাপলে অর্ধেক: 500 থেকে 32000 পর্যন্ত।"}},
      {{"Final bet", "শেষ বাজি"},
       {"If neither of the first two cards matches, bet again on either side, up to 64000, or skip.",
        "প্রথম দুটি তাস না মিললে যেকোনো দিকে আবার 64000 পর্যন্ত বাজি ধরুন, অথবা বাদ দিন।"}},
      {{"Winning", "জয়"},
       {"Your stake on the winning side comes back twice over. If you leave before it is paid, it is lost.",
        "জয়ী দিকের বাজি দ্বিগুণ হয়ে ফেরে। তা পাওয়ার আগে টেবিল ছাড়লে বাজি হারাবেন।"}}};
}

AndarBaharPlayerController& AddBettors(Node& root, const TableView& view, AndarBaharUiManager& ui) {
  const auto addVisual = [&view](int seat) -> AndarBaharPlayerVisual& {
    return view.bettors[seat].seat.AddComponent<AndarBaharPlayerVisual>(view.bettors[seat]);
  };
  auto& person = root.AddComponent<AndarBaharPlayer>(addVisual(kPerson), ui, view.bidBar, view.winParticle);
  std::vector<AndarBaharBotPlayer*> bots;
  // Rising seat order matters: the controller looks for seat n at position n - 1 of this list, so
  // seat 3 must be the third bot pushed.
  for (int seat = kPerson + 1; seat < kSeatCount; ++seat) {
    bots.push_back(&root.AddComponent<AndarBaharBotPlayer>(addVisual(seat), ui));
  }
  return root.AddComponent<AndarBaharPlayerController>(person, std::move(bots));
}

}  // namespace

void BuildAndarBaharScene(Node& root) {
  const TableView view = BuildTableView(root);
  root.AddComponent<AndarBaharEventHelper>();
  auto& ui = root.AddComponent<AndarBaharUiManager>(view.felt);
  auto& cards = view.cards.AddComponent<AndarBaharCardPool>();
  cards.dealing.Connect(ui, [&ui] { ui.SetGameNotification({"Dealing Cards", "তাস দেওয়া হচ্ছে"}); });
  auto& game = root.AddComponent<AndarBaharGame>(ui, AddBettors(root, view, ui));
  root.AddComponent<AndarBaharGameManager>(root.AddChild("DealerPool").AddComponent<DealerPool>(cards), game);
  root.AddComponent<AbsenceWatch>();
  AddTableMenu(root, {.rules = Rules()});
}

}  // namespace orlimar::andar_bahar
