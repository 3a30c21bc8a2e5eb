"""The ten robots, in the order of their names, on the grid of `faces`."""

import attire as a
from motifs import (
    AMETHYST,
    EMERALD,
    GILT,
    GOLD,
    GOLD_FLAT,
    INK,
    NAVY,
    RED,
    ROSE,
    SAFFRON,
    SAPPHIRE,
    TEAL,
    WHITE,
    sparkle,
)
from svg import beads, circle, darker, edge, lighter, line, linear, mirrored, path, place, rect, shaded, star

CYAN, LIME, AMBER, ALARM = "#5ff0ff", "#8dff7a", "#ffd24a", "#ff4d4d"
STEEL = "#b9c4d6"


def _robot(metal, face, worn, clothes=None, corner=24, behind=""):
    chassis = (
        path("M28 210C28 170 48 160 100 160S172 170 172 210Z", shaded(metal))
        + rect(78, 173, 44, 24, INK, 7)
        + beads("M89 183H112", AMBER, 6, 11)
    )
    return (
        behind
        + rect(84, 134, 32, 52, "#566078")
        + line("M85 147H115M85 155H115", "#2f3648", 2.5)
        + (clothes or chassis)
        + mirrored(rect(44, 82, 16, 32, shaded(darker(metal)), 6))
        + rect(54, 50, 92, 90, shaded(metal, 0.3), corner, **edge(darker(metal, 0.4), 1.5))
        + rect(63, 73, 74, 56, linear("#0a0f22", "#222c4d"), min(corner, 18), **edge(lighter(metal, 0.4), 1.5))
        + line("M70 63Q78 57 92 57", WHITE, 3, stroke_opacity=0.6)
        + face
        + worn
    )


def _aerial(colour):
    return line("M100 49V31", "#566078", 4) + circle(100, 27, 7, shaded(colour))


def _round_eyes(colour):
    return mirrored(
        circle(83, 94, 11, colour, fill_opacity=0.22) + circle(83, 94, 7.5, colour) + circle(83, 92, 2.5, WHITE)
    )


def _happy_eyes(colour):
    return mirrored(line("M75 98Q83 84 91 98", colour, 5))


def _fierce_eyes(colour):
    return mirrored(path("M72 85L94 95Q90 105 80 102Q71 98 72 85Z", colour))


def _smile(colour):
    return line("M87 113Q100 123 113 113", colour, 4)


def _grille(colour):
    return line("M82 116H119", colour, 9, stroke_dasharray="5 3", stroke_linecap="butt")


_ANGRY = _robot(
    "#e2483d",
    _fierce_eyes(AMBER) + line("M82 119L88 112L94 119L100 112L106 119L112 112L118 119", AMBER, 3),
    mirrored(path("M62 58Q48 44 54 26Q62 42 78 50Z", shaded(STEEL))),
    corner=14,
)
_BANGLA = _robot(
    "#14966a",
    _round_eyes(WHITE) + _smile(WHITE),
    _aerial(RED)
    + rect(53, 55, 94, 16, "#006a4e", 5)
    + circle(100, 63, 7, "#f42a41")
    + path("M144 60L166 52L162 66L168 78Z", "#006a4e"),
    a.kurta("#f42a41", "#006a4e"),
)
_BOSS = _robot(
    "#e0b04a",
    _round_eyes(CYAN) + line("M88 117Q104 121 114 112", CYAN, 4) + circle(117, 94, 14, "none", **edge(GOLD_FLAT, 2.5)),
    place(a.hat("#343a4e", RED), -15, -14, 1.15),
    a.suit("#343a4e", RED),
    corner=16,
)
_CYBER = _robot(
    "#59628a",
    rect(69, 86, 62, 14, linear(CYAN, "#ff5fe0", end=(1, 0)), 7) + circle(112, 93, 4.5, WHITE) + _grille(CYAN),
    mirrored(path("M44 100L38 42L56 80Z", CYAN)) + rect(94, 34, 12, 34, shaded(ROSE), 5),
    corner=34,
)
_DJ = _robot(
    AMETHYST,
    _happy_eyes(LIME) + line("M82 114V118M89 110V122M96 113V119M103 108V124M110 112V120M117 114V118", LIME, 4),
    place(a.headphones(SAFFRON), -20, -14, (1.2, 1.15)),
    a.hoodie(INK, LIME),
)
_MAGIC = _robot(
    STEEL,
    path(star(83, 95, 11, 5) + star(117, 95, 11, 5), AMBER) + _smile(AMBER),
    path("M64 58Q84 34 92 10Q112 0 134 20Q116 16 116 24Q124 44 136 58Z", shaded("#4633a8"))
    + path("M38 64Q100 42 162 64Q100 78 38 64Z", "#36268c")
    + sparkle(100, 36, 10, AMBER)
    + sparkle(160, 128, 9),
    a.robe("#4633a8", NAVY),
)
_PARTY = _robot(
    ROSE,
    _happy_eyes(CYAN) + path("M85 109H115C112 127 88 127 85 109Z", CYAN),
    place(
        path("M-22 0L0-42L22 0Z", shaded(AMBER)) + line("M-14-11L11-17M-7-25L5-29", TEAL, 4) + circle(0, -42, 6, WHITE),
        108,
        56,
        turn=12,
    )
    + sparkle(38, 60, 8)
    + sparkle(160, 56, 9, SAPPHIRE),
    a.waistcoat(TEAL, RED),
    corner=38,
)
_SAMURAI = _robot(
    STEEL,
    _fierce_eyes(WHITE) + rect(68, 108, 64, 24, shaded(RED), 10) + _grille(INK),
    mirrored(
        path("M58 66L32 118L54 124L62 76Z", shaded(RED), **GILT) + line("M45 94L58 98M39 106L56 111", GOLD_FLAT, 2)
    )
    + path("M50 76C50 24 150 24 150 76Q100 64 50 76Z", shaded("#30364a"), **GILT)
    + mirrored(path("M100 64C72 58 62 38 70 16C74 38 86 48 100 50Z", GOLD, **GILT))
    + circle(100, 57, 7, RED, **GILT),
    a.robe("#30364a", RED),
)
_SLAV = _robot(
    "#9fb3c8",
    _round_eyes(LIME) + _grille(LIME),
    mirrored(rect(38, 58, 22, 68, shaded("#7a5a44"), 11))
    + rect(54, 28, 92, 36, shaded("#5c4232"), 18)
    + rect(58, 44, 84, 27, shaded("#9a785c"), 12)
    + beads("M68 52H134M72 63H130", "#7a5a44", 3, 9),
    a.shirt(SAPPHIRE, WHITE) + mirrored(line("M36 182L68 166M40 190L72 174", WHITE, 3)),
    corner=12,
)
_VAMP = _robot(
    "#ddd6ee",
    _fierce_eyes(ALARM) + line("M84 112Q100 119 116 112", ALARM, 3) + mirrored(path("M87 114L90 125L95 116Z", WHITE)),
    path("M53 80C50 50 66 44 100 44S150 50 147 80Q136 56 118 60L100 76L82 60Q64 56 53 80Z", shaded(INK)),
    a.waistcoat(INK, RED),
    behind=mirrored(path("M100 180L24 104Q40 140 42 180Z", RED, **edge(INK, 4))),
)

# Each with the colour behind it.
ROBOTS = (
    (_ANGRY, "#ffb25e"),
    (_BANGLA, "#ffe9a8"),
    (_BOSS, "#7fb6e8"),
    (_CYBER, "#27306e"),
    (_DJ, "#56d6c2"),
    (_MAGIC, "#c9a5ff"),
    (_PARTY, "#8fe3f5"),
    (_SAMURAI, "#f7c7b0"),
    (_SLAV, lighter(EMERALD, 0.5)),
    (_VAMP, "#7a4aa8"),
)
