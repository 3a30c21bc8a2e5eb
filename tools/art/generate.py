#!/usr/bin/env python3
"""Draws every picture in assets/art afresh, and removes the ones that no family draws any more."""

from pathlib import Path

import avatars
import backgrounds
import brand
import cards
import chips
import effects
import flags
import frames
import gifts
import icons
import menu
import prizes
import tables
import wheel

FAMILIES = (
    avatars,
    backgrounds,
    brand,
    cards,
    chips,
    effects,
    flags,
    frames,
    gifts,
    icons,
    menu,
    prizes,
    tables,
    wheel,
)
ART = Path(__file__).resolve().parents[2] / "assets" / "art"


def main():
    drawn = {ART / f"{name}.svg": picture for family in FAMILIES for name, picture in family.pictures()}
    for stale in set(ART.rglob("*.svg")) - drawn.keys():
        stale.unlink()
    for file, picture in drawn.items():
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(picture, encoding="utf-8")
    print(f"{len(drawn)} pictures in {ART}")


if __name__ == "__main__":
    main()
