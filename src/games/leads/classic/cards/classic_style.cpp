/*
 * Holds the two sets of measurements, switches and telemetry texts that let the same table code
 * serve both games. ClassicStyleOf picks a set once per table, and the cards, row and buttons keep
 * a reference to it. LeaveCrumb sends the texts; a step for which the chosen style has an empty
 * text is passed over.
 */
#include "games/leads/classic/cards/classic_style.hpp"

#include "engine/stage.hpp"
#include "kit/match/game_analytics.hpp"
#include "platform/telemetry/telemetry.hpp"

namespace orlimar::leads {
namespace {

// Positions in the pool are multiplied by handZoom: going down moves it 26 units, which is 32.5 on
// the canvas. The pool's x of -69 is what SetView offsets in the centred views. With
// closesUpDuringFlight off, a hand closes up only when its group has landed, and with
// keepsPlayedCards on, TakeAway passes false to DisableMidPool. The undo positions share one x, so
// they differ only in height. Initializers must follow the order of the fields, and a crumb not
// named here keeps its default.
constexpr ClassicStyle kHazariStyle{.game = kHazari,
                                    .seatCount = 4,
                                    .handZoom = 1.25f,
                                    .defaultCardScale = 0.75f,
                                    .poolUp = {-69, -216},
                                    .poolDown = {-69, -242},
                                    .stackX = 70,
                                    .shakesDealtCards = false,
                                    .hintSpreads = 1.9f,
                                    .hasGroupButton = true,
                                    .sortX = -162,
                                    .playX = 146,
                                    .undoX = -311,
                                    .panelUp = {0, 0},
                                    .undoShown = {-311, -300},
                                    .undoHidden = {-311, -588},
                                    .aiPlayedScale = 0.65f,
                                    .closesUpDuringFlight = false,
                                    .keepsPlayedCards = true,
                                    .sortEvent = AnalyticsEventNames::SORT_BUTTON_CLICKED_IN_HAZARI,
                                    .undoEvent = AnalyticsEventNames::UNDO_BUTTON_CLICKED_IN_HAZARI,
                                    .reportsAutoDeal = true,
                                    .crumbs = {.dealStart = "Player Card Animation Start",
                                               .pauseStart = "Card Animation => Card Goes Up Start",
                                               .riseEnd = "Card Animation => Card Goes Up End",
                                               .singleStart = "Card Animation => Single Card Given Start",
                                               .singleEnd = "Card Animation => Single Card Given End",
                                               .spreadStart = "Card Animation : Single Card Goes It Place Start",
                                               .spreadEnd = "Card Animation : Single Card Goes It Place End",
                                               .flipStart = "Card Animation : Card Fliping Start",
                                               .flipEnd = "Card Animation : Card Flipping End",
                                               .dealEnd = "Player Card Animation End",
                                               .sort = "Sort button clicked",
                                               .play = "Play Button clicked",
                                               .playCards = "Play cards start",
                                               .playerFlight = "Player play cards end",
                                               .aiFlight = "Ai play cards end",
                                               .takeAway = "Winning player card animation end"}};

// The pool is centred already, and since SetView holds this game to the split view, no sideways
// offset is needed. Going down moves it 30 units, or 42 on the canvas at zoom 1.4. The remaining
// cards start to close up while a group is in flight and are laid out again when it lands. The
// undo positions differ by 150 in x as well as in height. The two reveal texts end in "Player-"
// because LeaveCrumb appends the seat number to them.
constexpr ClassicStyle kNineCardStyle{.game = kNineCard,
                                      .seatCount = 3,
                                      .handZoom = 1.4f,
                                      .defaultCardScale = 0.65f,
                                      .poolUp = {0, -185},
                                      .poolDown = {0, -215},
                                      .stackX = 0,
                                      .shakesDealtCards = true,
                                      .hintSpreads = 2,
                                      .hasGroupButton = false,
                                      .sortX = -92,
                                      .playX = 82,
                                      .undoX = -241,
                                      .panelUp = {0, 8},
                                      .undoShown = {-446, -303},
                                      .undoHidden = {-296, -588},
                                      .aiPlayedScale = 0.6f,
                                      .closesUpDuringFlight = true,
                                      .keepsPlayedCards = false,
                                      .sortEvent = AnalyticsEventNames::SORT_BUTTON_CLICKED_IN_NINECARD,
                                      .undoEvent = AnalyticsEventNames::UNDO_BUTTON_CLICKED_IN_NINECARD,
                                      .reportsAutoDeal = false,
                                      .crumbs = {.revealStart = "RevealCards Start : Player-",
                                                 .revealEnd = "RevealCards End : Player-",
                                                 .dealStart = "Player Card Distribution Anim Start",
                                                 .riseStart = "Card Animation => Card Goes Up Start",
                                                 .riseEnd = "Card Animation => Card Goes Up End",
                                                 .dealEnd = "Player Card distribution Anim End",
                                                 .saveStart = "Saving recent card position Start",
                                                 .saveEnd = "Saving recent card position End",
                                                 .sortUndoStart = "GoBackToPreviousSavePosition : Start",
                                                 .sortUndoEnd = "GoBackToPreviousSavePosition : End",
                                                 .dragUndoStart = "GoBackToPreviousSavePositionAfterDrag : Start",
                                                 .dragUndoEnd = "GoBackToPreviousSavePositionAfterDrag : End"}};

}  // namespace

// Compares addresses, not contents: a copy of kHazari would get the Nine Card style, as would any
// further game. The result refers to a constant that lives as long as the program, so components
// may keep the reference.
const ClassicStyle& ClassicStyleOf(const LeadGame& game) { return &game == &kHazari ? kHazariStyle : kNineCardStyle; }

void LeaveCrumb(const StageObject& user, std::string_view crumb, std::optional<int> seat) {
  // The test on the seat asks whether one was given, not whether it is zero, so seat 0 still
  // yields "RevealCards Start : Player-0".
  if (!crumb.empty()) user.Use<Telemetry>().Breadcrumb(std::string(crumb) + (seat ? std::to_string(*seat) : ""));
}

}  // namespace orlimar::leads
