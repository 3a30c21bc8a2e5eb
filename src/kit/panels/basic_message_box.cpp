/*
 * Opens and closes a message with one tween sequence that is kept after it ends, so that hiding
 * can run it in reverse.
 */
#include "kit/panels/basic_message_box.hpp"

#include "base/log.hpp"

namespace orlimar {
namespace {

constexpr float kNarrow = 0.2f;
constexpr float kStretchSeconds = 0.2f;
constexpr float kTextFadeSeconds = 0.25f;

}  // namespace

BasicMessageBox::BasicMessageBox(Node& parent, std::string name)
    : Plate(parent, std::move(name), theme::kPanel), Message(AddLabel(*this, "message", Filling(18), theme::kBody)) {
  SetActive(false);
}

void BasicMessageBox::SetMessage(std::string text) {
  if (!text.empty()) Message.SetText(std::move(text));
}

void BasicMessageBox::ShowMessage() {
  KillThyTween();
  SetScale({kNarrow, 0});
  Message.SetOpacity(0);
  SetActive(true);
  // The box grows to full height as a narrow strip, then widens, then the text fades in: 0.2 + 0.2
  // + 0.25 = 0.65 s.
  MySequence = Sequence(*this)
                   .Append(ScaleTo(*this, {kNarrow, 1}, kStretchSeconds))
                   .Append(ScaleTo(*this, 1, kStretchSeconds))
                   .Append(FadeTo(Message, 1, kTextFadeSeconds))
                   .Keep();
}

void BasicMessageBox::HideMessage() {
  if (MySequence.IsPlaying()) {
    MySequence.OnComplete([this] { PlayBackwards(); });
  } else {
    PlayBackwards();
  }
}

void BasicMessageBox::PlayBackwards() {
  // The box is hidden only once the rewind has ended; hiding it sooner would cut the closing
  // short.
  MySequence.OnRewind([this] {
    LogDebug("Completed");
    SetActive(false);
    KillThyTween();
  });
  MySequence.PlayBackwards();
}

}  // namespace orlimar
