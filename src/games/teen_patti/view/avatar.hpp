#pragma once

#include "kit/bots/bot_name_table.hpp"
#include "kit/seats/avatar_loader.hpp"
#include "kit/seats/avatar_ui.hpp"

namespace orlimar::teen_patti {

using TeenPattieRandomBotProfileGenerator = BotNameTable;

// The marks of a seat's turn, side show, pack and win.
class TeenPattieAvatarLoader : public AvatarLoader {
 public:
  TeenPattieAvatarLoader(Node& node, SeatView& seat);

  void SideShowGlow(bool state) { seat.SetGlowing(state, theme::kBlue); }
  void WinParticleState(bool state);
  void ShowPacked(bool state);

 private:
  Node& Packed;
};

// A seat's name plate, badge, dealer icon and gift button.
class TeenPattieAvatarUI : public AvatarUI {
 public:
  TeenPattieAvatarUI(Node& node, SeatView& seat);

  void SetEnableNameHolder(bool state) { seat.plate.SetActive(state); }
  void SetBlindText(bool blind);
  void DisableBlindText() { seat.badge.Hide(); }
  RoutineHandle DisableBlindTextDelay();
  void SetDealerIcon() { seat.dealerMark.SetActive(true); }
  void DisableDealerIcon() { seat.dealerMark.SetActive(false); }
  void OnTapGiftBtn() { m_AvaterIndex = seat.SiblingIndex(); }
  int GetAvatarIndex() const { return m_AvaterIndex; }

 private:
  int m_AvaterIndex = 0;
};

// Draws a computer player's name, picture and frame, once for the table.
class TeenPattieAvatarVisual : public Component {
 public:
  TeenPattieAvatarVisual(Node& node, AvatarUI& avatarUi) : Component(node), AvatarUi(avatarUi) {}

  void LoadAvatarProfile(Image& avatarImage, Image& avatarFrame);
  const std::string& GetName() const { return AvatarUi.AvatarName.Text(); }

 private:
  void Start() override { LoadAvatarProfile(AvatarUi.AvatarImage, AvatarUi.BorderImage); }

  AvatarUI& AvatarUi;
};

// Shows the person's own picture and frame.
class TeenPattiePlayerVisual : public Component {
 public:
  TeenPattiePlayerVisual(Node& node, AvatarUI& avatarUi) : Component(node), AvatarUi(avatarUi) {}

  static void LoadPlayerProfile(Image& playerImage, Image& playerFrame);

 private:
  void Start() override { LoadPlayerProfile(AvatarUi.AvatarImage, AvatarUi.BorderImage); }

  AvatarUI& AvatarUi;
};

}  // namespace orlimar::teen_patti
