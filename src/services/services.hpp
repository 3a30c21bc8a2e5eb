#pragma once

// What nearly every screen uses. docs/services.md shows how.
#include "services/analytics/analytics_manager.hpp"
#include "services/language/caption.hpp"
#include "services/scenes/scene_loader.hpp"
#include "services/sound/audio_manager.hpp"
#include "services/toast/toast.hpp"
