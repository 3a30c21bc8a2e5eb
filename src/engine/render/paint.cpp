#include "engine/render/paint.hpp"
