/*
 * Pins the text form that Encode and Decode agree on, and what they refuse. Play and Pass are
 * sample messages: each names itself through kType, and Play lists its members in Fields. A
 * message held in a variant is written with its type name beside its body, and that name picks the
 * alternative on reading.
 */
#include "protocol/codec.hpp"

#include <gtest/gtest.h>

namespace orlimar::wire {
namespace {

enum class Suit { kClubs, kHearts };

struct Play {
  static constexpr std::string_view kType = "Play";
  int seat = 0;
  Suit suit = Suit::kClubs;
  std::vector<std::string> cards;
  std::optional<double> wait;
  std::map<std::string, std::variant<int, std::string, bool>> extra;

  void Fields(auto& field) {
    field("seat", seat), field("suit", suit), field("cards", cards), field("wait", wait), field("extra", extra);
  }
  bool operator==(const Play&) const = default;
};

struct Pass {
  static constexpr std::string_view kType = "Pass";
};

using Move = std::variant<Pass, Play>;

TEST(Codec, WritesFieldsInOrderAndReadsThemBack) {
  // The unset `wait` leaves no trace in the text, while the newline becomes a numeric escape and
  // letters outside ASCII stay as they are.
  const Play play{2, Suit::kHearts, {"A\"\\\n", "তাস"}, {}, {{"a", 1}, {"b", "1"}, {"c", true}}};
  const std::string text = Encode(Move(play));
  EXPECT_EQ(text, R"({"type":"Play","body":{"seat":2,"suit":1,"cards":["A\"\\\u000a","তাস"],)"
                  R"("extra":{"a":1,"b":"1","c":true}}})");
  EXPECT_EQ(std::get<Play>(Decode<Move>(text).value()), play);
  EXPECT_EQ(Decode<Move>(Encode(Move(Pass()))).value().index(), 0u);
  EXPECT_EQ(Print(Parse(R"({"2": [1.5, null], "0": {}})").value()), R"({"2":[1.5,null],"0":{}})");
  EXPECT_EQ(Encode(std::string("a\xff")), R"("a?")");
}

TEST(Codec, RefusesWhatIsNotTheMessage) {
  // An unset optional and an unknown field are no reason to refuse.
  ASSERT_TRUE(Decode<Play>(R"({"seat":1,"suit":0,"cards":[],"extra":{},"newer":1})"));
  // Among these, 2147483648 is one more than a 32-bit int holds, and the fourth text has no
  // `seat`.
  for (const char* text :
       {"", "[]", "{", R"({"suit":0,"cards":[],"extra":{}})", R"({"seat":"1","suit":0,"cards":[],"extra":{}})",
        R"({"seat":1.5,"suit":0,"cards":[],"extra":{}})", R"({"seat":2147483648,"suit":0,"cards":[],"extra":{}})",
        R"({"seat":1,"suit":0,"cards":[7],"extra":{}})"}) {
    EXPECT_FALSE(Decode<Play>(text)) << text;
  }
  EXPECT_FALSE(Decode<Move>(R"({"type":"Cheat","body":{}})"));
}

TEST(Codec, BoundsDepthAndSize) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(Parse(nested(kMaxDepth)));
  EXPECT_FALSE(Parse(nested(kMaxDepth + 1)));
  EXPECT_FALSE(Parse(nested(100'000)));
  // The two quotes push this text past the size limit.
  EXPECT_FALSE(Parse('"' + std::string(kMaxTextBytes, 'a') + '"'));
}

}  // namespace
}  // namespace orlimar::wire
