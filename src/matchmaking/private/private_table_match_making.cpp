/*
 * Runs a table that is entered by a code. The creator draws the code and uses it as the room's
 * name, while a joiner takes the name from the session. Game and cost travel inside the room: a
 * SyncGameInfo call goes out when a player enters, and its receiver checks the balance before
 * adopting them. HostedTable, the base, gets the differences from other hosted tables as a
 * TableDescription.
 */
#include "matchmaking/private/private_table_match_making.hpp"

#include <fmt/format.h>

#include "account/coins/coin_system.hpp"
#include "account/invitations/private_table.hpp"
#include "account/session.hpp"
#include "base/log.hpp"
#include "base/random.hpp"
#include "platform/backend/short_links.hpp"
#include "platform/device/app_links.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/device.hpp"
#include "services/sound/audio_manager.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

// Evaluated once, while the base is being constructed. The drawn code then stays in
// description.roomName, which the label, the link and the shared text all read, so they can't
// disagree.
TableDescription TableByCode(const PlayfabConstants& session, Random& random) {
  return {.multiplayerGameType = kPrivateTable,
          .roomName = session.IsCreateTable ? PrivateTableMatchMaking::GetRoomName(random) : session.RoomId,
          .isHost = session.IsCreateTable,
          .profileCall =
              [](const LobbyPlayer& player) { return RoomCall(ProfileCall<calls::LobbyProfileSyncPrivate>(player)); },
          .loadCall = calls::LoadPrivateGameScene(),
          .botsShownSeconds = 3};
}

}  // namespace

PrivateTableMatchMaking::PrivateTableMatchMaking(Node& node, MatchMakingUiManager& screen, WaitingRoomView view,
                                                 TableCodeView codeView)
    : Singleton(node, screen, view, TableByCode(*PlayfabConstants::Instance(), node.GetRandom())), codeView(codeView) {
  ListenFor<calls::LobbyProfileSyncPrivate, calls::LoadPrivateGameScene>();
  rooms.On<calls::SyncGameInfo>(*search, [this](const auto& call) { SyncGameInfo(call.gameType, call.gameCost); });
  // Sent again for each arrival, since a newcomer knows only the code and not what is played or
  // what it costs.
  rooms.playerEntered.Connect(*search, [this](const RoomPlayer&) {
    rooms.Send(calls::SyncGameInfo{.gameType = std::string(config->GameName()), .gameCost = Cost()});
  });
  // Share needs two things that may come in either order: the room joined, which enables the
  // button here, and the link, which gives it its click handler. The member is named with this->
  // because the parameter has the same name.
  rooms.joinedRoom.Connect(*search, [this] { this->codeView.shareButton.SetInteractable(true); });

  // A joiner has nothing to show yet; its text is set by SyncGameInfo.
  if (description.isHost) SetGameInfoText(*config, Cost());
  codeView.roomIdText.SetText(description.roomName);
  codeView.shareButton.SetInteractable(false);
  WithClick(codeView.copyButton).OnClick(*this, [this] { OnCopyButtonClick(); });
  GenerateSharableLink();
}

std::string PrivateTableMatchMaking::GetRoomName(Random& random) {
  std::string code;
  while (code.size() < PrivateTable::kCodeLength) code += random.Pick(kTableCodeAlphabet);
  return code;
}

// The game and price are shown before the balance check, so that a player who is turned away has
// seen the cost. Config and session change only after the check, so a refusal leaves both as they
// were.
void PrivateTableMatchMaking::SyncGameInfo(const std::string& gameType, int gameCost) {
  const MpConfig& game = ConfigNamed(gameType);
  SetGameInfoText(game, gameCost);
  if (!CoinSystem::Instance()->HasEnoughBalance(gameCost)) {
    ShowToast(Caption{"Not enough balance", "যথেষ্ট কয়েন নেই"});
    return screen.GoBackToLobby();
  }
  config = &game;
  PlayfabConstants& session = *PlayfabConstants::Instance();
  session.OnlineGameType = game.IsHazari() ? 0 : 1;
  session.TableAmount = gameCost;
  session.SetProfileGameProfilSystemForFriendlyMatch();
}

// Sharing waits for the link, though its text has no use for it.
void PrivateTableMatchMaking::GenerateSharableLink() {
  Use<ShortLinks>().ForTable(description.roomName, Guard([this](const Outcome<std::string>& link) {
                               // On failure the error is logged and no click handler is attached.
                               if (!link)
                                 return LogError("GetShortLinkAsync encountered an error: {}", link.Error().message);
                               codeView.shareButton.OnClick(*this, [this] { ShareButtonOnClick(); });
                             }));
}

void PrivateTableMatchMaking::ShareButtonOnClick() {
  Use<Device>().Share(fmt::format("Let's play Orlimar. Tap here to download {} Use this table code to join: {}",
                                  Use<AppSettings>().invitationAddress, description.roomName));
}

void PrivateTableMatchMaking::OnCopyButtonClick() {
  // Copies what the label shows, which the constructor set to the room's name.
  ClipboardExtension::CopyToClipboard(Use<Device>(), codeView.roomIdText.Text());
  ShowToast(Caption{"Room Id  Copied To Clipboard", "টেবিল কোড কপি হয়েছে"});
}

}  // namespace orlimar
