/*
 * Maps the interface's fixed fields, names and toast keys to captions. The setters build a caption
 * from language keys and numbers and pass it to Put, which skips a missing field and otherwise
 * leaves the rest to SetCaption. The tables hold keys, not texts, so they stay valid when the
 * language changes.
 */
#include "services/language/interface_texts.hpp"

#include <array>
#include <map>

#include "services/app_version.hpp"

namespace orlimar {
namespace {

constexpr int kHazariTarget = 1000;

// The order matters: the index is the place on the scoreboard, counted from 0.
constexpr std::array kPlaces{&LangKeys::FIRST, &LangKeys::SECOND, &LangKeys::THIRD, &LangKeys::FOURTH};
// Indexed by the emotion number, 0 for VERYPOOR to 4 for EXCELLENT. The range check in
// SetLanguageForRateEmotion follows the length of this array.
constexpr std::array kEmotions{&LangKeys::VERYPOOR, &LangKeys::POOR, &LangKeys::AVERAGE, &LangKeys::GOOD,
                               &LangKeys::EXCELLENT};

// Names are matched exactly, case and hyphen included: "Color-Run" is found, "color-run" is not.
const std::map<std::string_view, LangKey> kCombinations{
    {"Troy", &LangKeys::TROY},   {"Color-Run", &LangKeys::COLORRUN}, {"Run", &LangKeys::RUN},
    {"Color", &LangKeys::COLOR}, {"Pair", &LangKeys::PAIR},          {"High-Card", &LangKeys::HIGHCARD},
};

// Callers pass these strings as they are written here, in their mixed spellings; a key spelled
// otherwise makes ChangeToastLanguage return false.
const std::map<std::string_view, LangKey> kToasts{
    {"AdWatched", &LangKeys::ADWATCHED},         {"WatchFullAd", &LangKeys::WATCHFULLAD},
    {"FreeSpin", &LangKeys::ENJOYFREESPIN},      {"NoAd", &LangKeys::NOADAVAILABLE},
    {"FreeCoin", &LangKeys::FREECOINS},          {"Rating", &LangKeys::PLEASECHOOSEARATING},
    {"Balance", &LangKeys::NOTENOUGHBALANCE},    {"CoinsAdded", &LangKeys::COINSADDED},
    {"LOGINFAILED", &LangKeys::LOGINFAILED},     {"LOGINSUCCESSFUL", &LangKeys::LOGINSUCCESSFUL},
    {"NOINTERNET", &LangKeys::NOINTERNET},       {"LOGINFACEBOOK", &LangKeys::LOGINFACEBOOK},
    {"PROFILEUPDATE", &LangKeys::PROFILEUPDATE}, {"NOINTERNETAVAILABLE", &LangKeys::NOINTERNETAVAILABLE},
};

}  // namespace

Caption InterfaceTexts::VersionText() { return Caption(&LangKeys::VERSION) + "  " + VersionNumber(); }

void InterfaceTexts::SpinWheelButtonText(Field spin, Field watchAd) {
  Put(spin, &LangKeys::SPIN);
  Put(watchAd, &LangKeys::WATCHAD);
}

void InterfaceTexts::RewardPanelButtonText(Field rewardTitle, Field collect, Field amountText, int amount) {
  Put(rewardTitle, &LangKeys::DAILYREWARD);
  Put(collect, &LangKeys::COLLECT);
  SetAmount(amountText, amount);
}

void InterfaceTexts::SetRatePanelLanguage(Field title, Field question, Field submit) {
  Put(title, &LangKeys::RATEUS);
  Put(question, &LangKeys::HOWISYOUREXPERIENCE);
  Put(submit, &LangKeys::SUBMIT);
}

void InterfaceTexts::SetLanguageForOutOfCoinPanel(Field headlineText, Field msg, Field positiveButtonText,
                                                  Field negativeButtonText) {
  Put(headlineText, &LangKeys::OUTOFCOIN);
  Put(msg, &LangKeys::SEEAD);
  Put(positiveButtonText, &LangKeys::HOME);
  Put(negativeButtonText, &LangKeys::WATCHAD);
}

void InterfaceTexts::SetLanguageForDrawRound(Field draw, Field newRound) {
  Put(draw, &LangKeys::DRAW);
  Put(newRound, &LangKeys::NEWROUND);
}

void InterfaceTexts::SetLanguageOfflineGamePanel(Field header, Field hazariLabel, Field nineCardLabel) {
  Put(header, &LangKeys::PLAYOFFLINE);
  Put(hazariLabel, &LangKeys::OFFLINE);
  Put(nineCardLabel, &LangKeys::OFFLINE);
}

void InterfaceTexts::SetLanguageForStartingGame(Field startGame, int timeToStart) {
  Put(startGame, Caption(&LangKeys::STARTGAME) + "  " + timeToStart);
}

void InterfaceTexts::ChangeLevelLanguage(Field text, int levelNo) { Put(text, Caption(&LangKeys::LEVEL) + levelNo); }

void InterfaceTexts::SetDailyFreeCoinAmountText(Field text, int amount) {
  // Starts from Number because the "+" that joins captions belongs to Caption; a plain string in
  // front would not compile with a language key.
  Put(text, Number(amount) + " " + &LangKeys::GETCOIN);
}

void InterfaceTexts::ChangeLanguageForNextSpinText(Field msgText, int hour, int min) {
  // Five gaps for five values, filled in order. For 3 and 20 the numbers stand before the HOURS
  // and MINS words. A translation that needs another word order cannot get it from this pattern.
  Put(msgText, Caption("{} {} {} {} {}").With(&LangKeys::FREESPINTIMER, hour, &LangKeys::HOURS, min, &LangKeys::MINS));
}

void InterfaceTexts::SetHazariScoreBoardLanguage(std::span<const TextField> ranks,
                                                 std::span<const TextField> rankNumber) {
  // Each list is filled as far as it reaches, independently of the other: with three ranks and
  // four numbers, the last number still shows 4. Fields beyond the fourth are left alone.
  for (std::size_t place = 0; place < kPlaces.size(); ++place) {
    if (place < ranks.size()) Put(ranks[place], kPlaces[place]);
    if (place < rankNumber.size()) SetAmount(rankNumber[place], static_cast<int>(place) + 1);
  }
}

void InterfaceTexts::SetLanguageForHazariPlayerScore(Field scoreText, int amount) {
  // An amount of 350 reads "350/1000".
  Put(scoreText, Number(amount) + "/" + kHazariTarget);
}

void InterfaceTexts::SetLanguageForRateEmotion(int emotionNo, Field emotionText) {
  // std::ssize is signed, so the comparison with an int is sound; the test for negatives keeps
  // them from being used as an index.
  if (emotionNo >= 0 && emotionNo < std::ssize(kEmotions)) Put(emotionText, kEmotions[emotionNo]);
}

void InterfaceTexts::SettingComboText(std::string_view text, Field comboText) {
  if (kCombinations.contains(text)) Put(comboText, kCombinations.at(text));
}

// For "Troy" the English pattern is "Troy" itself and the Bangla pattern is "{}", which the text
// of LangKeys::TROY replaces whole. A name that is not in the table reads the same in both
// languages.
Caption InterfaceTexts::ComboCaption(std::string_view name) {
  const auto key = kCombinations.find(name);
  // The English has no gap, so only the Bangla takes the word.
  return key == kCombinations.end() ? Caption(std::string(name)) : Caption(std::string(name), "{}").With(key->second);
}

// The result tells whether the key is known, not whether anything was written: a known key with a
// missing field still returns true.
bool InterfaceTexts::ChangeToastLanguage(Field toastText, std::string_view key) {
  if (!kToasts.contains(key)) return false;
  Put(toastText, kToasts.at(key));
  return true;
}

void InterfaceTexts::Put(Field field, Caption caption) {
  if (field) SetCaption(*field, std::move(caption));
}

}  // namespace orlimar
