/*
 * Checks the texts in two languages, from the files that hold them to the labels that show them.
 * Most tests build labels on a scratch scene, switch the language through the selection script or
 * the Language component, and read the labels back. The language files themselves are read
 * directly, without an app. The last test follows the login panel, which the script may only show
 * once a scene has handed it one.
 */
#include "services/app_version.hpp"
#include "services/language/language_selection.hpp"
#include "services/services.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using Script = LanguageSelectionScript;
using LanguageTest = AppTest;

TEST(LanguageFiles, HoldEveryTextInTheirOwnScript) {
  for (const std::string name : {"_english", "_bangla"}) {
    LangKeys texts = ReadRecord<LangKeys>(ReadFile(AssetFolder() / "zarvoLang" / (name + ".json")).value()).value();
    for (const RecordField& field : texts.Fields()) {
      const std::string& text = *std::get<std::string*>(field.value);
      // These two bytes begin the UTF-8 form of the characters U+0980 to U+09BF, where the Bangla
      // letters lie. The comparison works both ways: an untranslated text in the Bangla file
      // fails, and so does a Bangla text in the English one.
      const bool hasBangla = text.find("\xe0\xa6") != text.npos;
      EXPECT_TRUE(!text.empty() && hasBangla == (name == "_bangla")) << name << " " << field.name;
    }
    // The spaces matter because such texts are joined directly to what stands beside them, as in
    // key.LEVEL + "7".
    EXPECT_TRUE(texts.LEVEL.ends_with(' '));
    EXPECT_TRUE(texts.FREECOINSINFBLOGIN.starts_with(' '));
  }
}

TEST_F(LanguageTest, CaptionsAndDigitsSwitchLiveAndTheChoiceIsRemembered) {
  // One label for each way of giving a text: by key, as a pair with a number put in, as digits
  // that follow the language, and as plain text. The plain "Rumi 7" must keep its digit in Bangla.
  const auto build = [](Node& root) {
    AddButton(root, "yes", At(0, 0), theme::kPrimary, &LangKeys::YES);
    AddLabel(root, "cost", At(0, 100), theme::kBody, Caption{"{} to enter", "ঢুকতে {}"}.With(500));
    LocalDigits(AddLabel(root, "coins", At(0, 200), theme::kBody, &LangKeys::NO)).SetText("20");
    AddLabel(root, "name", At(0, 300), theme::kBody, "Rumi 7");
  };
  StartScratch(build);
  const auto english = ElementsAre("Yes", "500 to enter", "20", "Rumi 7");
  const auto bangla = ElementsAre("হ্যাঁ", "ঢুকতে ৫০০", "২০", "Rumi 7");
  EXPECT_THAT(driver->Texts(), english);
  Script::Instance()->LeftLanguageSelectButton();
  EXPECT_THAT(driver->Texts(), bangla);
  // The Bangla digits must read back as 20; the -1 is what comes back when the text is no number.
  EXPECT_EQ(Extentions::GetNumber(dynamic_cast<Label&>(driver->Get("coins")), -1), 20);

  Restart();
  StartScratch(build);
  EXPECT_THAT(driver->Texts(), bangla);
  Script::Instance()->RightLanguageSelectButton();
  EXPECT_THAT(driver->Texts(), english);
}

TEST_F(LanguageTest, SizesScaleFromTheAuthoredOneAndAMissingFileGivesEnglish) {
  Node& root = StartScratch();
  auto& language = root.AddComponent<Language>(std::vector<LanguageFile>{
      {LanguageType::ENGLISH, EnglishFont, "_english"}, {LanguageType::BANGLA, BanglaFont, "_lost", 1.25f}});
  Label& early = AddLabel(root, "early", At(0, 0), theme::kBody.Sized(10), &LangKeys::YES);
  language.ChangeLanguage(1);
  // 10 times 1.25 is 12.5, and the label gets 12. The text stays English because the Bangla file
  // is missing.
  EXPECT_EQ(early.Style().size, 12);
  EXPECT_EQ(early.Text(), "Yes");

  language.ChangeLanguage(0);
  Label& late = AddLabel(root, "late", At(0, 0), theme::kBody.Sized(30), &LangKeys::YES);
  // Scaling starts from the authored size, not the current one: dividing 12 by 1.25 would give 9.6
  // and lose the original 10.
  EXPECT_EQ(early.Style().size, 10);
  EXPECT_EQ(late.Style().size, 30);
}

TEST_F(LanguageTest, SettersJoinTextsAndNumbersAndLeaveTheFieldAloneForUnknownNames) {
  Label& field = AddLabel(StartScratch(), "field", At(0, 0), theme::kBody);
  const LangKeys& key = Language::Key();
  Script::ChangeLevelLanguage(field, 7);
  EXPECT_EQ(field.Text(), key.LEVEL + "7");
  Script::ChangeLanguageForNextSpinText(field, 5, 30);
  EXPECT_EQ(field.Text(), key.FREESPINTIMER + " 5 " + key.HOURS + " 30 " + key.MINS);
  Script::SetLanguageForHazariPlayerScore(field, 250);
  // These three calls must change nothing, the last one even without a field to write to, so the
  // score set just before them is still there.
  Script::SettingComboText("Flush", field);
  Script::SetLanguageForRateEmotion(5, field);
  Script::SetAmount({}, 1);
  EXPECT_EQ(field.Text(), "250/1000");
  EXPECT_EQ(Extentions::GetNumber(field, -1), -1);
  EXPECT_EQ(VersionNumber("1.2.3"), 4);
  EXPECT_EQ(VersionNumber("1.5"), 1.5f);
}

TEST_F(LanguageTest, TheFirstRunsLoginPanelWaitsForTheSceneThatHasOne) {
  const auto oldRecord = Use<Folders>().data / "hazari_backup_sessionData.sav";
  ASSERT_FALSE(WriteFileSafely(oldRecord, "old"));
  StartScratch();
  EXPECT_FALSE(std::filesystem::exists(oldRecord));

  GetStage().scenes.Register(scene::kLobby, [](Node& root) {
    // The scratch scene offers no panel, so the first run's request must still be pending when the
    // lobby hands over this hidden one. The second start of the lobby must leave it hidden.
    Script::Instance()->loginPanel = Hidden(AddPlate(root, "login_panel", At(0, 0, 100, 100)));
  });
  StartAt(scene::kLobby);
  EXPECT_TRUE(driver->Shows("login_panel"));
  StartAt(scene::kLobby);
  EXPECT_FALSE(driver->Shows("login_panel"));

  Script::Instance()->languageSelectionPanel = AddPlate(GetStage().scenes.Active(), "choice", At(0, 0, 100, 100));
  Script::Instance()->SelectBangla();
  driver->Until(0.4, "login_panel");
  EXPECT_FALSE(driver->Shows("choice"));
  EXPECT_EQ(Prefs().GetInt("currentSelectedLanguageNo"), 1);
}

}  // namespace
}  // namespace orlimar
