#include "services/language/lang_keys.hpp"

namespace orlimar {

RecordFields LangKeys::Fields() {
// NOLINTNEXTLINE(bugprone-macro-parentheses): it names a field, which parentheses would not.
#define ORLIMAR_TEXT_FIELD(name) {#name, &name},
  return {ORLIMAR_LANG_KEYS(ORLIMAR_TEXT_FIELD)};
#undef ORLIMAR_TEXT_FIELD
}

}  // namespace orlimar
