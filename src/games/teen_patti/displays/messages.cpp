#include "games/teen_patti/ui_manager.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kTitleSeconds = 3.5f;
constexpr float kBubbleSeconds = 3;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopFrom = 0.85f;

std::string StakeWords(const Bettor& seat) {
  if (seat.isBlind) return seat.isDouble ? " a Blind Double of " : " a Blind of ";
  return seat.isDouble ? " a Chaal Double of " : " a Chaal  of ";
}

}  // namespace

void TableMessages::ShowDealerTitleOnUI(int seat, const std::string& text) {
  ActiveDealerTitle(seat == kNoSeat ? text : TitleName(seat) + " " + text);
}

void TableMessages::ShowDealerTitleOnUI(int seat) {
  const Bettor& player = *ui.playerList.at(seat);
  if (player.isPacked) return ActiveDealerTitle(TitleName(seat) + (seat == kPerson ? " are " : " is ") + " Packed ");
  ActiveDealerTitle(TitleName(seat) + StakeWords(player) + std::to_string(player.call));
}

void TableMessages::ActiveDealerTitle(std::string text) { Post(view.DealerTitle, std::move(text), kTitleSeconds); }

void TableMessages::ShowAIPlayerMessage(int seat, const std::string& text) {
  Post(view.places.at(seat).message, (seat == kPerson ? "CLIENT" : NameOf(seat)) + " " + text, kBubbleSeconds);
}

const std::string& TableMessages::NameOf(int seat) const {
  return view.places.at(seat).avatarUi.node.GetComponent<TeenPattieAvatarVisual>()->GetName();
}

void TableMessages::Post(Notice notice, std::string text, float seconds) {
  notice.text.SetText(std::move(text));
  notice.plate.SetActive(true);
  Tween::KillAll(notice.plate);
  notice.plate.SetScale(kPopFrom);
  ScaleTo(notice.plate, 1, kPopSeconds).Ease(ease::OutBack);
  After(seconds, [notice] { notice.plate.SetActive(false); });
}

}  // namespace orlimar::teen_patti
