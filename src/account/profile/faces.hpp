#pragma once

#include <string>

#include "engine/ui/graphic.hpp"

// One-line ways to show a player. A number out of range gives the starting avatar, or the first frame or flag.
namespace orlimar {

// Stands in for a picture that is missing or on its way.
inline constexpr char kDefaultAvatar[] = "avatars/0";

// A stock avatar, counted from 1.
void ShowAvatar(Image& image, int number);
// A picture text: the decimal number of a stock avatar, or else a picture's address.
void ShowAvatar(Image& image, const std::string& pictureText);
// Another player's, from their profile: the address counts when the number is 0, and without one it is the first
// avatar.
void ShowAvatar(Image& image, int number, const std::string& address, bool cached = true);
void ShowOwnAvatar(Image& image);

void ShowFrame(Image& image, int number);
void ShowFlag(Image& image, int countryCode);

}  // namespace orlimar
