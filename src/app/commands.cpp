/*
 * Turns one line of text into a call on the driver and its outcome into one line of JSON. Answer
 * takes the first word, looks it up in the table of commands and passes the rest of the line to
 * the function found there. That function reads its arguments from left to right, acts on the
 * driver and may add fields to the answer. Arguments that do not fit, and commands that cannot be
 * carried out, throw; RunCommand turns the exception into an answer with the error's text.
 */
#include "app/commands.hpp"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "app/room_controls.hpp"
#include "base/text.hpp"

namespace orlimar {
namespace {

using Json = nlohmann::ordered_json;

// Keeps later arithmetic in range: even 1e7 seconds make only 5e8 frames of 0.02 s.
constexpr double kLargestNumber = 1e7;

// The rest of a command's line, read from the left. Whatever does not fit throws the command's usage.
class Arguments {
 public:
  // Both are views, so the line and the usage text must outlive this object.
  Arguments(std::string_view rest, std::string_view usage) : rest(rest), usage(usage) {}

  // Gives an empty word at the end of the line, which End and IsPoint rely on. From " 12 40" it
  // takes "12" and leaves " 40". When only blanks are left, the search finds nothing and the cap
  // at the size removes them all.
  std::string_view Word() {
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    rest.remove_prefix(word.size());
    return word;
  }

  double Number() { return Require(TryNumber()); }
  double Seconds() { return NotNegative(Number()); }
  int Amount() { return NotNegative(Require(ParseInt(Word()))); }
  Vec2 Point() {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and "10 20" could come out swapped.
    const double x = Number();
    return Vec2(x, Number());
  }
  // Tries the words on a copy, so the caller can still read them as a point or as text. "3 4" is a
  // point; "3 4 5" and "3 coins" are not.
  bool IsPoint() const {
    Arguments ahead = *this;
    return ahead.TryNumber() && ahead.TryNumber() && ahead.Word().empty();
  }

  // The word has to equal one of the keys exactly, and a missing word is refused like a wrong one.
  template <typename T>
  T Choice(const std::map<std::string_view, T>& choices) {
    const auto found = choices.find(Word());
    if (found == choices.end()) Refuse();
    return found->second;
  }

  // Takes all that is left, inner spaces included, so it has to be the last argument read.
  std::string Text() {
    if (Trim(rest).empty()) Refuse();
    return std::string(Trim(std::exchange(rest, {})));
  }
  // With its spaces, but for the one after the command.
  std::string Verbatim() {
    // The rest still begins with the blank that ended the command's name, so a single character
    // means there is no text. "type  a", with two spaces, types " a".
    if (rest.size() < 2) Refuse();
    return std::string(std::exchange(rest, {}).substr(1));
  }

  void End() {
    if (!Word().empty()) Refuse();
  }
  // Passes on the last argument, once it is certain that nothing follows it.
  template <typename T>
  T Last(T value) {
    // The value was read before this body began, so what is checked here is what comes after it.
    End();
    return value;
  }

  std::string_view Rest() const { return rest; }

 private:
  std::optional<double> TryNumber() {
    const std::string_view word = Word();
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be a number, so "12px" fails. The comparison also refuses "inf", and
    // "nan" too, since it compares false with everything.
    const bool good = error == std::errc() && end == word.data() + word.size() && std::abs(value) <= kLargestNumber;
    return good ? std::optional(value) : std::nullopt;
  }
  template <typename T>
  T Require(std::optional<T> value) const {
    if (!value) Refuse();
    return *value;
  }
  template <typename T>
  T NotNegative(T value) const {
    if (value < 0) Refuse();
    return value;
  }
  [[noreturn]] void Refuse() const { throw DriveError("usage: " + std::string(usage)); }

  std::string_view rest;
  std::string_view usage;
};

double Rounded(double value) { return std::round(value * 100) / 100 + 0.0; }

Json Describe(const Sight& sight) {
  const Vec2 centre = sight.bounds.Centre();
  const Vec2 size = sight.bounds.Size();
  Json node{{"name", sight.name},     {"text", sight.text},   {"x", Rounded(centre.x)},
            {"y", Rounded(centre.y)}, {"w", Rounded(size.x)}, {"h", Rounded(size.y)}};
  // The field is left out when the node takes no tap, so its presence tells a script what can be
  // tapped.
  if (sight.tap) node["tap"] = {std::lround(sight.tap->x), std::lround(sight.tap->y)};
  return node;
}

void Look(Driver& driver, Arguments& arguments, Json& answer) {
  arguments.End();
  answer["scene"] = driver.Scene();
  answer["time"] = Rounded(driver.Time());
  answer["coins"] = driver.Coins();
  answer["xp"] = driver.Xp();
  answer["faults"] = driver.FaultCount();
  answer["quit"] = driver.HasQuit();
  answer["nodes"] = Json::array();
  for (const Sight& sight : driver.Look()) answer["nodes"].push_back(Describe(sight));
}

void Texts(Driver& driver, Arguments& arguments, Json& answer) {
  arguments.End();
  answer["texts"] = driver.Texts();
}

void Wait(Driver& driver, Arguments& arguments, Json&) { driver.Wait(arguments.Last(arguments.Seconds())); }

void WaitFor(Driver& driver, Arguments& arguments, Json&) {
  // The number has to be taken first, since Text leaves nothing behind it.
  const double seconds = arguments.Seconds();
  driver.Until(seconds, arguments.Text());
}

void Tap(Driver& driver, Arguments& arguments, Json&) {
  // Two numbers alone are read as a point, so a text such as "3 4" cannot be tapped this way;
  // tapwhen, which takes no point, can look for it.
  arguments.IsPoint() ? driver.Tap(arguments.Point()) : driver.Tap(arguments.Text());
}

void TapWhen(Driver& driver, Arguments& arguments, Json&) {
  const double seconds = arguments.Seconds();
  driver.TapWhenReady(seconds, arguments.Text());
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
  // A full statement, so the start is read before the end.
  const Vec2 from = arguments.Point();
  driver.Drag(from, arguments.Last(arguments.Point()));
}

void Wheel(Driver& driver, Arguments& arguments, Json&) {
  const Vec2 point = arguments.Point();
  driver.Wheel(point, static_cast<float>(arguments.Last(arguments.Number())));
}

void PressKey(Driver& driver, Arguments& arguments, Json&) {
  driver.PressKey(arguments.Last(
      arguments.Choice<Key>({{"escape", Key::kEscape}, {"enter", Key::kEnter}, {"backspace", Key::kBackspace}})));
}

void Online(Driver& driver, Arguments& arguments, Json&) {
  driver.SetOnline(arguments.Last(arguments.Choice<bool>({{"on", true}, {"off", false}})));
}

void Room(Driver& driver, Arguments& arguments, Json&) {
  const auto game = arguments.Choice<GameType>({{"hazari", GameType::HAZARI}, {"nine_card", GameType::NINE_CARD}});
  controls::EnterRoom(driver, game, arguments.Text());
}

void Table(Driver& driver, Arguments& arguments, Json&) {
  arguments.End();
  controls::OpenRoomTable(driver);
}

void Type(Driver& driver, Arguments& arguments, Json&) { driver.Type(arguments.Verbatim()); }
void Shot(Driver& driver, Arguments& arguments, Json&) { driver.Shot(arguments.Text()); }
void Open(Driver& driver, Arguments& arguments, Json&) { driver.Open(arguments.Text()); }
void Coins(Driver& driver, Arguments& arguments, Json&) { driver.SetCoins(arguments.Last(arguments.Amount())); }
void Xp(Driver& driver, Arguments& arguments, Json&) { driver.SetXp(arguments.Last(arguments.Amount())); }
void Pause(Driver& driver, Arguments& arguments, Json&) { driver.Pause(arguments.Last(arguments.Seconds())); }

// The usage serves twice: its first word is what Answer looks for, and the whole of it is the
// error message when the arguments do not fit.
struct Command {
  std::string_view usage;  // starts with the command's name
  void (*run)(Driver&, Arguments&, Json& answer);
};

constexpr Command kCommands[] = {
    {"wait SECONDS", Wait},
    {"until SECONDS TEXT", WaitFor},
    {"look", Look},
    {"texts", Texts},
    {"tap TEXT, or tap X Y", Tap},
    {"tapwhen SECONDS TEXT", TapWhen},
    {"drag X1 Y1 X2 Y2", Drag},
    {"wheel X Y NOTCHES", Wheel},
    {"key escape|enter|backspace", PressKey},
    {"type TEXT", Type},
    {"shot FILE", Shot},
    {"open SCENE", Open},
    {"room hazari|nine_card NAME", Room},
    {"table", Table},
    {"coins N", Coins},
    {"xp N", Xp},
    {"online on|off", Online},
    {"pause SECONDS", Pause},
};

Json Answer(Driver& driver, std::string_view line) {
  Arguments words(line, {});
  const std::string_view name = words.Word();
  for (const Command& command : kCommands) {
    // Compares whole words, so "tap" does not find "tapwhen". An empty line gives an empty name,
    // which matches nothing and ends in the error below.
    if (Arguments(command.usage, {}).Word() != name) continue;
    Arguments arguments(words.Rest(), command.usage);
    // Set before the command runs; if the command throws, this answer is dropped with whatever
    // fields it had so far.
    Json answer{{"ok", true}};
    command.run(driver, arguments, answer);
    return answer;
  }
  throw DriveError("unknown command \"" + std::string(name) + "\"");
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  Json answer;
  try {
    answer = Answer(driver, line);
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Without an indent the JSON stays on one line. Bytes that are not valid UTF-8 are replaced,
  // since dump would otherwise throw here, outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace orlimar
