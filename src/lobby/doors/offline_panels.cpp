/*
 * Builds two sliding dialogs: one offers the practice tables, the other answers an online door
 * that finds no connection. Their play buttons all end in LoadOfflineTable. A practice door goes
 * through OpenPracticeTable first, which switches the current profile and sets its fees to 0,
 * while the no-internet panel takes that way round only when the current profile belongs to the
 * other game.
 */
#include "lobby/doors/offline_panels.hpp"

#include "account/back_key.hpp"
#include "lobby/doors/door_view.hpp"
#include "services/profiles/environment_profiles.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr SlidingDialog::Motion kOfflineMotion{.darkness = 0.8f, .in = {1, 0.5f}, .out = {0.5f, 0.4f}};
constexpr SlidingDialog::Motion kNoInternetMotion{.darkness = 0.75f, .in = {0.5f, 0.65f}, .out = {0.5f, 0.65f}};

void LoadOfflineTable(GameType game) {
  SceneLoader::Instance()->LoadGameScene(game == GameType::HAZARI ? scene::kHazariOffline : scene::kNineCardOffline);
}

void OpenPracticeTable(GameType game) {
  GameProfileSystem& profiles = *GameProfileSystem::Instance();
  // The profile has to be switched first, because the zeros below are written to whichever one is
  // current. They stay in that profile until something sets its costs again.
  profiles.SetCurrentProfile(game, TableType::OFFLINE);
  GameProfile& profile = *profiles.GetCurrentGameProfile();
  profile.entryCost = 0;
  profile.perHandCost = 0;
  EnvironmentProfileSystem::Instance()->SetCurrentEnvironmentProfileNull();
  LoadOfflineTable(game);
}

// The look is taken by value so that its subtitle can be replaced, while the title, colours and
// cards stay those of the lobby's door. A height of 370 gives it AddDoor's big layout.
Button& AddPracticeDoor(Node& panel, std::string name, float x, DoorLook look) {
  look.subtitle = &LangKeys::OFFLINE;
  return WithClick(AddDoor(panel, std::move(name), At(x, -14, 300, 370), look));
}

}  // namespace

OfflineGamePanel::OfflineGamePanel(Node& root)
    : Component(root), dialog(AddSlidingDialog(root, "offline_panel", {720, 540}, kOfflineMotion)) {
  SetCaption(dialog.AddTitle(), &LangKeys::PLAYOFFLINE);
  // The back key is tied to the close button, so both ways out run the same handler.
  PressOnBackKey(dialog, WithClick(dialog.AddCloseButton()).OnClick(*this, [this] { HideOfflinePanel(); }));
  AddPracticeDoor(dialog.panel, "offline_hazari", -165, HazariLook()).OnClick(*this, HazariOfflineButton);
  AddPracticeDoor(dialog.panel, "offline_nine_card", 165, NineCardLook()).OnClick(*this, NinecardOfflineButton);
  AddLabel(
      dialog.panel, "hint", At(0, -234, 640, 34), theme::kBody.Sized(20).Colored(theme::kMuted),
      Caption{"Practise against the computer. It costs no coins.", "কম্পিউটারের সাথে অনুশীলন করুন। কোনো কয়েন লাগবে না।"});
}

void OfflineGamePanel::HazariOfflineButton() { OpenPracticeTable(GameType::HAZARI); }

void OfflineGamePanel::NinecardOfflineButton() { OpenPracticeTable(GameType::NINE_CARD); }

// The two buttons share one place at the bottom of the panel, so just one of them may be active at
// a time. ShowNoInternetPanel sees to that before the dialog slides in.
NoInternetPanel::NoInternetPanel(Node& root)
    : Component(root),
      dialog(AddSlidingDialog(root, "no_internet_panel", {560, 390}, kNoInternetMotion)),
      playOffline(
          AddButton(dialog.panel, "play_offline", At(0, -132, 250, 60), theme::kPrimary, &LangKeys::PLAYOFFLINE)),
      okay(AddButton(dialog.panel, "okay", At(0, -132), theme::kPlain, Caption{"OK", "ঠিক আছে"})) {
  SetCaption(dialog.AddTitle(), {"No Connection", "সংযোগ নেই"});
  AddImage(dialog.panel, "picture", At(0, 56, 88, 88), "icons/offline").SetTint(theme::kMuted);
  AddLabel(dialog.panel, "message", At(0, -40, 480, 84), theme::kBody,
           Caption{"This table needs the internet. Check your connection and try again.",
                   "এই টেবিলে খেলতে ইন্টারনেট লাগবে। সংযোগ দেখে আবার চেষ্টা করুন।"});
  // No WithClick here or on the OK button, since HidenNoInternetPanel plays the click itself and
  // it would sound twice.
  PressOnBackKey(dialog, dialog.AddCloseButton().OnClick(*this, [this] { HidenNoInternetPanel(); }));
  okay.OnClick(*this, [this] { HidenNoInternetPanel(); });
  WithClick(playOffline).OnClick(*this, [this] { OnPlayOfflineButtonClick(); });
}

void NoInternetPanel::ShowNoInternetPanel(std::optional<GameType> offlineGame) {
  // Without a game the earlier value stays. It is not used then, because the button that reads it
  // is hidden.
  game = offlineGame.value_or(game);
  playOffline.SetActive(offlineGame.has_value());
  okay.SetActive(!offlineGame);
  dialog.SlideIn();
}

void NoInternetPanel::HidenNoInternetPanel() {
  PlayClick();
  dialog.SlideOut();
}

void NoInternetPanel::OnPlayOfflineButtonClick() const {
  // The table charges what the current profile says, which must not be the other game's fee.
  const GameProfile* current = GameProfileSystem::Instance()->GetCurrentGameProfile();
  // If Nine Card is offered while a Hazari profile is current, the practice route switches the
  // profile and clears the fees. A current profile of the same game is kept as it stands, costs
  // included, and with no current profile the scene loads directly.
  if (current && current->gameType != game) return OpenPracticeTable(game);
  LoadOfflineTable(game);
}

}  // namespace orlimar
