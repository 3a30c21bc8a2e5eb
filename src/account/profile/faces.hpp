#pragma once

#include <string>

#include "engine/ui/graphic.hpp"
#include "protocol/backend/records.hpp"

// One-line ways to show a player. Whatever names no picture gives the starting avatar (PictureTextOf), or the first
// frame or flag.
namespace orlimar {

// Stands in for a picture that is on its way, and for nobody.
inline constexpr char kDefaultAvatar[] = "avatars/0";

// A stock avatar, counted from 1.
void ShowAvatar(Image& image, int number);
// A picture text: the decimal number of a stock avatar, or else a picture's address. An address that cannot be had
// gives way to the starting avatar.
void ShowAvatar(Image& image, const std::string& pictureText, bool cached = true);
// A person by the number and address of their profile.
void ShowAvatar(Image& image, int number, const std::string& address, bool cached = true);
// A person by the profile that the server gave. The player's own shows what their lobby shows, which the server may not
// have heard of yet.
void ShowAvatar(Image& image, const backend::Profile& profile, bool cached = true);
void ShowOwnAvatar(Image& image);
// An empty seat: nobody's face.
void ShowNobody(Image& image);

void ShowFrame(Image& image, int number);
void ShowFlag(Image& image, int countryCode);

}  // namespace orlimar
