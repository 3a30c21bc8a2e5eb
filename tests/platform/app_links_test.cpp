#include "platform/device/app_links.hpp"

#include <gmock/gmock.h>

#include "base/files.hpp"
#include "base/log.hpp"
#include "platform/device/folders.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(AppLinkParsing, TakesTheGamesInvitationLinksInEitherFormAndNothingElse) {
  const AppSettings settings;
  const std::string code(6, 'K');
  const struct {
    std::string text;
    std::string tableCode;
  } good[] = {
      {"https://orlimar.example/invite", ""},
      {"orlimar://orlimar.example/invite", ""},
      {"https://orlimar.example/?roomid=AB12CD", "AB12CD"},
      {"orlimar://orlimar.example/?roomid=ZZ9Z9Z", "ZZ9Z9Z"},
  };
  for (const auto& [text, tableCode] : good) {
    EXPECT_EQ(ParseAppLink(text, settings), (AppLink{.address = text, .tableCode = tableCode})) << text;
  }

  const std::string bad[] = {
      "",
      "orlimar",
      "https://orlimar.example/",
      "https://orlimar.example/invite/",
      "https://orlimar.example/invite?x=1",
      "https://orlimar.example/invite#top",
      "http://orlimar.example/invite",
      "HTTPS://orlimar.example/invite",
      "https://orlimar.example.evil/invite",
      "https://evil@orlimar.example/invite",
      "https://orlimar.example/invite\n",
      "https://orlimar.example/invite ",
      std::string("https://orlimar.example/invite\0", 31),
      "file:///etc/passwd",
      "orlimar:/orlimar.example/invite",
      "https://orlimar.example/?roomid=",
      "https://orlimar.example/?roomid=AB12C",
      "https://orlimar.example/?roomid=AB12CDE",
      "https://orlimar.example/?roomid=ab12cd",
      "https://orlimar.example/?roomid=AB10CD",
      "https://orlimar.example/?roomid=ABI2CD",
      "https://orlimar.example/?roomid=AB%31CD",
      "https://orlimar.example/?roomid=AB12CD&x=1",
      "https://orlimar.example?roomid=AB12CD",
      "https://orlimar.example/?roomid=" + std::string(kMaxAppLinkBytes, 'A'),
      "https://orlimar.example/invite" + std::string(kMaxAppLinkBytes, '/'),
  };
  for (const std::string& text : bad) EXPECT_EQ(ParseAppLink(text, settings), std::nullopt) << text;

  AppSettings moved;
  moved.invitationAddress = "https://cards.example/play/invite";
  moved.linkAddress = "https://cards.example/play";
  EXPECT_TRUE(ParseAppLink("orlimar://cards.example/play/invite", moved));
  EXPECT_TRUE(ParseAppLink("https://cards.example/play/?roomid=" + code, moved));
  EXPECT_FALSE(ParseAppLink("https://orlimar.example/invite", moved));
  moved.invitationAddress.clear();
  moved.linkAddress.clear();
  EXPECT_FALSE(ParseAppLink("orlimar://", moved));
  EXPECT_FALSE(ParseAppLink("/?roomid=" + code, moved));
}

class AppLinksTest : public testing::Test {
 protected:
  bool HandOver(std::string_view text) { return InstanceLock::HandOver(folders.data, folders.runtime, text); }

  TempFolder home;
  Folders folders = Folders::Under(home.Path());
  InstanceLock lock{folders.data, folders.runtime};
  AppSettings settings;
  AppLinks links{lock, settings};
  Tracked listener;
  std::vector<std::string> heard;
};

TEST_F(AppLinksTest, LinksWaitForTheirListenerThenComeAsTheyAreHandedOver) {
  SetLogFile(home / "log");
  links.Receive("https://orlimar.example/invite");
  links.Receive("orlimar://elsewhere.example/invite");
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(HandOver("orlimar://orlimar.example/?roomid=AAAAA" + std::to_string(i + 1)));
  links.Collect();
  links.OnLinkReceived(listener, [this](const AppLink& link) { heard.push_back(link.address); });
  // The oldest gave way to the newer ones, as no one listened.
  EXPECT_THAT(heard,
              ElementsAre("orlimar://orlimar.example/?roomid=AAAAA1", "orlimar://orlimar.example/?roomid=AAAAA2",
                          "orlimar://orlimar.example/?roomid=AAAAA3", "orlimar://orlimar.example/?roomid=AAAAA4"));

  heard.clear();
  ASSERT_TRUE(HandOver("https://orlimar.example/invite"));
  ASSERT_TRUE(HandOver("rm -rf /\x1b[2J"));
  EXPECT_THAT(heard, IsEmpty());
  links.Collect();
  EXPECT_THAT(heard, ElementsAre("https://orlimar.example/invite"));
  SetLogFile({});
  const std::string log = ReadFile(home / "log").value_or("");
  EXPECT_THAT(
      log, HasSubstr(R"(Ignored "orlimar://elsewhere.example/invite": it is not one of the game's invitation links)"));
  EXPECT_THAT(log, HasSubstr(R"(Ignored "rm?-rf?/?[2J")"));
  EXPECT_THAT(log, HasSubstr("Nobody has taken the link https://orlimar.example/invite yet"));
}

}  // namespace
}  // namespace orlimar
