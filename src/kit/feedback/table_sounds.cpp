#include "kit/feedback/table_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "kit/cards/card_builder.hpp"

namespace orlimar {

void PlayTableSound(std::string_view clip) {
  if (const auto builder = CardBuilder::Instance()) builder->Use<Audio>().PlayOneShot(clip);
}

}  // namespace orlimar
