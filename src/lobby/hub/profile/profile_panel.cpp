/*
 * Keeps the profile dialog up to date from three sources: XP signals, the hub's match totals and
 * the values held by the session and the coin system. Match totals are written to the session as
 * well as to the labels. The signals are followed only while the component is enabled.
 */
#include "lobby/hub/profile/profile_panel.hpp"

#include "account/back_key.hpp"
#include "account/coins/coin_system.hpp"
#include "account/profile/faces.hpp"
#include "account/session.hpp"
#include "account/xp/level_display.hpp"
#include "lobby/hub/backend_hub.hpp"
#include "lobby/hub/figures.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {

PlayerProfileUISet::PlayerProfileUISet(Node& node, ProfileView view) : Component(node), view(view) {
  view.close.OnClick(*this, [this] { HidePlayerProfilePanel(); });
  PressOnBackKey(view.dialog, view.close);
  // The profile closes first, so the two dialogs are not open together.
  view.signIn.OnClick(*this, [this] {
    HidePlayerProfilePanel();
    PlayFabScript::Instance()->ShowFbLoginPanel();
  });
}

// The handles are kept because OnDisable drops them to end the subscriptions. Without that, each
// new enabling would add a second set of handlers. Both sources must exist by now.
void PlayerProfileUISet::OnEnable() {
  subscriptions.push_back(TestXp::Instance()->XpUpdateInPlayerProfile.Subscribe(
      [this](int level, int current, int need) { OnXPUpdate(level, current, need); }));
  subscriptions.push_back(PlayFabScript::Instance()->OnVirtualCurrencyUpdate.Subscribe(
      [this](int played, int won) { UpdateStatistics(played, won); }));
}

// Shows the totals the session already holds, so the labels are not empty until the hub reports.
void PlayerProfileUISet::Start() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  UpdateStatistics(session.TotalMatchPlayed(), session.TotalMatchWin());
}

void PlayerProfileUISet::ShowPlayerProfilePanel() {
  // Rank and coins have no subscription here, so they are read afresh at each opening.
  SetUI();
  FadeDialogIn(view.dialog);
}

void PlayerProfileUISet::HidePlayerProfilePanel() {
  // Played here rather than at the buttons, so closing, the back key and signing in share it.
  PlayClick();
  FadeDialogOut(view.dialog);
}

// Expects totals, not increases: both numbers replace the stored ones. The session is updated
// first because SetUI and later readers take their values from it.
void PlayerProfileUISet::UpdateStatistics(int totalMatchPlayed, int totalMatchWin) {
  PlayfabConstants::Instance()->SetTotalMatchPlayed(totalMatchPlayed);
  PlayfabConstants::Instance()->SetTotalMatchWin(totalMatchWin);
  SetCaption(view.totalMatchPlayedText, Caption("Total PLayed : ", "মোট খেলা : ") + totalMatchPlayed);
  SetCaption(view.totalMatchWinText, Caption("Total Win : ", "মোট জয় : ") + totalMatchWin);
  SetCaption(view.winRationText,
             Caption("Win Rate : {}%", "জয়ের হার : {}%").With(WinRate(totalMatchPlayed, totalMatchWin)));
  SetUI();
}

// Copies the current id, flag, rank and balance into the labels. It can be called at any time and
// changes nothing but the view.
void PlayerProfileUISet::SetUI() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  view.playerIdText.SetText("ID : " + session.MyPlayfabID);
  ShowFlag(view.playerCountryFlagImg, session.PlayerCountryCode());
  SetCaption(view.playerLeaderboardRankText, Caption("RANK : ", "অবস্থান : ") + session.PlayerGlobalRank());
  view.coinText.SetText(std::to_string(CoinSystem::Instance()->GetBalance()));
}

void PlayerProfileUISet::OnXPUpdate(int xpLevel, int currentXp, int totalXpNeed) {
  view.xpLevelText.SetText(std::to_string(xpLevel));
  SetCaption(view.xpText, Caption("XP : {} / {}", "এক্সপি : {} / {}").With(currentXp, totalXpNeed));
  // The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. A need of
  // 0 or less shows an empty bar instead of dividing by it.
  view.progressBar.SetValue(totalXpNeed > 0 ? static_cast<float>(currentXp) / static_cast<float>(totalXpNeed) : 0);
}

}  // namespace orlimar
