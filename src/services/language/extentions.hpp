#pragma once

#include <fmt/core.h>

#include "engine/ui/graphic.hpp"
#include "services/language/language.hpp"

namespace orlimar {

// A label that a scene may not have. Writing to a missing one does nothing.
using TextField = Handle<Label>;

// Fixed texts and numbers on a field. Without a font or a size, the field follows the language's.
struct Extentions {
  static void SetLanguage(const TextField& field, std::string s, LanguageFont font = nullptr, int fontSize = 0,
                          float fontScale = 0);
  static void SetNumber(const TextField& field, double n) { SetLanguage(field, fmt::format("{}", n)); }
  // The field's own text again.
  static void SetNumber(const TextField& field);

  // `notFound` unless the field's whole text is such a number.
  static int GetNumber(const TextField& field, int notFound);
  static float GetNumber(const TextField& field, float notFound);
};

}  // namespace orlimar
