/*
 * A set of static setters that put the right words or numbers on the interface's common fields.
 * The one-line setters are written out here and the longer ones in the source file, and those that
 * set a caption end in Put. Number fields come in two kinds: SetAmount replaces the text with a
 * given amount, while ChangeNumberLanguage keeps the text and changes only how its digits are
 * drawn. The class holds no state, so it can be called directly or inherited from.
 */
#pragma once

#include <span>

#include "services/language/caption.hpp"
#include "services/language/extentions.hpp"

namespace orlimar {

// What the common fields of the interface say. Each setter gives its fields a caption, so one call is enough for every
// later change of language.
class InterfaceTexts {
 public:
  using Field = const TextField&;

  // The coins promised for signing in.
  static constexpr int freeCoinAmount = 5000;
  // No space is added between the two parts: the result is "5000" followed directly by the key's
  // text, so any gap has to come from that text.
  static Caption SignInOffer() { return Number(freeCoinAmount) + &LangKeys::FREECOINSINFBLOGIN; }
  static Caption VersionText();
  // Gives plain digits without grouping, such as "5000". The label's font turns them into the
  // language's digits when it draws.
  static Caption Number(int amount) { return Caption(std::to_string(amount)); }

  // A language key converts to a Caption by itself. The caption keeps the key rather than today's
  // text, which is why the setters below need no second call after a change of language.
  static void SettingLanguageText(Field languageText) { Put(languageText, &LangKeys::LANGUAGE); }
  static void SetTextForConfirmationPanelYesText(Field yesText) { Put(yesText, &LangKeys::YES); }
  static void SetTextForConfirmationPanelNoText(Field noText) { Put(noText, &LangKeys::NO); }
  static void SetTextForConfirmationPanelConfirm(Field confirm) { Put(confirm, &LangKeys::CONFIRM); }
  static void SetTextForGameCloseConfirmation(Field sure) { Put(sure, &LangKeys::AREYOUSURE); }
  static void SetTextForGameCloseConfirmationPanelInGame(Field sure) { Put(sure, &LangKeys::GOBACKTOLOBBY); }
  static void SetTextForGameResumeMessage(Field gameResume) { Put(gameResume, &LangKeys::RESUMELAST); }
  static void NewGameTextLanguage(Field newGame) { Put(newGame, &LangKeys::NEWGAME); }
  static void ResumeTextLanguage(Field resume) { Put(resume, &LangKeys::RESUME); }
  static void ValueSortText(Field text) { Put(text, &LangKeys::VALUESORT); }
  static void ColorSortText(Field text) { Put(text, &LangKeys::COLORSORT); }
  static void GroupButtonText(Field text) { Put(text, &LangKeys::GROUP); }
  static void ChangeScoreTitleText(Field text) { Put(text, &LangKeys::SCORE); }
  static void ChangeLevelUpLanguage(Field text) { Put(text, &LangKeys::LEVELUP); }
  static void ChangeCollectButtonText(Field text) { Put(text, &LangKeys::COLLECT); }

  static void SpinWheelButtonText(Field spin, Field watchAd);
  static void RewardPanelButtonText(Field rewardTitle, Field collect, Field amountText, int amount);
  static void SetRatePanelLanguage(Field title, Field question, Field submit);
  static void SetLanguageForOutOfCoinPanel(Field headlineText, Field msg, Field positiveButtonText,
                                           Field negativeButtonText);
  static void SetLanguageForDrawRound(Field draw, Field newRound);
  static void SetLanguageOfflineGamePanel(Field header, Field hazariLabel, Field nineCardLabel);
  // The number is fixed at the call, so a countdown must call this again for each new value. A
  // change of language in between redraws the last number given.
  static void SetLanguageForStartingGame(Field startGame, int timeToStart);
  static void ChangeLevelLanguage(Field text, int levelNo);
  static void SetDailyFreeCoinAmountText(Field text, int amount);
  // Hours and minutes are separate numbers, shown as given: 90 minutes are not carried over into
  // the hours.
  static void ChangeLanguageForNextSpinText(Field msgText, int hour, int min);
  static void SetHazariScoreBoardLanguage(std::span<const TextField> ranks, std::span<const TextField> rankNumber);
  static void SetLanguageForHazariPlayerScore(Field scoreText, int amount);

  // An unknown number, name or key leaves the field as it is.
  static void SetLanguageForRateEmotion(int emotionNo, Field emotionText);
  static void SettingComboText(std::string_view text, Field comboText);
  // A combination's name as CombinationName writes it, with the classic tables' word for it in Bangla.
  static Caption ComboCaption(std::string_view name);
  static bool ChangeToastLanguage(Field toastText, std::string_view key);

  // Replaces whatever the field says. A negative amount keeps its minus sign.
  static void SetAmount(Field text, int amount) { Put(text, Number(amount)); }
  // This and the names below it are constant pointers to SetAmount, so a change there reaches all
  // of them. To make one behave differently, replace its alias with a function of its own. An
  // overload of SetAmount would leave `auto` with nothing to deduce.
  static constexpr auto SetTotalCoinLanguage = SetAmount;
  static constexpr auto ChangeHazariGameCostLanguage = SetAmount;
  static constexpr auto ChangeNinecardGameCostLanguage = SetAmount;
  static constexpr auto HazariGameCostLanguageChange = SetAmount;
  static constexpr auto HazariPlayerGameCostLanguageChange = SetAmount;
  static constexpr auto SetLanguageForHazariScoreCard = SetAmount;
  static constexpr auto SetNineCardTableTotalCoinAmountLanguage = SetAmount;
  static constexpr auto SetNineCardPlayersCoinLanguage = SetAmount;
  static constexpr auto ChangeSpinWheelCoinTextLanguage = SetAmount;

  // For fields whose text is written elsewhere: "75%" stays "75%" in the label, and only its
  // digits are drawn in the language's letters.
  static void ChangeNumberLanguage(Field text) { Extentions::SetNumber(text); }
  static constexpr auto ChangeTopThreePlayerCoinAmountLanguage = ChangeNumberLanguage;
  static constexpr auto ChangeXpPercentageLanguage = ChangeNumberLanguage;

 protected:
  // Protected so that derived classes can write their own captions with the same tolerance of
  // missing fields, as LanguageSelectionScript does for the game-over banner.
  static void Put(Field field, Caption caption);
};

}  // namespace orlimar
