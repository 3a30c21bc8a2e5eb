#pragma once

#include "engine/render/paint.hpp"

namespace orlimar {

struct ButtonStyle {
  PlateStyle plate;
  TextStyle text;
};

// The app's look, in one place.
namespace theme {

inline constexpr Color kNightTop = Rgb(0x2a2f66);
inline constexpr Color kNightBottom = Rgb(0x0a0c1f);
inline constexpr Color kFeltTop = Rgb(0x1b9460);
inline constexpr Color kFeltBottom = Rgb(0x094a32);
inline constexpr Color kGoldTop = Rgb(0xffe28a);
inline constexpr Color kGoldBottom = Rgb(0xdd9a1f);
inline constexpr Color kGold = Rgb(0xf2c14e);
inline constexpr Color kInkOnGold = Rgb(0x3a2604);
inline constexpr Color kPlateColor = Rgb(0x0b1020);
inline constexpr Color kRedSuit = Rgb(0xcf2233);
inline constexpr Color kBlackSuit = Rgb(0x1b1f2a);
inline constexpr Color kMuted = Rgb(0xb4bce6);
inline constexpr Color kGreen = Rgb(0x4ade80);
inline constexpr Color kRed = Rgb(0xff6b74);
inline constexpr Color kBlue = Rgb(0x6aa5ff);
inline constexpr Color kHairline = kGold.WithAlpha(0.45f);

inline constexpr TextStyle kDisplay{
    .font = Font::kSlab, .size = 56, .color = kGoldTop, .bottomColor = kGoldBottom, .shadow = true};
inline constexpr TextStyle kTitle = kDisplay.Sized(34);
inline constexpr TextStyle kHeading{.font = Font::kSlab, .size = 26, .shadow = true};
inline constexpr TextStyle kBody{.font = Font::kRegular, .size = 24, .wrap = true};
inline constexpr TextStyle kStrong{.font = Font::kBold, .size = 20};
inline constexpr TextStyle kCaption{.font = Font::kBold, .size = 16, .color = kMuted};
inline constexpr TextStyle kAmount{.font = Font::kHeavy, .size = 22, .color = kGold};

constexpr PlateStyle Flat(Color color, float radius = 0) { return {.top = color, .radius = radius}; }
constexpr PlateStyle Ring(Color color, float width, float radius = kRound) {
  return {.top = kClear, .radius = radius, .border = color, .borderWidth = width};
}
constexpr PlateStyle Glow(Color color, float radius, float reach = 18) {
  return {.top = kClear, .radius = radius, .border = color, .borderWidth = 3, .shadow = reach, .shadowColor = color};
}

// A dialog's body.
inline constexpr PlateStyle kPanel{
    .top = Rgb(0x272c61), .bottom = Rgb(0x111431), .radius = 24, .border = kGold, .borderWidth = 2, .shadow = 28};
// Behind names and amounts.
inline constexpr PlateStyle kPlate{
    .top = kPlateColor.WithAlpha(0.88f), .radius = 12, .border = kHairline, .borderWidth = 1};
inline constexpr PlateStyle kPill{
    .top = kPlateColor.WithAlpha(0.8f), .radius = kRound, .border = kHairline, .borderWidth = 1};
// A row or tile inside a panel, and the one that is the player's own or chosen.
inline constexpr PlateStyle kRow = Flat(kWhite.WithAlpha(0.07f), 14);
inline constexpr PlateStyle kChosenRow{.top = kGold.WithAlpha(0.16f), .radius = 14, .border = kGold, .borderWidth = 2};
// A sunken area: a list's ground, a bar's track.
inline constexpr PlateStyle kWell = Flat(kBlack.WithAlpha(0.35f), 14);
inline constexpr PlateStyle kTrack = Flat(kBlack.WithAlpha(0.55f), kRound);
inline constexpr PlateStyle kDimmer = Flat(Rgb(0x04050f, 0.72f));
inline constexpr PlateStyle kGoldPill{.top = kGoldTop, .bottom = kGoldBottom, .radius = kRound};
inline constexpr PlateStyle kGreenPill{.top = Rgb(0x41cc6c), .bottom = Rgb(0x188a42), .radius = kRound};
inline constexpr PlateStyle kBluePill{.top = Rgb(0x4483e3), .bottom = Rgb(0x2350ab), .radius = kRound};
inline constexpr PlateStyle kRedPill{.top = Rgb(0xe0404f), .bottom = Rgb(0x9b1727), .radius = kRound};

constexpr ButtonStyle RaisedButton(Color top, Color bottom, Color ink = kWhite) {
  return {{.top = top, .bottom = bottom, .radius = 14, .border = kWhite.WithAlpha(0.3f), .borderWidth = 1, .shadow = 7},
          {.font = Font::kHeavy, .size = 22, .color = ink}};
}

// One gold button a screen: the thing to do next.
inline constexpr ButtonStyle kPrimary = RaisedButton(kGoldTop, kGoldBottom, kInkOnGold);
inline constexpr ButtonStyle kSecondary = RaisedButton(kBluePill.top, kBluePill.bottom);
inline constexpr ButtonStyle kPositive = RaisedButton(kGreenPill.top, kGreenPill.bottom);
inline constexpr ButtonStyle kDanger = RaisedButton(kRedPill.top, kRedPill.bottom);
inline constexpr ButtonStyle kPlain = RaisedButton(Rgb(0x454c8c), Rgb(0x2b3064));
inline constexpr ButtonStyle kRoundButton{kPill, kStrong};
// No plate: for a button whose face is built by hand.
inline constexpr ButtonStyle kBare{Flat(kClear), kStrong};

inline constexpr Vec2 kButtonSize{190, 56};
inline constexpr Vec2 kIconButtonSize{52, 52};

}  // namespace theme

// Sorting orders, which hold across scenes.
namespace layer {
inline constexpr int kLifted = 10;  // a dragged card, a bubble
inline constexpr int kBanner = 50;
inline constexpr int kDialog = 100;
inline constexpr int kFlight = 200;  // coins and gifts on their way
inline constexpr int kAlert = 300;   // a dialog over other dialogs
inline constexpr int kAdvert = 800;
inline constexpr int kLoading = 900;
inline constexpr int kToast = 1000;
}  // namespace layer

}  // namespace orlimar
