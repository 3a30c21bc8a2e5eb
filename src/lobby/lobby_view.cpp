/*
 * Builds the lobby's widget tree and returns references to the parts that other code drives. The
 * background and sparks come first, then the doors, a top bar with the profile and account
 * buttons, and a lower bar with the menu and the offline door. The menu's buttons are all created
 * at one spot, so ArrangeMenu has to run to spread them out, and again when one is switched on or
 * off. The profile sync pill and the promotion group start hidden.
 */
#include "lobby/lobby_view.hpp"

#include "engine/ui/particles.hpp"
#include "kit/effects/flourishes.hpp"
#include "services/language/caption.hpp"

namespace orlimar {
namespace {

constexpr float kTopBarHeight = 92;
constexpr Vec2 kMenuButtonSize{144, 96};
constexpr PlateStyle kTopBar{.top = Rgb(0x05071a, 0.85f), .bottom = Rgb(0x0b1020, 0.6f)};
constexpr PlateStyle kLowerBar{.top = Rgb(0x1a1f4a, 0.92f),
                               .bottom = Rgb(0x0b1020, 0.92f),
                               .radius = 26,
                               .border = theme::kHairline,
                               .borderWidth = 1,
                               .shadow = 14};

void AddDriftingSparks(Node& root) {
  root.AddChild<Particles>("sparks", Filling(),
                           ParticleStyle{.colors = {theme::kGold.WithAlpha(0.55f), theme::kBlue.WithAlpha(0.5f)},
                                         .size = 16,
                                         .seconds = 5,
                                         .speed = 24,
                                         .spread = 50,
                                         .spin = 40,
                                         .burst = 24,
                                         .rate = 7})
      .Play();
}

Node& AddTopBar(Node& root) {
  Node& bar = AddPlate(root, "top_bar", Across(-kTopBarHeight / 2, kTopBarHeight).From(anchor::kTop), kTopBar);
  AddPlate(bar, "edge", Across(0, 1).From(anchor::kBottom), theme::Flat(theme::kHairline));
  AddImage(bar, "halo", At(0, 0, 300, 110), "effects/glow").SetFit(Fit::kStretch).SetTint(theme::kGold.WithAlpha(0.2f));
  AddImage(bar, "logo", At(0, 0, 204, 60), "logo").ShineEvery(5);
  return bar;
}

Button& AddMenuButton(Node& menu, std::string name, Sprite picture, Caption caption) {
  Button& button = AddButton(menu, std::move(name), At({0, 0}, kMenuButtonSize), theme::kBare);
  // With y pointing up in a 96-high button, the icon covers -18 to 42 and the label -46 to -20, so
  // they do not overlap.
  button.icon.Place(At(0, 12, 60, 60));
  button.icon.SetSprite(std::move(picture));
  button.label.Place(At(0, -33, kMenuButtonSize.x, 26));
  button.label.SetStyle(theme::kStrong.Sized(18));
  return SetCaption(button, std::move(caption));
}

// Tall enough for its text to read at the smallest window, where the canvas is drawn at four fifths of its size.
constexpr float kTagHeight = 28;
constexpr TextStyle kTagText = theme::kStrong.Sized(17);

// Hangs a tag over the button's top edge: centred at 56 and 28 high, it covers 42 to 70 while the
// button ends at 48, so its foot meets the icon's top.
Plate& AddTag(Button& button, std::string name, float x, float width, const PlateStyle& style) {
  return AddPlate(button.face, std::move(name), At(x, 56, width, kTagHeight), style);
}

Node& AddSpinReadyBadge(Button& spin) {
  Plate& badge = AddTag(spin, "spin_ready", 0, 72, theme::kRedPill);
  AddLabel(badge, "text", Filling(1), kTagText, Caption{"Free!", "ফ্রি!"});
  Pulse(badge, 1.12f, 0.6f);
  return badge;
}

Node& AddSyncAnimation(Node& bar) {
  // Just under the bar, clear of its edge and the logo above and of the doors below.
  Plate& pill = AddPlate(bar, "profile_sync", At(0, -16, 220, 24).From(anchor::kBottom), theme::kPill);
  AddImage(pill, "spinner", At(-88, 0, 18, 18), "icons/spinner").AddComponent<RotateZ>(-300.f);
  AddLabel(pill, "text", At(14, 0, 170, 24), theme::kCaption, Caption{"Syncing your profile", "প্রোফাইল সিঙ্ক হচ্ছে"});
  return Hidden(pill);
}

}  // namespace

LobbyView BuildLobbyView(Node& root) {
  AddBackground(root);
  AddDriftingSparks(root);
  const DoorsView doors = BuildDoors(root);

  Node& bar = AddTopBar(root);
  // Both helpers measure from a side of the parent to the widget's centre; right takes a positive
  // distance and negates it, so right(54) lies 54 in from the right edge.
  const auto left = [](float x, float y = 0, float w = 0, float h = 0) { return At(x, y, w, h).From(anchor::kLeft); };
  const auto right = [](float x, float w = 0, float h = 0) { return At(-x, 0, w, h).From(anchor::kRight); };
  Button& profile = AddButton(bar, "profile", left(190, 0, 340, 84), theme::kBare);
  Node& promotion = Hidden(AddGroup(bar, "promotion", left(508)));

  Node& lower = AddPlate(root, "lower_bar", At(0, 72, 1180, 104).From(anchor::kBottom), kLowerBar);
  // Spans -575 to 315 of a bar that reaches 590 either way, leaving the right end to the offline
  // button, which begins at 336.
  Node& menu = AddGroup(lower, "menu", At(-130, 0, 890, 104));
  Button& spin = AddMenuButton(menu, "open_wheel", "menu/spin", &LangKeys::SPIN);
  Button& freeCoins = AddMenuButton(menu, "free_coins", "menu/free_coins", &LangKeys::DAILYFREECOINS);
  Sway(freeCoins.icon, 5, 0.9f);
  Button& offline = AddButton(lower, "door_offline", At(450, 0, 228, 62), theme::kPrimary, &LangKeys::PLAYOFFLINE);
  offline.SetIcon("icons/play").face.ShineEvery(4);

  // The initialisers run in the order written, so those that add nodes also fix the order of
  // adding: after spin and free coins, the menu gets ranking, friends, private table and shop.
  // Within the profile, name and level both start 92 from the left: 212 - 240 / 2 and 177 - 170 /
  // 2.
  return {
      .doors = doors,
      .topBar = bar,
      .profile = profile,
      .picture = AddImage(profile.face, "picture", left(42, 0, 68, 68), "avatars/1").SetCornerRadius(kRound),
      .frame = AddImage(profile.face, "frame", left(42, 0, 84, 84), "frames/0"),
      .playerName = AddLabel(profile.face, "player_name", left(212, 17, 240, 30), theme::kStrong.Sized(22).Left()),
      .levelSlot = AddGroup(profile.face, "level", left(177, -16, 170, 22)),
      .socialGroup = AddIconButton(bar, "social_group", left(404, 0, 46, 46), "icons/chat"),
      .partner = AddIconButton(bar, "partner", left(456, 0, 46, 46), "icons/gift"),
      .crossPromotion = AddIconButton(promotion, "cross_promotion", At(0, 0, 46, 46), "app_icon"),
      .signIn = AddButton(bar, "sign_in", right(440, 132, 46), theme::kSecondary, &LangKeys::FBBUTTON),
      .coins = AddCoinPill(bar, "coins", right(262, 190, 46)),
      .share = AddIconButton(bar, "share", right(120), "icons/share"),
      .settings = AddIconButton(bar, "settings", right(54), "icons/settings"),
      .syncAnimation = AddSyncAnimation(bar),
      .menu = menu,
      .spin = spin,
      .spinReadyBadge = AddSpinReadyBadge(spin),
      .freeCoins = freeCoins,
      // A little to the right, to be as wide as its Bangla needs and still clear of the spin's tag.
      .freeCoinAmount = AddLabel(AddTag(freeCoins, "tag", 14, 224, theme::kGreenPill), "free_coin_amount",
                                 At(0, 0, 214, kTagHeight), kTagText),
      .ranking = AddMenuButton(menu, "ranking", "menu/ranking", &LangKeys::RANKING),
      .friends = AddMenuButton(menu, "friends", "menu/friends", &LangKeys::FRIENDS),
      .privateTable = AddMenuButton(menu, "private_table", "menu/private_table", {"Private Table", "প্রাইভেট টেবিল"}),
      .shop = AddMenuButton(menu, "shop", "menu/shop", {"Shop", "দোকান"}),
      .offline = offline,
      .friendsHolder = AddGroup(root, "friends_holder")};
}

// Shares the menu's width equally among the active buttons, so switched-off ones leave no gap.
// With four active in 890, the step is 222.5 and the centres are -333.75, -111.25, 111.25 and
// 333.75; with all six the step is about 148, just over the 144 of a button.
void ArrangeMenu(Node& menu) {
  std::vector<Node*> buttons = menu.Children();
  std::erase_if(buttons, [](const Node* button) { return !button->IsActive(); });
  const float step = menu.Size().x / static_cast<float>(buttons.size());
  float x = (step - menu.Size().x) / 2;
  for (Node* button : buttons) button->SetPosition({std::exchange(x, x + step), 0});
}

}  // namespace orlimar
