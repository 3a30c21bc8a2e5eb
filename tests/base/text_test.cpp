/*
 * Checks UTF-8 validation, cuts and case changes by character, and the small parsers at the edges
 * of what they accept.
 */
#include "base/text.hpp"

#include <gmock/gmock.h>

namespace orlimar {
namespace {

TEST(Text, OnlyWellFormedUtf8IsValid) {
  // The last two are the character just below the surrogates and the highest one, each one step
  // away from a refused case below.
  for (const char* text : {"", "plain", "খেলা 🎁", "\xed\x9f\xbf", "\xf4\x8f\xbf\xbf"}) {
    EXPECT_TRUE(IsValidUtf8(text)) << text;
  }
  const std::pair<const char*, const char*> malformed[] = {
      {"\x80", "a lone continuation"},      {"a\xe0\xa6", "cut short"},
      {"\xe0\xa6z", "interrupted"},         {"\xc0\xaf", "an overlong slash"},
      {"\xed\xa0\x80", "a surrogate"},      {"\xf4\x90\x80\x80", "past the last character"},
      {"\xf8\x88\x80\x80\x80", "too long"}, {"\xff", "no lead byte"}};
  for (const auto& [text, fault] : malformed) EXPECT_FALSE(IsValidUtf8(text)) << fault;
}

TEST(Text, CutsAndCaseChangesLeaveCharactersWhole) {
  // The four characters take 1, 3, 4 and 1 bytes, so a cut by bytes could split one.
  constexpr std::string_view kMixed = "aখ🎁Z";
  EXPECT_EQ(CountCharacters(kMixed), 4u);
  EXPECT_EQ(FirstCharacters(kMixed, 2), "aখ");
  EXPECT_EQ(LastCharacters(kMixed, 2), "🎁Z");
  EXPECT_EQ(FirstCharacters(kMixed, 9), kMixed);
  EXPECT_EQ(LastCharacters(kMixed, 9), kMixed);
  EXPECT_EQ(LastCharacters(kMixed, 0), "");
  // The signs next to a and z in ASCII would change if the range of letters were one too wide.
  EXPECT_EQ(ToUpper("`az{ খ"), "`AZ{ খ");
  EXPECT_EQ(ToLower("@AZ[ খ"), "@az[ খ");
}

TEST(Text, TrimmingSplittingAndParsingHoldAtTheirEdges) {
  EXPECT_EQ(Trim(" \ta b\r\n"), "a b");
  EXPECT_EQ(Trim("  "), "");
  // Three commas give four parts, the empty ones included.
  EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  for (const char* text : {"", "-", " 1", "1,000", "12a", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

}  // namespace
}  // namespace orlimar
