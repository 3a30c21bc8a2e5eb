/*
 * Checks the hashes against fixed vectors, the comparison of secrets against near misses, and
 * Base64 both ways, with malformed text refused.
 */
#include "base/crypto.hpp"

#include <gmock/gmock.h>

namespace orlimar {
namespace {

TEST(Crypto, HashesMatchTheirStandardsVectors) {
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, APrefixOfASecretIsNotTheSecret) {
  EXPECT_TRUE(SecretsEqual("token", "token"));
  for (const char* guess : {"", "toke", "tokeN", "tokens"}) EXPECT_FALSE(SecretsEqual(guess, "token")) << guess;
}

TEST(Crypto, Base64KeepsEveryByteAndRefusesWhatIsMalformed) {
  // The last case holds zero bytes, so its length is given: without the 4, the string would end
  // before the first zero.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xff\xfe\0\0", 4), "//4AAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Covers missing, excess and early padding, a foreign character and leading blanks.
  for (const char* text : {"Zg", "Z===", "====", "Zm9*", "Zg==Zm9v", "    Zm9v"})
    EXPECT_FALSE(FromBase64(text)) << text;
}

}  // namespace
}  // namespace orlimar
