#pragma once

#include <vector>

#include "base/signal.hpp"
#include "engine/component.hpp"
#include "services/language/lang_keys.hpp"

namespace orlimar {

enum class LanguageType { ENGLISH, BANGLA, HINDI };

// How a language draws a text. The label keeps the text that it was given.
using LanguageFont = std::string (*)(const std::string& text);
std::string EnglishFont(const std::string& text);
// Draws digits, and kBanglaLoadingWord, in Bangla letters.
std::string BanglaFont(const std::string& text);

inline constexpr char kBanglaLoadingWord[] = "‡jvwWs...";

struct LanguageFile {
  LanguageType type = LanguageType::ENGLISH;
  LanguageFont font = nullptr;
  std::string fileName;
  float fontScale = 1;
};

std::vector<LanguageFile> PackedLanguages();

// The texts of the selected language. Screens reach them through services/language/caption.hpp.
class Language : public Singleton<Language> {
 public:
  static constexpr char folder[] = "zarvoLang/";
  static constexpr char defaultJSON[] = "_english";

  explicit Language(Node& node, std::vector<LanguageFile> languageFiles = PackedLanguages());

  static const LangKeys& Key() { return Instance()->texts; }

  void ChangeLanguage(int language);
  int CurrentLanguage() const { return static_cast<int>(selectType); }
  LanguageType Selected() const { return selectType; }
  // From the size that a label was built with to its size in the selected language.
  float GetFontScale() const;
  LanguageFont GetTargetFont(LanguageType type) const;
  std::string GetTargetFileName(LanguageType type) const;

  Signal<> changed;

 private:
  const LanguageFile* FileOf(LanguageType type) const;
  // A file that is missing or damaged gives English.
  void ReadJsonFile(LanguageType type);

  std::vector<LanguageFile> languageFiles;
  LanguageType selectType = LanguageType::ENGLISH;
  LangKeys texts;
};

}  // namespace orlimar
