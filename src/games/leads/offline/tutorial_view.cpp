/*
 * Builds the nodes of the first-launch lesson and hands them back as one set of references, mostly
 * hidden, for the lesson to show and move. The teaching marks share one parent, so they can be
 * removed together, while the welcome, the pop-up and the confetti hang from the table's root.
 * Positions are taken from the real buttons and the real hand's style, so that the copies lie
 * exactly over what they stand for. The table must therefore be laid out before this runs.
 */
#include "games/leads/offline/tutorial_view.hpp"

#include "games/leads/hand/panel_slide.hpp"
#include "games/leads/hand/row_layout.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

// From back to front: the dimmer, the player's hand at 1 when the lesson raises it, these marks at
// 2, the lifted group labels at 3 and the pointer at 4.
constexpr int kOverlayOrder = 2;
// Over the hand's group labels, which the grouping step lifts over the overlay.
constexpr int kPointerOrder = 4;
constexpr Card kDraggedCard{CardType::SPADE, kKing};

// Takes the real button's name, place and size at the time of building, and does not follow it
// later. It does nothing when clicked until the lesson connects it.
Button& AddHighlight(Node& parent, const Button& real, const ButtonStyle& style, Caption text) {
  Button& copy = AddButton(parent, real.Name(), At(real.Position(), real.Size()), style, std::move(text));
  AddPlate(copy, "halo", Filling(-4), theme::Glow(theme::kGoldTop, 18));
  return Hidden(copy);
}

Node& AddPointer(Node& parent, std::string name, Vec2 position) {
  Node& pointer = AddGroup(parent, std::move(name), At(position));
  // The picture is set 24 below the node's own point, which leaves that point near the fingertip.
  // Moves aim with it and turns go round it.
  AddImage(pointer, "finger", At(0, -24, 84, 84), "pointer_hand").SetShadow(6);
  return pointer;
}

Node& AddDraggedCard(Node& parent) {
  CardVisual& card = AddCardPicture(parent, kDraggedCard);
  card.SetCardStyle(CardStyle::SIMPLE);
  card.SetHighlighted(true);
  card.SetOpacity(0.9f);
  // As a child of the card, the hand travels with it through the demonstration.
  AddPointer(card, "dragging_hand", {10, -20});
  return card;
}

Dialog& AddWelcome(Node& root) {
  Dialog& welcome = AddSlidingDialog(root, "welcome_panel", {700, 420}, {0, kTutorialHiddenY});
  float side = -1;
  // Fans the aces with `side` at -1, 0 and 1: x is -74, 0 and 74, y is 138, 150 and 138, and the
  // outer two lean 14 degrees away from the middle.
  for (const Card card : ParseCards("AS AH AD")) {
    AddCardPicture(welcome.panel, card, {side * 74, 150 - side * side * 12}).SetRotation(-side * 14);
    ++side;
  }
  AddLabel(welcome.panel, "welcome_title", At(0, 4, 620, 74), theme::kDisplay,
           Caption{"Welcome to Hazari", "হাজারিতে স্বাগতম"});
  AddLabel(
      welcome.panel, "welcome_text", At(0, -100, 600, 120), theme::kBody.Sized(26),
      Caption{"Split your 13 cards into four groups.\nThe best group takes each lead.\nLet's play a hand together!",
              "১৩টি তাস চার ভাগে সাজান।\nসেরা ভাগটি দান জেতে।\nচলুন একসাথে এক হাত খেলি!"});
  return welcome;
}

void AddDemonstrationCards(TutorialView& view, const HandStyle& style) {
  // Laid out for the full hand, not for three cards, so that `xs[place]` is where the real row has
  // that card.
  const std::vector<float> xs = RowPositions(kHazari.handSize, style.cardSpacing, style.cardDivideSpace);
  for (int index = 0; const auto& [card, place] : kDemonstration) {
    const Vec2 position{xs[place], style.rowY};
    CardVisual& clone = AddCardPicture(view.groupTeaching, card, position);
    CardVisual& real = view.groupTeaching.AddChild<CardVisual>("card", At(position, kCardSize), card);
    // Both lie at the same spot with the same look, so swapping one for the other shows no jump.
    // Only the tappable one is highlighted, and it stays hidden until its turn.
    for (CardVisual* shown : {&clone, &real}) {
      shown->SetCardStyle(CardStyle::SIMPLE);
      shown->SetScale(style.cardScale);
    }
    real.SetHighlighted(true);
    view.cloneCards[index] = clone;
    // The index moves on here, after both arrays have used it, so equal indices mean the same
    // card.
    view.firstGroupCards[index++] = Hidden(real);
  }
}

}  // namespace

TutorialView BuildTutorialView(const OfflineTable& table) {
  const HandButtons& buttons = table.playerHand.buttons;
  Node& elements = AddGroup(table.root, "tutorialElements");
  Plate& background = Hidden(AddBlocker(elements, "lesson_dimmer", theme::Flat(kBlack)));
  // The drag step lifts the player's hand between the dimmer and these.
  Node& marks = AddGroup(elements, "lesson_marks");
  marks.SetSortingOrder(kOverlayOrder);
  Plate& instruction = Hidden(AddPlate(marks, "instruction", At(0, 40, 640, 116), theme::kPanel));
  Node& dragTeaching = Hidden(AddGroup(marks, "drag_teaching"));
  // Outside `elements`, because it still announces later deals after the lesson's marks are
  // hidden.
  Plate& popUp = AddPlate(table.root, "pop_up", At(0, kTutorialHiddenY), theme::kPanel);

  // The reference members must all be bound here, so the parents they need are made above. Braces
  // evaluate in order, which also sets the order of the children: the clear blocker is added after
  // the button copies and before Skip. It is not hidden, so it is in force from the first moment.
  TutorialView view{.tutorialElements = elements,
                    .background = background,
                    .instruction = instruction,
                    .instructionText = AddLabel(instruction, "instruction_text", Filling(16), theme::kBody.Sized(27)),
                    .fakeValueSortButton = AddHighlight(marks, buttons.sort, theme::kSecondary,
                                                        HandButtons::SortCaption(SortType::BY_RANK)),
                    .fakeGroupBtn = AddHighlight(marks, buttons.group, theme::kSecondary, HandButtons::GroupCaption()),
                    .fakePlayBtn = AddHighlight(marks, buttons.play, theme::kPrimary, HandButtons::PlayCaption()),
                    .groupTeaching = Hidden(AddGroup(marks, "group_teaching")),
                    .dragTeaching = dragTeaching,
                    .dragAnimCard = AddDraggedCard(dragTeaching),
                    .hand = Hidden(AddPointer(marks, "pointing_hand", {0, -40})),
                    .transparentBackground = AddBlocker(marks, "lesson_blocker", theme::Flat(kClear)),
                    .skipButton = Hidden(AddButton(marks, "skip", At(-90, -48, 130, 50).From(anchor::kTopRight),
                                                   theme::kPlain, Caption{"Skip", "বাদ দিন"})),
                    .welcome = AddWelcome(table.root),
                    .popUp = Hidden(popUp),
                    .popUpText = AddLabel(popUp, "pop_up_text", {}, theme::kTitle.Sized(42)),
                    .cardParticle = table.root.AddChild<Particles>("praise", At(0, -220, 900, 40), Confetti())};
  popUp.SetSortingOrder(kOverlayOrder);
  view.hand.SetSortingOrder(kPointerOrder);
  // Has to come after the view exists, since it adds to `groupTeaching` and fills the two card
  // arrays.
  AddDemonstrationCards(view, table.playerHand.hand.style);
  return view;
}

}  // namespace orlimar::leads
