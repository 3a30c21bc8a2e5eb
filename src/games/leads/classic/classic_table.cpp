/*
 * Describes the two classic tables and builds what they have in common: backdrop, seats, cards and
 * lead display. A seat is a number in playing order, while a place is a spot on the screen, and a
 * description's places list maps one to the other. BuildClassicTable settles the current game
 * profile first, then adds the parts and returns handles and references to them.
 */
#include "games/leads/classic/classic_table.hpp"

#include "account/profile/faces.hpp"
#include "account/session.hpp"
#include "games/leads/hand/lead_seats.hpp"
#include "kit/seats/profile_loader.hpp"
#include "kit/table/table_theme.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr TableType defaultTableType = TableType::OFFLINE;
constexpr int kTopPlace = 2;
// The score plate hangs under the name here, where the top group's cards would touch it.
constexpr Vec2 kTopSeatLift{0, 10};

// Fills the player's own seat from the session; the other seats are left as they are here.
void ShowOwnProfile(SeatView& seat) {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  seat.nameText.SetText(session.PlayerName());
  ShowFrame(seat.frame, session.FrameIndex());
  ShowAvatar(seat.picture, session.PlayerAvatarIndex(), session.PlayerAvatarURL());
}

std::vector<Handle<SeatView>> AddSeats(Node& root, const ClassicDescription& description) {
  std::vector<UIProfileSlot> slots;
  for (const int place : description.places) {
    const Vec2 where = kFourSeats.at(place) + (place == kTopPlace ? kTopSeatLift : Vec2{});
    // Slots are named by seat, not place. At the Nine Card table the places are 0, 1 and 3, so
    // seat_2 stands at place 3.
    slots.push_back({.slotPosition = AddGroup(root, "seat_" + std::to_string(slots.size()), At(where)),
                     .ShowScore = description.IsHazari()});
  }
  const auto& profiles = root.AddComponent<ProfileLoader>(std::move(slots));
  std::vector<Handle<SeatView>> seats;
  for (int seat = 0; seat < description.SeatCount(); ++seat) {
    // Done for each seat, though the score itself is shown at the Hazari table alone.
    LocalDigits(profiles.GetAvatarUI(seat).ScoreText);
    seats.emplace_back(profiles.GetAvatarUI(seat).seat);
  }
  ShowOwnProfile(*seats[kOwnSeat]);
  AddBubbles(root, description.places);
  return seats;
}

}  // namespace

const ClassicDescription kClassicHazari{.rules = kHazari,
                                        .title = "Hazari",
                                        .prefix = "hazari_classic",
                                        .gameType = GameType::HAZARI,
                                        .places = {0, 1, 2, 3},
                                        .presence = StatusType::GAME_PLAY_HAZARI_OFFLINE,
                                        .activity = activity::kHazariOffline};

const ClassicDescription kClassicNineCard{.rules = kNineCard,
                                          .title = "Nine Card",
                                          .prefix = "ninecard_classic",
                                          .gameType = GameType::NINE_CARD,
                                          .places = {0, 1, 3},
                                          .presence = StatusType::GAME_PLAY_NINE_CARD_OFFLINE,
                                          .activity = activity::kNineCardOffline};

ClassicTable BuildClassicTable(Node& root, const ClassicDescription& description) {
  GameProfileSystem& profiles = *GameProfileSystem::Instance();
  // A profile chosen earlier is kept, as its costs are the ones this table charges by; the default
  // is for a scene opened without one.
  if (!profiles.GetCurrentGameProfile()) profiles.SetCurrentProfile(description.gameType, defaultTableType);
  AddThemedBackdrop(root, description.title);
  // The initialisers run in the order written, so seats, cards and display are added to the root
  // in that order, after the backdrop.
  return {.description = description,
          .seats = AddSeats(root, description),
          .cards = AddClassicCards(root, description.rules),
          .display = AddLeadDisplay(root)};
}

const GameProfile& CurrentProfile() { return *GameProfileSystem::Instance()->GetCurrentGameProfile(); }

}  // namespace orlimar::leads
