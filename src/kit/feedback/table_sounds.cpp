/*
 * Hands a clip's name to PlaySound without a volume.
 */
#include "kit/feedback/table_sounds.hpp"

#include "services/sound/audio_manager.hpp"

namespace orlimar {

void PlayTableSound(std::string_view clip) { PlaySound(clip); }

}  // namespace orlimar
