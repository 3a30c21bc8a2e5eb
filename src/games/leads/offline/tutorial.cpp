/*
 * Runs the first launch as routines that wait at each step for a real action at the table. Once
 * the welcome leaves, the game deals the scripted hand while the lesson goes through sorting,
 * grouping, dragging and playing. Taps on the bright copies are passed on to the table's own
 * buttons and hand, whose signals move the lesson forward. The steps share one set of marks, which
 * ClearStep takes away between them. Stopping `lesson` ends the teaching wherever it stands, while
 * pop-ups and deal announcements work outside it.
 */
#include "games/leads/offline/tutorial.hpp"

#include "games/leads/hand/panel_slide.hpp"

namespace orlimar::leads {
namespace {

constexpr PanelSlide kWelcomeEntrance{.seconds = 1, .dimming = 0.8f, .fadeSeconds = 0.75f, .overshoots = true};
constexpr PanelSlide kWelcomeExit{.place = {0, kTutorialHiddenY}, .seconds = 0.6f, .fadeSeconds = 0.6f};
constexpr float kWelcomeShownSeconds = 2.85f;

// Counted from the start of the welcome's exit. The cards are dealt when that exit ends, 0.6 s
// later, which leaves about 5.4 s for them to arrive.
constexpr float kPauseForDealIn = 6;
constexpr float kPauseAfterSort = 1.5f;
constexpr float kPauseAfterGroup = 2;
constexpr float kDimming = 0.59f;
constexpr float kDimSeconds = 1;
// Below the overlay's order of 2, so that the marks still lie over the raised hand.
constexpr int kOverDimmer = 1;
// The hand's group labels, over the lesson's bright copies of its cards as they are over the cards themselves.
constexpr int kOverLesson = 3;

constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kToButtonSeconds = 0.75f;
constexpr float kToFirstCardSeconds = 1;
constexpr float kToNextCardSeconds = 0.5f;
// The hand hangs down onto a button from the empty felt above it: below, it would cover the raised cards' corners.
constexpr Vec2 kAboveButton{0, 38};
constexpr float kHangingDown = 180;
constexpr Vec2 kFromCard{-15, -10};
// A taken card rises clear of its group's label, which the hand's row puts below the light.
constexpr float kClearOfLabel = 10;

// The demonstration moves the king of spades to the last group, which leaves a run behind.
constexpr int kDragFrom = 6;
// Both are places in the row, counted from 0, and serve as indices into the hand's card positions.
constexpr int kDragTo = 9;
constexpr float kDragLift = 70;
constexpr float kDragLegSeconds = 0.75f;
constexpr float kDragReturnSeconds = 0.3f;

constexpr float kPraiseDelay = 0.55f;
constexpr float kPopUpInSeconds = 0.75f;
constexpr float kPopUpOutSeconds = 0.5f;
constexpr Vec2 kPopUpPadding{90, 40};
// So that the pop-up stays between the side seats' stacks, a longer text shrinks.
constexpr float kPopUpTextWidth = 560;
constexpr float kAnnouncementDelay = 3.5f;
constexpr float kAnnouncementY = 63;
constexpr float kAnnouncementSeconds = 2.5f;
// For the second deal and the third.
const std::array kAnnouncements{Caption{"Now try yourself", "এবার নিজে চেষ্টা করুন"},
                                Caption{"A thousand points will win the game", "এক হাজার পয়েন্ট পেলেই জিত"}};

}  // namespace

// The game must not deal by itself here: the first deal waits for GiveCardAtStart, after the
// welcome has gone. The `dealt` signal is connected before that, so the first deal is counted too.
HazariOfflineTutorialManager::HazariOfflineTutorialManager(Node& node, const OfflineTable& table, OfflineGame& game)
    : Component(node), table(table), game(game), view(BuildTutorialView(table)) {
  game.dealsAtStart = false;
  game.dealt.Connect(*this, [this] { ShowPopUpForNextRounds(); });

  for (Button* button : {&table.corners.back, &table.corners.settings, &table.emojiButton}) button->SetActive(false);
  table.playerHand.SetOffer({.sort = false, .undo = false, .play = false, .hint = true});
  table.playerHand.playPressed.Connect(*this, [this] { OnFakePlayButtonClick(); });

  const HandButtons& buttons = table.playerHand.buttons;
  // The copies do no work of their own. Each clicks the real button beneath it, so the table
  // changes as in normal play and sends the signals that the steps wait for.
  view.fakeValueSortButton.OnClick(*this, [&buttons] { buttons.sort.Click(); });
  view.fakeGroupBtn.OnClick(*this, [&buttons] { buttons.group.Click(); });
  view.fakePlayBtn.OnClick(*this, [&buttons] { buttons.play.Click(); });
  view.skipButton.OnClick(*this, [this] { SkipTutorial(); });
  ScaleTo(view.hand, kPulseScale, kPulseSeconds).Loops(kForever, LoopMode::kYoyo);
}

Routine HazariOfflineTutorialManager::Welcome() {
  co_await SlideIn(view.welcome, kWelcomeEntrance);
  co_await Seconds(kWelcomeShownSeconds);
  OnYes();
}

void HazariOfflineTutorialManager::OnYes() {
  // The handle is kept so that Skip or Play can stop the routine. The lesson starts while the
  // panel is still leaving, hence the panel gives up its hold on touches at once and Skip can be
  // reached.
  lesson = StartRoutine(Lesson());
  view.welcome.SetBlocksTouches(false);
  SlideOut(view.welcome, kWelcomeExit).OnComplete([this] { GiveCardAtStart(); });
}

Routine HazariOfflineTutorialManager::Lesson() {
  view.skipButton.SetActive(true);
  co_await Seconds(kPauseForDealIn);
  co_await ValueTutorialStart();
  co_await Seconds(kPauseAfterSort);
  co_await GroupStart();
  co_await Seconds(kPauseAfterGroup);
  co_await DragAnimStart();
  co_await ShowPlayButtonAnim();
}

Routine HazariOfflineTutorialManager::ValueTutorialStart() {
  co_await FadeDimmerIn();
  Instruct({"Tap Value Sort to line your cards up\nfrom the highest to the lowest.",
            "তাসগুলো বড় থেকে ছোট সাজাতে\nমান অনুযায়ী চাপুন।"});
  // Sort is left out, so it returns to its default, unlike in the constructor's offer, which turns
  // it off.
  table.playerHand.SetOffer({.undo = false, .play = false, .hint = true});
  view.fakeValueSortButton.SetActive(true);
  PointAt(view.fakeValueSortButton);
  co_await WaitFor(table.playerHand.sorted);
  Praise();
}

Routine HazariOfflineTutorialManager::GroupStart() {
  co_await FadeDimmerIn();
  Instruct({"Three in a row of one suit make a Color-Run.\nTap the king, the queen and the jack.",
            "এক রঙের পরপর তিনটি তাসে হয় কালার রান।\nসাহেব, বিবি ও গোলাম চাপুন।"});
  view.groupTeaching.SetActive(true);
  // The labels rise over the bright card copies, which would otherwise cover them.
  LiftLabels(true);
  for (int index = 0; index < kGroupSize; ++index) {
    CardVisual& card = *view.firstGroupCards[index];
    // The untouchable copy gives way to the card that can be tapped, so the king, the queen and
    // the jack can be tapped only in that order.
    view.cloneCards[index]->SetActive(false);
    card.SetActive(true);
    PointAt(card.Position() + kFromCard, index == 0 ? kToFirstCardSeconds : kToNextCardSeconds);
    co_await WaitFor(card.OnPointerClickEvent);
    // The tapped picture is moved by hand, then the real hand is told of a click at the same
    // place: 3, 5 and 7 for the three cards. Those places hold only for the sorted hand, so this
    // step must follow the sorting.
    card.SetPosition({card.Position().x, table.playerHand.hand.style.raisedY + kClearOfLabel});
    table.playerHand.OnClickCard(kDemonstration[index].place);
  }

  Instruct({"Now tap Group to bring the three together.", "এবার তিনটিকে একসাথে করতে গ্রুপ চাপুন।"});
  view.fakeGroupBtn.SetActive(true);
  PointAt(view.fakeGroupBtn);
  co_await WaitFor(table.playerHand.grouped);
  Praise();
}

Routine HazariOfflineTutorialManager::DragAnimStart() {
  co_await FadeDimmerIn();
  Instruct({"You can also drag a card to any place.\nMove the king to the right to make a Run.",
            "যেকোনো তাস টেনেও সরাতে পারেন।\nরান বানাতে সাহেবকে ডানে নিন।"});
  // Touches have to pass through the dimmer to the real hand, which is raised above it to be seen
  // in full light.
  view.background.SetTouchable(false);
  table.playerHand.node.SetSortingOrder(kOverDimmer);
  view.dragTeaching.SetActive(true);
  const Tween demonstration = DemonstrateDrag();
  co_await WaitFor(table.playerHand.dragBegan);
  // The example card would otherwise go on looping behind the player's own drag.
  demonstration.Kill();
  ClearStep();
  // The dimmer is already gone while the card is in the player's fingers. Praise waits until it is
  // let go, wherever it lands.
  co_await Until([&] { return !table.playerHand.Editor().Held(); });
  DragEnd();
}

void HazariOfflineTutorialManager::DragEnd() {
  view.instruction.SetActive(false);
  ShowPopUp({"Great Job", "দারুণ হয়েছে"});
}

Routine HazariOfflineTutorialManager::ShowPlayButtonAnim() {
  view.background.SetTouchable(true);
  // The cards stay in the light, to be admired or dragged again.
  table.playerHand.node.SetSortingOrder(kOverDimmer);
  // Gives the bar an order of its own, below the 1 of the hand it belongs to.
  table.playerHand.buttons.bar.SetSortingOrder(0);
  // Lasts as long as this routine, so drags are no longer praised once the lesson stops.
  const Subscription praisesDrags = table.playerHand.dragEnded.Subscribe([this] { DragEnd(); });
  co_await FadeDimmerIn();
  table.playerHand.SetOffer({.undo = false, .hint = true});
  view.fakePlayBtn.SetActive(true);
  PointAt(view.fakePlayBtn);
  // Never finishes by itself: stopping `lesson` is the way out. The instruction and the pop-up
  // take turns, because DragEnd hides the first to show the second, and the text returns when the
  // pop-up has gone.
  while (true) {
    co_await Until([&] { return !view.popUp.IsActive(); });
    Instruct({"Your groups are ready. Tap Play!", "আপনার তাস সাজানো হয়েছে। এবার খেলুন!"});
    co_await Until([&] { return view.popUp.IsActive(); });
  }
}

void HazariOfflineTutorialManager::SkipTutorial() {
  // Praise waits 0.55 s outside `lesson`, so it has to be stopped separately or it would burst out
  // after the skip.
  praising.Stop();
  view.cardParticle.SetActive(false);
  OnFakePlayButtonClick();
}

void HazariOfflineTutorialManager::OnFakePlayButtonClick() {
  // The routine stops before the marks are cleared, so that it cannot show one again. The pop-up
  // is not among `tutorialElements` and stays usable for the later deals.
  lesson.Stop();
  ClearStep();
  view.tutorialElements.SetActive(false);
  table.emojiButton.SetActive(true);
  table.playerHand.SetOffer({.hint = true});
}

// The clear blocker keeps touches away while the dimmer fades in, and goes when the step is ready.
// It is there from the start, and Praise puts it back after a step.
Routine HazariOfflineTutorialManager::FadeDimmerIn() {
  view.background.SetOpacity(0);
  view.background.SetActive(true);
  co_await FadeTo(view.background, kDimming, kDimSeconds);
  view.transparentBackground.SetActive(false);
}

void HazariOfflineTutorialManager::Instruct(Caption instruction) {
  SetCaption(view.instructionText, std::move(instruction));
  view.instruction.SetActive(true);
}

// Undoes what any step may have set, whichever one is running, so it can be called at any time.
// The Play copy is not listed: it appears in the last step and goes with `tutorialElements`.
void HazariOfflineTutorialManager::ClearStep() {
  for (Node* mark :
       std::initializer_list<Node*>{&view.background, &view.instruction, &view.fakeValueSortButton, &view.fakeGroupBtn,
                                    &view.groupTeaching, &view.dragTeaching, &view.hand}) {
    mark->SetActive(false);
  }
  table.playerHand.node.SetSortingOrder(std::nullopt);
  table.playerHand.buttons.bar.SetSortingOrder(std::nullopt);
  LiftLabels(false);
}

void HazariOfflineTutorialManager::LiftLabels(bool lifted) {
  for (int group = 0; group < kHazari.LeadCount(); ++group) {
    Node* label = table.playerHand.node.Find("combo_" + std::to_string(group));
    if (label) label->SetSortingOrder(lifted ? std::optional(kOverLesson) : std::nullopt);
  }
}

void HazariOfflineTutorialManager::PointAt(Vec2 position, float seconds, float degrees) {
  // A hand that comes into sight already faces its way; one in sight turns as it goes.
  if (!view.hand.IsActive()) view.hand.SetRotation(degrees);
  view.hand.SetActive(true);
  // A move still under way would pull the hand towards the old target at the same time.
  pointing.Kill();
  pointing = Sequence(view.hand).Join(MoveTo(view.hand, position, seconds)).Join(RotateTo(view.hand, degrees, seconds));
}

void HazariOfflineTutorialManager::PointAt(const Button& button) {
  PointAt(button.Position() + kAboveButton, kToButtonSeconds, kHangingDown);
}

// The card flies in two legs over a raised midpoint. Between x = 0 and x = 90 it would pass x = 45
// at 70 above the row, then come down and fade. One loop takes 0.75 + 0.75 + 0.3 = 1.8 s.
Tween HazariOfflineTutorialManager::DemonstrateDrag() {
  const LeadHand& hand = table.playerHand.hand;
  const Vec2 from{hand.CardXPositions().at(kDragFrom), hand.style.rowY};
  const Vec2 to{hand.CardXPositions().at(kDragTo), hand.style.rowY};
  Node& card = view.dragAnimCard;
  card.SetPosition(from);
  return Sequence(card)
      .Append(MoveTo(card, (from + to) / 2.f + Vec2(0, kDragLift), kDragLegSeconds))
      .Append(MoveTo(card, to, kDragLegSeconds))
      .Append(FadeTo(card, 0, kDragReturnSeconds))
      .Loops(kForever);
}

// Listens from the moment of the call, so a deed done earlier does not count. The flag and the
// subscription both last just as long as the wait.
Routine HazariOfflineTutorialManager::WaitFor(Signal<>& deed) {
  bool done = false;
  const Subscription listening = deed.Subscribe([&done] { done = true; });
  co_await Until([&] { return done; });
}

void HazariOfflineTutorialManager::Praise() {
  ClearStep();
  // Must follow ClearStep: it holds off touches through the praise and the pause, until the next
  // dimmer has faded in.
  view.transparentBackground.SetActive(true);
  praising = After(kPraiseDelay, [this] { PlayCardParticle(); });
}

void HazariOfflineTutorialManager::PlayCardParticle() {
  view.cardParticle.Play();
  // Sorting brings the first text and grouping the second. Dragging has its own in DragEnd.
  ShowPopUp(praiseCount++ == 0 ? Caption{"Awesome", "চমৎকার"} : Caption{"Epic", "অসাধারণ"});
}

void HazariOfflineTutorialManager::ShowPopUp(Caption text, float y, float shownSeconds) {
  Plate& popUp = view.popUp;
  SetCaption(view.popUpText, std::move(text));
  // The old size is dropped before measuring, so the last text cannot limit this one. A text 700
  // wide is then held to 560 and its plate is 650 wide; one of 300 gets a plate of 390.
  view.popUpText.SetSize({0, 0});
  const Vec2 natural = view.popUpText.NaturalSize();
  view.popUpText.SetSize({std::min(natural.x, kPopUpTextWidth), natural.y});
  popUp.SetSize(view.popUpText.Size() + kPopUpPadding);
  popUp.SetActive(true);
  // An earlier pop-up may still be on its way out, and its ending would hide the new text.
  popping.Kill();
  popping = Sequence(popUp)
                .Append(MoveYTo(popUp, y, kPopUpInSeconds).Ease(ease::OutBack))
                .AppendInterval(shownSeconds)
                .Append(MoveYTo(popUp, kTutorialHiddenY, kPopUpOutSeconds))
                .OnComplete([&popUp] { popUp.SetActive(false); });
}

void HazariOfflineTutorialManager::ShowPopUpForNextRounds() {
  // The first deal gives -1 and is passed over, the second gives 0 and the third 1, which pick the
  // two texts. From the fourth on, the number is past the end.
  const int laterDeal = roundCount++ - 1;
  if (laterDeal < 0 || laterDeal >= std::ssize(kAnnouncements)) return;
  After(kAnnouncementDelay,
        [this, laterDeal] { ShowPopUp(kAnnouncements[laterDeal], kAnnouncementY, kAnnouncementSeconds); });
}

}  // namespace orlimar::leads
