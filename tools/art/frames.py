"""Rings for avatars, from plain to ornate. The hole is 80% of the width, so the ornament has 20 units to live in."""

from motifs import AMETHYST, EMERALD, GILT, GOLD, GOLD_EDGE, GOLD_FLAT, GOLD_METAL, IVORY, RUBY, SAPPHIRE, TEAL, WHITE
from motifs import flower, gem, petal, sparkle
from svg import (
    around,
    circle,
    darker,
    document,
    edge,
    ellipse,
    lighter,
    line,
    linear,
    mirrored,
    path,
    place,
    ring,
    shaded,
)
from svg import turned

HOLE = 80
SILVER = linear("#ffffff", "#aab6cc", "#6c7994", "#e6ecf7", "#7d8aa5", end=(0.7, 1))


def _band(metal, width, rim=GOLD_EDGE):
    return (
        ring(0, 0, HOLE + width / 2, metal, width) + ring(0, 0, HOLE + 0.5, rim, 1) + ring(0, 0, HOLE + width, rim, 1)
    )


def _enamel(colour, metal=GOLD_METAL):
    return _band(metal, 16) + ring(0, 0, HOLE + 8, shaded(colour), 9)


def _laurel():
    pair = "".join(
        place(petal(19, 6.5, shaded(colour), **edge(darker(EMERALD, 0.5), 0.6)), 0, 89, turn=angle)
        for angle, colour in ((-108, EMERALD), (-58, "#6fd06a"))
    )
    branch = "".join(turned(pair, angle) for angle in range(160, 0, -11))
    return _band(GOLD_METAL, 10) + mirrored(branch, 0) + gem(0, 89, 7, RUBY) + gem(0, -88, 5, GOLD_FLAT)


def _garland():
    return (
        _band(GOLD_METAL, 10)
        + around(flower(0, -90, 9.5, "#ff9a1f", "#c9500f", 9), 14)
        + around(flower(0, -90, 9.5, "#ff7fa8", IVORY), 14, start=180 / 14)
    )


def _peacock():
    eye = (
        ellipse(0, -90, 9.5, 9.5, shaded(EMERALD), **edge(GOLD_FLAT, 1))
        + ellipse(0, -89, 5.6, 6.4, GOLD)
        + circle(0, -88.5, 3.8, SAPPHIRE)
        + circle(0, -88, 1.8, "#14205a")
    )
    return _enamel(TEAL) + around(eye, 20) + around(circle(0, -95, 2.6, IVORY), 20, start=9) + _band(GOLD_METAL, 3)


def _frost():
    shard = path("M0-100L9-87L0-80L-9-87Z", shaded("#9fe4ff"), **edge(WHITE, 0.8)) + path(
        "M0-100L9-87L0-80Z", "#3f9be0"
    )
    return (
        _band(SILVER, 14, "#465066")
        + ring(0, 0, 87, shaded(AMETHYST), 7)
        + around(shard, 16)
        + around(circle(0, -87, 2.6, WHITE), 16, start=11.25)
        + sparkle(-68, -68, 15)
        + sparkle(70, 64, 11)
    )


def _imperial():
    crown = path("M-25-78L-31-96L-14-89L0-100L14-89L31-96L25-78Q0-84-25-78Z", GOLD, **GILT) + gem(0, -88, 4.4, SAPPHIRE)
    wing = "".join(
        turned(place(petal(length, 8, GOLD, **GILT), 0, 86, turn=-104), angle)
        for angle, length in ((52, 34), (41, 38), (30, 40), (19, 38), (8, 32))
    )
    return (
        around(place(petal(18, 9, GOLD, **GILT), 0, -82), 36)
        + _band(GOLD_METAL, 13)
        + ring(0, 0, 86.5, shaded(RUBY), 7)
        + around(circle(0, -86.5, 2.4, IVORY), 36)
        + mirrored(wing + gem(-88, 0, 7, EMERALD) + gem(-62, -62, 6, SAPPHIRE), 0)
        + crown
        + gem(0, 89, 7.5, RUBY)
        + sparkle(72, -74, 12)
    )


def pictures():
    designs = (
        _band(GOLD_METAL, 10),
        _band(SILVER, 13, "#465066") + around(line("M-3-91Q2-88 3-82", "#59657d", 1.4), 56),
        _enamel(SAPPHIRE) + around(circle(0, -88, 2.8, lighter(GOLD_FLAT)), 24) + around(gem(0, -89, 6.5, RUBY), 4),
        _laurel(),
        _garland(),
        _peacock(),
        _frost(),
        _imperial(),
    )
    for index, design in enumerate(designs):
        yield f"frames/{index}", document(200, 200, place(design, 100, 100))
