/*
 * Words and shows the table's short messages: the dealer's line and the speech bubbles at the
 * seats. The public methods choose a caption and fill in the seat's name, and both kinds end in
 * Post, which pops the plate in and sets the timer that hides it. Stakes and packs are read from
 * the seat's Bettor, so that state must be up to date before a message is asked for.
 */
#include "games/teen_patti/ui_manager.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kTitleSeconds = 3.5f;
constexpr float kBubbleSeconds = 3;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopFrom = 0.85f;

// The seat's name, then the amount.
Caption StakeWords(const Bettor& seat) {
  if (seat.isBlind) {
    return seat.isDouble ? Caption{"{} a Blind Double of {}", "{} ডাবল ব্লাইন্ড দিলেন {}"}
                         : Caption{"{} a Blind of {}", "{} ব্লাইন্ড দিলেন {}"};
  }
  return seat.isDouble ? Caption{"{} a Chaal Double of {}", "{} ডাবল চাল দিলেন {}"}
                       : Caption{"{} a Chaal  of {}", "{} চাল দিলেন {}"};
}

}  // namespace

void TableMessages::ShowDealerTitleOnUI(int seat, const Caption& text) {
  // kNoSeat is tested first because it has no name to look up.
  ActiveDealerTitle(seat == kNoSeat ? text : Caption("{} {}").With(TitleName(seat), text));
}

void TableMessages::ShowDealerTitleOnUI(int seat) {
  const Bettor& player = *ui.playerList.at(seat);
  // Packing takes precedence: a packed seat still holds its last call, which must not be announced
  // again.
  if (player.isPacked) {
    const Caption packed =
        seat == kPerson ? Caption{"{} are  Packed ", "{} প্যাক করলেন"} : Caption{"{} is  Packed ", "{} প্যাক করলেন"};
    return ActiveDealerTitle(packed.With(TitleName(seat)));
  }
  ActiveDealerTitle(StakeWords(player).With(TitleName(seat), player.call));
}

void TableMessages::ActiveDealerTitle(Caption text) { Post(view.DealerTitle, std::move(text), kTitleSeconds); }

void TableMessages::ShowAIPlayerMessage(int seat, const Caption& text) {
  const Caption who = seat == kPerson ? Caption{"CLIENT", "আপনি"} : Caption(NameOf(seat));
  Post(view.places.at(seat).message, Caption("{} {}").With(who, text), kBubbleSeconds);
}

const std::string& TableMessages::NameOf(int seat) const {
  return view.places.at(seat).avatarUi.node.GetComponent<TeenPattieAvatarVisual>()->GetName();
}

void TableMessages::Post(Notice notice, Caption text, float seconds) {
  SetCaption(notice.text, std::move(text));
  notice.plate.SetActive(true);
  // Stops a pop still running from an earlier message; otherwise two tweens would pull at the same
  // scale.
  Tween::KillAll(notice.plate);
  notice.plate.SetScale(kPopFrom);
  ScaleTo(notice.plate, 1, kPopSeconds).Ease(ease::OutBack);
  // The notice is captured by value, as the timer fires long after this call returns. Titles
  // posted at 0 s and 2 s share a plate, so the first timer hides the second title at 3.5 s, after
  // 1.5 s.
  After(seconds, [notice] { notice.plate.SetActive(false); });
}

}  // namespace orlimar::teen_patti
