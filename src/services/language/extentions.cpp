/*
 * Writes to and reads from label fields that may be missing, attaching the language follower on
 * each write.
 */
#include "services/language/extentions.hpp"

#include "base/text.hpp"
#include "services/app_version.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

void Extentions::SetLanguage(const TextField& field, std::string s, LanguageFont font, int fontSize, float fontScale) {
  if (!field) return;
  // Must come first: attaching the follower applies the language's own font and size, which would
  // replace the ones given below.
  LocalDigits(*field).SetText(std::move(s));
  if (font) field->SetFilter(font);
  if (fontSize > 0) {
    // The size is cut to a whole number: 25 at scale 1.5 gives 37.
    const float size = static_cast<float>(fontSize) * (fontScale > 0 ? fontScale : 1);
    field->SetStyle(field->Style().Sized(std::trunc(size)));
  }
}

void Extentions::SetNumber(const TextField& field) {
  if (field) LocalDigits(*field);
}

int Extentions::GetNumber(const TextField& field, int notFound) {
  return field ? ParseInt(field->Text()).value_or(notFound) : notFound;
}

float Extentions::GetNumber(const TextField& field, float notFound) {
  return field ? ParseFloat(field->Text()).value_or(notFound) : notFound;
}

}  // namespace orlimar
