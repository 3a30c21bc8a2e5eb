/*
 * Loads the texts of the selected language from JSON assets and supplies the font function and
 * size scale that go with it. ChangeLanguage swaps the texts first and then raises the signal that
 * labels listen to.
 */
#include "services/language/language.hpp"

#include <algorithm>
#include <array>

#include "base/files.hpp"
#include "base/log.hpp"

namespace orlimar {
namespace {

std::optional<LangKeys> ReadTexts(const std::string& resource) {
  // For Bangla the path is "zarvoLang/_bangla.json" inside the asset folder.
  const auto stored = ReadFile(AssetFolder() / (resource + ".json"));
  auto texts = stored ? ReadRecord<LangKeys>(*stored) : std::nullopt;
  if (!texts) LogError("The language file {} is missing or damaged", resource);
  return texts;
}

}  // namespace

std::string EnglishFont(const std::string& text) { return text; }

std::string BanglaFont(const std::string& text) {
  static constexpr std::array kDigits{"০", "১", "২", "৩", "৪", "৫", "৬", "৭", "৮", "৯"};
  // Compared as a whole text, before any digit is replaced; a longer text that contains the word
  // only has its digits changed.
  if (text == kBanglaLoadingWord) return "লোডিং...";
  std::string drawn;
  // Going byte by byte is sound in UTF-8, because no byte of a multi-byte character falls between
  // '0' and '9'.
  for (const char c : text) c >= '0' && c <= '9' ? drawn += kDigits[c - '0'] : drawn += c;
  return drawn;
}

std::vector<LanguageFile> PackedLanguages() {
  return {{LanguageType::ENGLISH, EnglishFont, Language::defaultJSON}, {LanguageType::BANGLA, BanglaFont, "_bangla"}};
}

Language::Language(Node& node, std::vector<LanguageFile> languageFiles)
    : Singleton(node), languageFiles(std::move(languageFiles)) {
  ReadJsonFile(selectType);
}

void Language::ChangeLanguage(int language) {
  // Choosing the current language again neither reads the file nor raises the signal.
  if (language == CurrentLanguage()) return;
  selectType = static_cast<LanguageType>(language);
  ReadJsonFile(selectType);
  changed.Raise();
}

float Language::GetFontScale() const {
  const LanguageFile* file = FileOf(selectType);
  return file && file->fontScale > 0 ? file->fontScale : 1;
}

LanguageFont Language::GetTargetFont(LanguageType type) const {
  const LanguageFile* file = FileOf(type);
  return file ? file->font : nullptr;
}

std::string Language::GetTargetFileName(LanguageType type) const {
  const LanguageFile* file = FileOf(type);
  return folder + (file ? file->fileName : std::string(defaultJSON));
}

const LanguageFile* Language::FileOf(LanguageType type) const {
  const auto found = std::ranges::find(languageFiles, type, &LanguageFile::type);
  return found == languageFiles.end() ? nullptr : &*found;
}

void Language::ReadJsonFile(LanguageType type) {
  auto read = ReadTexts(GetTargetFileName(type));
  // Only the texts fall back to English: the selected language, and with it the font and scale,
  // stays. If English cannot be read either, the earlier texts remain.
  if (!read) read = ReadTexts(std::string(folder) + defaultJSON);
  if (read) texts = std::move(*read);
}

}  // namespace orlimar
