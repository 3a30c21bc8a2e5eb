/*
 * Builds one sliding dialog and refills it for whichever seat is to be shown. The constructor
 * keeps references to the widgets that BuildView makes, so showing a seat only sets their
 * pictures, texts and button actions before the slide starts. Showing turns touch blocking and the
 * shown flag on, and hiding turns both off as the slide out begins, so neither waits for an
 * animation. ShowLikes can also be called alone, to change the count without touching the rest.
 */
#include "games/leads/hand/player_info_panel.hpp"

#include "games/leads/hand/panel_slide.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr PanelSlide kIn{.seconds = 0.5f, .dimming = 0.5f, .fadeSeconds = 0.5f};
constexpr PanelSlide kOut{.place = {1000, 0}, .seconds = 0.4f, .fadeSeconds = 0.4f};

// The halo is added first so that it lies behind the picture. At 290 across against 156, it
// reaches 67 beyond each edge.
Image& AddPortrait(Node& panel) {
  AddImage(panel, "halo", At(-185, 8, 290, 290), "effects/glow").SetTint(theme::kGold.WithAlpha(0.5f));
  Image& picture = AddImage(panel, "info_picture", At(-185, 8, 156, 156)).SetFit(Fit::kCover).SetCornerRadius(kRound);
  AddPlate(picture, "rim", Filling(-3), theme::Ring(theme::kGold, 4));
  return picture;
}

Label& AddLevel(Node& panel) {
  Image& star = AddImage(panel, "star", At(-126, -50, 70, 70), "level_star");
  return LocalDigits(
      AddLabel(star, "info_level", At(0, -3, 32, 28), theme::kAmount.Sized(20).Colored(theme::kInkOnGold)));
}

// The callers pass y as 72, 8 and -56: steps of 64 for rows 54 high, which leaves gaps of 10.
Label& AddStatistic(Node& panel, std::string name, float y, Sprite icon, Color color) {
  Plate& row = AddPlate(panel, "row", At(105, y, 340, 54), theme::kRow);
  AddImage(row, "icon", At(-138, 0, 30, 30), std::move(icon)).SetTint(color);
  return AddLabel(row, std::move(name), At(26, 0, 270, 40), theme::kStrong.Sized(23).Left());
}

}  // namespace

PlayerInfoPanel::View PlayerInfoPanel::BuildView(Node& parent) {
  Dialog& dialog = AddSlidingDialog(parent, "player_info_panel", {620, 400}, kOut.place);
  Node& panel = dialog.panel;
  // Designated initialisers have to follow the order of View's fields, so a widget moved here must
  // move there too.
  return {.dialog = dialog,
          .playerNameText = dialog.AddTitle(),
          .close = dialog.AddCloseButton(),
          .playerImage = AddPortrait(panel),
          .xpLevelText = AddLevel(panel),
          .roundPlayed = AddStatistic(panel, "info_hands", 72, "icons/cards", theme::kBlue),
          .matchWinText = AddStatistic(panel, "info_wins", 8, "icons/trophy", theme::kGold),
          .likesCount = AddStatistic(panel, "info_likes", -56, "icons/heart", theme::kRed),
          .likeButton = AddButton(panel, "like", At(-125, -146, 220, 56), theme::kSecondary, Caption{"Like", "লাইক"})
                            .SetIcon("icons/like"),
          .friendButton =
              AddButton(panel, "add_friend", At(125, -146, 220, 56), theme::kPositive, Caption{"Add Friend", "বন্ধু করুন"})
                  .SetIcon("icons/add_friend")};
}

PlayerInfoPanel::PlayerInfoPanel(Node& node) : Singleton(node), view(BuildView(node)) {
  view.close.OnClick(*this, [this] { HidePlayerInfoPanel(); });
}

void PlayerInfoPanel::ShowPlayerInfoPanel(Sprite playerImage, std::string playerName,
                                          const PlayerStatistics& statistics, Actions actions) {
  view.playerImage.SetSprite(std::move(playerImage));
  view.playerNameText.SetText(std::move(playerName));
  view.xpLevelText.SetText(std::to_string(statistics.level));
  SetCaption(view.roundPlayed, Caption{"Hand Played : {}", "খেলা হাত : {}"}.With(statistics.handsPlayed));
  SetCaption(view.matchWinText, Caption{"Match Win : {}", "ম্যাচ জয় : {}"}.With(statistics.matchWins));
  ShowLikes(statistics.likes);
  Offer(view.likeButton, std::move(actions.like));
  Offer(view.friendButton, std::move(actions.addFriend));
  // An earlier hide has left this off, so each showing turns it on again.
  view.dialog.panel.SetBlocksTouches(true);
  isShown = true;
  SlideIn(view.dialog, kIn);
}

void PlayerInfoPanel::ShowLikes(int likes) {
  SetCaption(view.likesCount, Caption{"Likes : {}", "লাইক : {}"}.With(likes));
}

void PlayerInfoPanel::HidePlayerInfoPanel() {
  isShown = false;
  view.dialog.panel.SetBlocksTouches(false);
  PlayTableSound(TableSound::BUTTON_CLICK);
  SlideOut(view.dialog, kOut);
}

// One button serves seat after seat, so its handler is bound anew with each seat's action. The
// null check has to come before the action is moved into the handler. An empty action is bound as
// well, and only the disabled button keeps it from being called, which would throw
// std::bad_function_call.
void PlayerInfoPanel::Offer(Button& button, std::function<void()> action) {
  button.SetInteractable(action != nullptr);
  button.clicked.Rebind(*this, [&button, action = std::move(action)] {
    button.SetInteractable(false);
    action();
  });
}

}  // namespace orlimar::leads
