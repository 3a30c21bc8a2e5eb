/*
 * Plays the app through its driver by weighted random moves and throws a DriveError when a fault
 * is recorded or the lobby can't be reached. A caller alternates ReturnToLobby, Enter and Play;
 * the first two set whether the monkey is staying, which decides how readily it leaves, goes
 * offline or pauses. Moves pick their targets from Tappable, which applies those limits. Draws
 * come from one seeded generator, so their order is part of what makes a run repeatable.
 */
#include "monkey/monkey.hpp"

#include <fmt/format.h>

#include "account/coins/coin_system.hpp"
#include "account/session.hpp"
#include "app/controls.hpp"
#include "app/room_controls.hpp"
#include "services/scenes/scene_names.hpp"

namespace orlimar {
namespace {

constexpr double kLongestWayOut = 600;
constexpr float kQuitChance = 0.02f;
constexpr int kComfortableCoins = 20000;

constexpr std::string_view kDoors[] = {"door_poker", "door_rummy"};
// Order is priority here: SeekWayOut taps the first of these names that is on screen. While
// staying, Tappable hides the same names.
constexpr std::string_view kWaysOut[] = {"yes",         "exit_yes", "home", "lobby", "quit", "game_over_menu",
                                         "refill_home", "skip",     "back"};
constexpr std::string_view kClosers[] = {"no",   "close", "close_advert", "login_later", "sign_in_cancel",
                                         "okay", "back"};
// Among these are a number too large for 64 bits, text outside ASCII, control characters, quotes
// and format marks, bytes that are not valid UTF-8, and a word too long for most fields.
constexpr std::string_view kTexts[] = {"Mita",
                                       "long enough 1",
                                       "A1B2C3",
                                       "0",
                                       "-1",
                                       "99999999999999999999",
                                       " ",
                                       "রহিম",
                                       "🂡🙂",
                                       "{}%s<b>\"'\\",
                                       "a\nb\t",
                                       "\xff\xc3",
                                       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

std::vector<std::string> PlayableScenes() {
  using namespace scene;
  return {kLobby,          kMatchMaking,     kHazariOffline, kHazariOnline, kHazariClassic, kNineCardOffline,
          kNineCardOnline, kNineCardClassic, kTeenPatti,     kPoker,        kRummy,         kAndarBahar};
}

Monkey::Monkey(Driver& driver, std::uint64_t seed, std::ostream* trace) : driver(driver), random(seed), trace(trace) {
  // A frame's time goes to the scene that is current when the frame ends. The callers add these
  // sums up to learn how long they have played.
  driver.app.stage.frameEnded.Connect(*this, [this] { secondsByScene[this->driver.Scene()] += Driver::kFrameSeconds; });
}

void Monkey::Play(double seconds) {
  // The weights add up to 200, and each move is repeated that many times in the list, so a plain
  // pick gives TapSomething 80 in 200 and GoToBackground 1 in 200.
  static constexpr std::pair<int, void (Monkey::*)()> kWeightedMoves[] = {
      {80, &Monkey::TapSomething},  {12, &Monkey::TapTwice},       {8, &Monkey::TapAnywhere},
      {14, &Monkey::DragSomething}, {2, &Monkey::TurnWheel},       {5, &Monkey::PressEscape},
      {6, &Monkey::TypeSomething},  {4, &Monkey::PressEditingKey}, {2, &Monkey::SwitchNetwork},
      {1, &Monkey::GoToBackground}, {50, &Monkey::Hesitate},       {16, &Monkey::Watch}};
  std::vector<void (Monkey::*)()> moves;
  for (const auto& [weight, move] : kWeightedMoves) moves.insert(moves.end(), weight, move);

  // The stage's time stands still in the background.
  const Stage& stage = driver.app.stage;
  // The end is checked between moves, so the last move may run past it. Zero seconds means no move
  // at all.
  for (const double end = stage.Time() + seconds; stage.Time() < end && !driver.HasQuit();) {
    (this->*random.Pick(moves))();
    // Checking after each move ties a fault to the move that has just been noted.
    RequireNoFault();
  }
}

void Monkey::Enter(const std::string& name) {
  if (driver.HasQuit()) return;
  Note("enter " + name);
  // Drawn before the return for the lobby below, so a stay there follows the same rules as one at
  // a table.
  staying = random.Chance(0.7f);
  ChangeFortune();
  if (name == scene::kLobby) return;

  const GameType game = name.starts_with("nine") || (name == scene::kMatchMaking && random.Chance(0.5f))
                            ? GameType::NINE_CARD
                            : GameType::HAZARI;
  const bool mayPractise = name == scene::kHazariOffline || name == scene::kNineCardOffline;
  // Practice tables are possible in the two offline scenes alone, and there half the time; every
  // other scene gets the GOA type.
  GameProfileSystem::Instance()->SetCurrentProfile(
      game, mayPractise && random.Chance(0.5f) ? TableType::OFFLINE : TableType::GOA);
  if (name == scene::kMatchMaking) {
    PlayfabConstants& session = *PlayfabConstants::Instance();
    session.IsRandomMatchMaking = random.Chance(0.7f);
    session.IsPrivateTable = false;
  }
  if (name == scene::kHazariOnline || name == scene::kNineCardOnline) {
    // An earlier SwitchNetwork may have left the network off, and these tables are entered through
    // a room.
    SetOnline(true);
    controls::EnterRoom(driver, game, fmt::format("monkey {}", random.Bits()));
    controls::OpenRoomTable(driver);
  } else {
    driver.Open(name);
  }
  RequireNoFault();
}

void Monkey::ReturnToLobby() {
  Note("return to the lobby");
  // This must come before the search: while staying, PressEscape does nothing and Tappable hides
  // the ways out.
  staying = false;
  // The scene's name alone is not enough, since a change may still be under way or the doors may
  // not be tappable yet.
  const auto arrived = [this] {
    return driver.Scene() == scene::kLobby && !controls::IsChangingScene(driver.app) &&
           std::ranges::any_of(kDoors, [this](std::string_view door) { return driver.CanTap(door); });
  };
  // A quit also ends the search, so callers can't take a return from here as proof of being in the
  // lobby.
  for (const double end = driver.Time() + kLongestWayOut; !driver.HasQuit() && !arrived();) {
    if (driver.Time() > end) {
      std::vector<std::string> names;
      for (const Sight& sight : Tappable()) names.push_back(sight.name);
      throw DriveError(fmt::format("no way to the lobby from {}; tappable: {}; texts: {}", driver.Scene(),
                                   fmt::join(names, ", "), fmt::join(driver.Texts(), " | ")));
    }
    SeekWayOut();
    driver.Wait(random.Between(0, 1));
    RequireNoFault();
  }
}

// The likely buttons come first, but chance has a say, so that no panel keeps it going round in circles.
void Monkey::SeekWayOut() {
  const bool inLobby = driver.Scene() == scene::kLobby;
  const std::vector<Sight> sights = Tappable();
  if (random.Chance(0.8f)) {
    // The outer loop goes over the names, not the sights: outside the lobby, with both "back" and
    // "home" on screen, "home" is tapped because it is listed earlier.
    for (const std::string_view name : inLobby ? std::span<const std::string_view>(kClosers) : kWaysOut) {
      if (const auto found = std::ranges::find(sights, name, &Sight::name); found != sights.end()) return TapOn(*found);
    }
  }
  random.Chance(inLobby ? 0.1f : 0.5f) ? PressEscape() : TapSomething();
}

// Of two, the one tapped less often: else a hand of cards would crowd out the buttons.
void Monkey::TapSomething() {
  const std::vector<Sight> sights = Tappable();
  if (sights.empty()) return Hesitate();
  // The count is kept under the part of the name before a colon, so "card:3" and "card:9" would
  // share one. A name without a colon is used whole, and one not tapped yet counts as 0.
  const auto tapsOn = [this](const Sight& sight) { return tapsByName[sight.name.substr(0, sight.name.find(':'))]; };
  const Sight& first = random.Pick(sights);
  const Sight& second = random.Pick(sights);
  TapOn(tapsOn(first) <= tapsOn(second) ? first : second);
}

// The second tap comes in the same frame or soon after, on the same thing or with another finger.
void Monkey::TapTwice() {
  const std::vector<Sight> sights = Tappable();
  if (sights.empty()) return Hesitate();
  const Sight& first = random.Pick(sights);
  const Sight& second = random.Chance(0.7f) ? first : random.Pick(sights);
  const int framesBetween = random.Chance(0.3f) ? 0 : random.Range(1, 10);
  Note(fmt::format("tap {}, and after {} frames {}", first.name, framesBetween, second.name));
  // The first tap goes straight to the input without running a frame, so that a wait of 0 frames
  // can put both taps in one.
  driver.app.stage.input.PointerDown(*first.tap);
  driver.app.stage.input.PointerUp(*first.tap);
  driver.Wait(framesBetween * Driver::kFrameSeconds);
  // The wait may have let the first tap quit the app. The second point was found before the wait,
  // so by now something else may lie under it.
  if (!driver.HasQuit()) driver.Tap(*second.tap);
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap {} {}", point.x, point.y));
  driver.Tap(point);
}

// Some drags are never dropped: the next move finds the thing still held.
void Monkey::DragSomething() {
  const std::vector<Sight> sights = Tappable();
  const auto place = [&] { return sights.empty() || random.Chance(0.25f) ? AnyPoint() : *random.Pick(sights).tap; };
  // Two statements fix which point is drawn first. As arguments of one call they could be
  // evaluated in either order, and a seed would no longer give the same drag everywhere.
  const Vec2 from = place();
  const Vec2 to = place();
  const bool drops = random.Chance(0.8f);
  Note(fmt::format("{} {} {} {} {}", drops ? "drag" : "hold", from.x, from.y, to.x, to.y));
  if (drops) return driver.Drag(from, to);
  driver.app.stage.input.PointerDown(from);
  driver.app.stage.input.PointerMove(to);
  driver.RunFrame();
}

void Monkey::TurnWheel() {
  Note("wheel");
  const Vec2 point = AnyPoint();
  driver.Wheel(point, random.Between(-5, 5));
}

void Monkey::PressEscape() {
  // No time passes in this case, and Play simply picks another move.
  if (staying) return;
  Note("key escape");
  driver.PressKey(Key::kEscape);
}

void Monkey::TypeSomething() {
  const std::string text(random.Pick(kTexts));
  Note("type " + text);
  driver.Type(text);
}

void Monkey::PressEditingKey() {
  const bool enter = random.Chance(0.5f);
  Note(enter ? "key enter" : "key backspace");
  driver.PressKey(enter ? Key::kEnter : Key::kBackspace);
}

// When offline it always comes back. When online it drops out 1 time in 10 while staying and half
// the time otherwise.
void Monkey::SwitchNetwork() { SetOnline(!online || random.Chance(staying ? 0.9f : 0.5f)); }

void Monkey::GoToBackground() {
  // The limit is drawn first, then the length: up to 200 seconds in 3% of pauses while staying and
  // in 30% otherwise, else up to 3.
  const float seconds = random.Between(0, random.Chance(staying ? 0.03f : 0.3f) ? 200 : 3);
  Note(fmt::format("pause {}", seconds));
  driver.Pause(seconds);
}

// At least one frame passes, so time moves on even when this stands in for a tap with nothing to
// tap.
void Monkey::Hesitate() { driver.Wait(random.Between(Driver::kFrameSeconds, 0.6f)); }

void Monkey::Watch() { driver.Wait(random.Between(1, 5)); }

void Monkey::TapOn(const Sight& sight) {
  Note("tap " + sight.name);
  ++tapsByName[sight.name.substr(0, sight.name.find(':'))];
  driver.Tap(*sight.tap);
}

void Monkey::SetOnline(bool value) {
  if (std::exchange(online, value) == value) return;
  Note(online ? "online on" : "online off");
  driver.SetOnline(online);
}

// Mostly it can afford every table; now and then it is about to run out.
void Monkey::ChangeFortune() {
  CoinSystem& wallet = *CoinSystem::Instance();
  if (random.Chance(0.15f)) {
    // Leaves 0 to 600 coins: with 5000 and a draw of 450 it takes 4550. A wallet already below the
    // draw would give a negative amount, so it is left as it is.
    wallet.DeductCoins(std::max(0, wallet.GetBalance() - random.Range(0, 600)));
  } else if (wallet.GetBalance() < kComfortableCoins) {
    wallet.AddCoins(kComfortableCoins, false);
  }
}

std::vector<Sight> Monkey::Tappable() {
  std::vector<Sight> sights = driver.Look();
  // The callers dereference the tap point without a check and rely on this.
  std::erase_if(sights, [](const Sight& sight) { return !sight.tap; });
  // In the lobby this one quits the app.
  if (driver.Scene() == scene::kLobby && !random.Chance(kQuitChance)) {
    // The 2% chance is drawn anew at each call in the lobby, not once per visit.
    std::erase_if(sights, [](const Sight& sight) { return sight.name == "yes"; });
  }
  const auto leaves = [](const Sight& sight) { return IsAmong(kWaysOut, sight.name); };
  // If nothing but ways out is left they stay in the list, so a panel that offers only an exit
  // can't trap a staying monkey.
  if (staying && !std::ranges::all_of(sights, leaves)) std::erase_if(sights, leaves);
  return sights;
}

Vec2 Monkey::AnyPoint() {
  // View coordinates have their origin in the middle: a view 1280 wide gives x from -640 to 640.
  // Rounding keeps the point in the trace short and exact.
  const Vec2 half = driver.app.stage.ViewSize() / 2.f;
  return {std::round(random.Between(-half.x, half.x)), std::round(random.Between(-half.y, half.y))};
}

void Monkey::Note(std::string_view move) {
  if (trace)
    *trace << fmt::format("{:.2f} {} [{}]: {}", driver.Time(), driver.Scene(), driver.Coins(), move) << '\n'
           << std::flush;
}

void Monkey::RequireNoFault() {
  if (driver.FaultCount() == 0) return;
  throw DriveError(
      fmt::format("a fault at {:.2f} s in {}: {}", driver.Time(), driver.Scene(), driver.app.stage.faults.Last()));
}

}  // namespace orlimar
