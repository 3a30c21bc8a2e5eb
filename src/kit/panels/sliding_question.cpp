/*
 * Runs a question window: AwaitAnswer arms the two buttons, Open brings the window in, and Close
 * disarms the buttons, slides it out and hides the dialog. All movement goes through SlideWindow,
 * which keeps a single tween in `slide`. Derived panels set the texts and decide what closing
 * means.
 */
#include "kit/panels/sliding_question.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kWindowSize{560, 310};
constexpr float kHiddenY = 525;
constexpr Vec2 kAnswerSize{220, 58};
// The left answer takes the same place mirrored, at x = -124.
constexpr Vec2 kRightAnswer{124, -98};

}  // namespace

SlidingQuestion::SlidingQuestion(Node& node)
    : Component(node),
      ContentHolder(AddDialog(node, "confirmation_panel", kWindowSize)),
      WindowHolder(ContentHolder.panel),
      HeadingText(ContentHolder.AddTitle()),
      MessageText(AddLabel(WindowHolder, "question", At(0, 8, 430, 110), theme::kBody.Sized(26))),
      positiveBtn(AddButton(WindowHolder, "yes", At({-kRightAnswer.x, kRightAnswer.y}, kAnswerSize), theme::kPrimary)),
      negativeBtn(AddButton(WindowHolder, "no", At(kRightAnswer, kAnswerSize), theme::kPlain)) {
  ContentHolder.SetSortingOrder(layer::kAlert);
  WindowHolder.SetPosition({0, kHiddenY});
}

void SlidingQuestion::AwaitAnswer(Action yes, Action no, Action close) {
  answerable = true;
  // `close` is held by reference here but copied into the inner lambda, which outlives this call
  // as a button's handler.
  const auto answerWith = [this, &close](Action action) {
    return [this, close, action = std::move(action)] {
      // Both buttons share the flag, so after one answer a tap on either does nothing until
      // AwaitAnswer runs again.
      if (!std::exchange(answerable, false)) return;
      close();
      if (action) action();
    };
  };
  positiveBtn.clicked.Rebind(*this, answerWith(std::move(yes)));
  negativeBtn.clicked.Rebind(*this, answerWith(std::move(no)));
}

Tween SlidingQuestion::Open() {
  // Only a hidden window is put back at the start; one caught on its way out turns round where it
  // is, without a jump.
  if (!ContentHolder.IsActive()) {
    WindowHolder.SetPosition({0, kHiddenY});
    ContentHolder.SetOpacity(0);
    ContentHolder.SetActive(true);
  }
  return SlideWindow(true);
}

Tween SlidingQuestion::Close(Action done) {
  // The buttons stay visible during the slide out, so without this they could still be answered
  // after a closing that no answer caused.
  RefuseAnswers();
  return SlideWindow(false).OnComplete([this, done = std::move(done)] {
    ContentHolder.SetActive(false);
    if (done) done();
  });
}

Tween SlidingQuestion::SlideWindow(bool in) {
  slide.Kill();
  // It fades as well, since a tall window would still show the hidden place.
  slide = Sequence(*this)
              .Join(MoveTo(WindowHolder, {0, in ? 0 : kHiddenY}, kSlideSeconds))
              .Join(FadeTo(ContentHolder, in ? 1 : 0, kSlideSeconds).Ease(in ? ease::OutQuart : ease::InQuad));
  return slide;
}

}  // namespace orlimar
