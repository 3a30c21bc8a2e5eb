/*
 * Sets up a sliding dialog that recommends a carrom game. The constructor builds the drawn board,
 * the texts in two languages and the buttons; ShowCarromPanel slides the result in. It leaves
 * through the close button, the back key or the download button, and the last of these also opens
 * the store address from the app settings.
 */
#include "lobby/panels/partner_panel.hpp"

#include "account/back_key.hpp"
#include "kit/effects/flourishes.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/device.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

// Parks at 1500 instead of the default 1000, and leaves faster than it comes: the panel moves out
// in 0.5 seconds and in over 0.75.
constexpr SlidingDialog::Motion kMotion{.darkness = 0.9f, .in = {0.75f, 0.75f}, .out = {0.6f, 0.5f}, .parkedY = 1500};

void AddCarromBoard(Node& parent, Vec2 position) {
  Plate& board = AddPlate(parent, "board", At(position, {190, 190}),
                          {.top = Rgb(0xf3d9a4),
                           .bottom = Rgb(0xdcb06a),
                           .radius = 18,
                           .border = Rgb(0x6b3a14),
                           .borderWidth = 12,
                           .shadow = 12});
  AddPlate(board, "lines", Filling(38), theme::Ring(Rgb(0x6b3a14), 1.5f, 8));
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    AddPlate(board, "pocket", At(corner * 70.f, {20, 20}), theme::Flat(theme::kBlackSuit, kRound));
  }
  AddPlate(board, "queen", At(0, 0, 17, 17), theme::Flat(theme::kRedSuit, kRound));
  // Six pieces in steps of 60 degrees stand 19 from the queen and, as in a regular hexagon, 19
  // from their neighbours, so discs 17 wide leave gaps of 2. Even ones are white and odd ones
  // black.
  for (int piece = 0; piece < 6; ++piece) {
    AddPlate(board, "piece", At(Direction(60.f * static_cast<float>(piece)) * 19.f, {17, 17}),
             theme::Flat(piece % 2 == 0 ? kWhite : theme::kBlackSuit, kRound));
  }
  Sway(board, 3, 2);
}

}  // namespace

PartnerPanel::PartnerPanel(Node& root)
    : Component(root), dialog(AddSlidingDialog(root, "partner_panel", {540, 490}, kMotion)) {
  SetCaption(dialog.AddTitle(), {"Play Carrom", "ক্যারম খেলুন"});
  AddCarromBoard(dialog.panel, {0, 52});
  AddLabel(dialog.panel, "message", At(0, -96, 460, 70), theme::kBody,
           Caption{"Take a break from the cards with our partner's carrom game.",
                   "তাসের ফাঁকে আমাদের সহযোগীর ক্যারম খেলে দেখুন।"});
  WithClick(AddButton(dialog.panel, "download", At(0, -180, 240, 60), theme::kPrimary, Caption{"Download", "ডাউনলোড"}))
      .OnClick(*this, [this] { OnCarromDownloadButonClick(); });
  // The back key is given the close button itself, so both run the same handler.
  PressOnBackKey(dialog, WithClick(dialog.AddCloseButton()).OnClick(*this, [this] { HideCarromPanel(); }));
}

void PartnerPanel::ShowCarromPanel() {
  LogEvent("CarromButtonClick");
  dialog.SlideIn();
}

void PartnerPanel::OnCarromDownloadButonClick() {
  LogEvent("CarromDownloadButtonClick");
  HideCarromPanel();
  Use<Device>().OpenLink(Use<AppSettings>().partnerStoreAddress);
}

}  // namespace orlimar
