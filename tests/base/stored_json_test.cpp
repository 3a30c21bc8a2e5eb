/*
 * Checks reading stored documents, as JSON text and as CBOR, and whether a stored number fits a
 * C++ type. Both readers give an empty result for damaged or too deeply nested input and for
 * anything after the document. Readable texts are also turned into CBOR and read back, which holds
 * both readers to the same result.
 */
#include "base/stored_json.hpp"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace orlimar {
namespace {

using Json = nlohmann::ordered_json;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string Cbor(const Json& document) {
  std::string bytes;
  Json::to_cbor(document, bytes);
  return bytes;
}

TEST(StoredJson, ReadsWholeDocumentsThatNestNoDeeperThanTheBound) {
  for (const auto& [text, readable] : std::vector<std::pair<std::string, bool>>{
           {R"({"a":[1,"b",{"c":null}]})", true},
           {Nested(kMaxStoredDepth), true},
           {Nested(kMaxStoredDepth + 1), false},
           {Nested(1'000'000), false},
           {R"({"a":1)", false},
           {"[1] [2]", false},
           {"", false},
       }) {
    // Just the first 40 characters go into a failure message, as one of the texts is two million
    // long.
    EXPECT_EQ(ReadStoredJson(text).has_value(), readable) << text.substr(0, 40);
    if (readable) EXPECT_EQ(ReadStoredCbor(Cbor(Json::parse(text))), Json::parse(text));
  }
}

TEST(StoredJson, RefusesCborThatIsDamagedOrNestsTooDeep) {
  EXPECT_FALSE(ReadStoredCbor(Cbor(Json::parse(Nested(kMaxStoredDepth + 1)))));
  // Each byte opens a list of one element, so that a megabyte of them once took a megabyte of stack frames.
  EXPECT_FALSE(ReadStoredCbor(std::string(1'000'000, '\x81')));
  // A text in chunks whose chunks are themselves in chunks, which the library would follow down.
  EXPECT_FALSE(ReadStoredCbor(std::string(1'000'000, '\x7f')));
  // The chunks a and b are joined into one text, so chunked texts as such are still read.
  EXPECT_EQ(ReadStoredCbor("\x7f\x61\x61\x61\x62\xff"), Json("ab"));
  EXPECT_EQ(ReadStoredCbor("\x9f\x01\xbf\x61\x6b\x80\xff\xff"), Json::parse(R"([1,{"k":[]}])"));
  const std::string whole = Cbor(Json{{"name", "Rumi"}, {"scores", {1, 2, 3}}});
  // One byte too few, then one too many: the document must end exactly where the input ends.
  EXPECT_FALSE(ReadStoredCbor(whole.substr(0, whole.size() - 1)));
  EXPECT_FALSE(ReadStoredCbor(whole + '\0'));
  EXPECT_FALSE(ReadStoredCbor("\xff"));
}

TEST(StoredJson, ANumberFitsWhereTheConversionKeepsItsWholePart) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // What counts is the number with its fraction cut off, so -2147483648.9 becomes -2147483648 and
  // fits, while 2147483648.0 is one past the largest int. A text is not judged as a number and
  // passes.
  for (const auto& [number, fitsInt] : std::vector<std::pair<Json, bool>>{{5, true},
                                                                          {-2147483648, true},
                                                                          {2147483647, true},
                                                                          {2147483648U, false},
                                                                          {-2147483649, false},
                                                                          {-2147483648.9, true},
                                                                          {2147483648.0, false},
                                                                          {1e20, false},
                                                                          {nan, false},
                                                                          {"text", true}}) {
    EXPECT_EQ(StoredNumberFits<int>(number), fitsInt) << number;
  }
  EXPECT_TRUE(StoredNumberFits<std::uint32_t>(4294967295U));
  EXPECT_FALSE(StoredNumberFits<std::uint32_t>(-1));
  EXPECT_FALSE(StoredNumberFits<std::uint32_t>(1e20));
  // Loss of precision does not matter for float, and infinity and nan exist there too; 1e300 and
  // -1e39 lie beyond its limit of about 3.4e38.
  for (const double number : {1e30, -1e30, infinity, nan}) EXPECT_TRUE(StoredNumberFits<float>(number)) << number;
  for (const double number : {1e300, -1e39}) EXPECT_FALSE(StoredNumberFits<float>(number)) << number;
}

}  // namespace
}  // namespace orlimar
