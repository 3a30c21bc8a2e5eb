#include "services/language/lang_keys.hpp"

namespace orlimar {

RecordFields LangKeys::Fields() {
#define ORLIMAR_TEXT_FIELD(name) {#name, &name},
  return {ORLIMAR_LANG_KEYS(ORLIMAR_TEXT_FIELD)};
#undef ORLIMAR_TEXT_FIELD
}

}  // namespace orlimar
