#pragma once

#include <functional>
#include <string>

#include "engine/ui/graphic.hpp"

namespace orlimar {

struct PictureOptions {
  // Shown while the picture loads, and if it never does. Without one the image stays as it was.
  Sprite placeholder;
  float fadeSeconds = 0;
  bool cached = true;
  // The reason has been logged. Never called inside ShowPicture.
  std::function<void()> onError;
};

// Puts the picture at an address (see Pictures) into the image: at once if it is packed or in memory, otherwise when
// it arrives. The request lapses silently if by then the image is gone or has been given another picture.
void ShowPicture(Image& image, const std::string& address, PictureOptions options = {});

}  // namespace orlimar
