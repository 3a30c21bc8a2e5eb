"""Table tops, and the ornaments in the corners of each theme. The rail is 1060 x 500 and the felt 1004 x 444."""

import math

from motifs import BLACK, GOLD_FLAT, GOLD_LIGHT, WHITE, flower, gem, petal, pip, sparkle
from svg import (
    beads,
    circle,
    darker,
    document,
    edge,
    group,
    lighter,
    line,
    linear,
    mirrored,
    path,
    place,
    polar,
    radial,
    rect,
    ring,
    star,
)

WIDTH, HEIGHT = 1100, 540
MARGIN, RAIL = 20, 28
RADIUS = HEIGHT // 2 - MARGIN
STRAIGHT = WIDTH - HEIGHT
BRASS = linear("#fff0b3", "#dd9a1f", "#ffe28a", "#b8740f", "#f2c14e", end=(1, 0.6))
CHROME = linear("#ffffff", "#8fa0bd", "#e6f4ff", "#7385a5", end=(1, 0.6))


def _oval(inset, fill="none", drop=0, **style):
    corner = MARGIN + inset
    return rect(corner, corner + drop, WIDTH - 2 * corner, HEIGHT - 2 * corner, fill, RADIUS - inset, **style)


def _track(inset, colour, width, opacity=None, **style):
    return _oval(inset, stroke=colour, stroke_width=width, stroke_opacity=opacity, **style)


def _along(inset, count, ornament):
    """Spaces an even number of ornaments round the table, their tops pointing outwards."""
    radius = RADIUS - inset
    bend = math.pi * radius
    half = ""
    for index in range(count // 2):
        gone = (index + 0.5) * 2 * (STRAIGHT + bend) / count - STRAIGHT / 2
        curved = min(max(gone, 0), bend)
        angle = 180 * curved / bend
        x, y = polar(radius, angle, STRAIGHT / 2 - abs(gone - curved), 0)
        half += place(ornament, x, y, turn=angle)
    return place(half + place(half, turn=180), WIDTH // 2, HEIGHT // 2)


def _table(felt, felt_edge, rail, trim=BRASS, on_rail="", on_felt=""):
    # Stacked translucent ovals give soft shadows at a fraction of the cost of a blur.
    shadow = "".join(_track(4 - spread, BLACK, 14, 0.09, drop=5) for spread in range(0, 13, 2))
    lip = "".join(_track(RAIL + width / 2, BLACK, width, 0.06) for width in (5, 9, 14, 20))
    return document(
        WIDTH,
        HEIGHT,
        shadow,
        _oval(0, darker(rail, 0.6), drop=5),
        _oval(0, linear(lighter(rail, 0.06), rail, darker(rail, 0.38))),
        _track(2, BLACK, 4, 0.22),
        _track(11, WHITE, 12, 0.06),
        _track(10, WHITE, 4, 0.09),
        _track(RAIL - 4, BLACK, 6, 0.22),
        on_rail,
        _oval(RAIL, radial(felt, felt_edge, centre=(0.5, 0.46), radius=0.62)),
        lip,
        _track(RAIL - 1, trim, 3.5),
        on_felt or _track(62, WHITE, 2, 0.13),
    )


def _border(ornament, count, colour=GOLD_LIGHT):
    return (
        _track(52, colour, 1.5, 0.26)
        + _track(76, colour, 1, 0.2)
        + group(_along(64, count, ornament), fill_opacity=0.2)
    )


def _stitches(colour):
    return _track(13, colour, 1.3, 0.55, stroke_dasharray="7 5")


_STUDS = _along(13, 56, circle(0, 0, 3.6, BLACK, fill_opacity=0.3) + circle(0, 0, 2.8, GOLD_FLAT))
_PADDING = _along(13, 24, line("M0-11V11", BLACK, 2, stroke_opacity=0.4))
_BULBS = _along(13, 64, circle(0, 0, 8, radial((0, GOLD_LIGHT, 0.7), (1, GOLD_LIGHT, 0))) + circle(0, 0, 3, "#fffbe6"))
_DIAMOND = pip("diamond", 0, 0, 13, GOLD_LIGHT)
_BLOOM = flower(0, 0, 9, GOLD_LIGHT, "none", 8)

THEME_TABLES = (
    _table("#1b9460", "#094a32", "#7d4620"),
    _table(
        "#1596a3",
        "#07485c",
        "#b08650",
        on_rail=_along(13, 150, line("M-4-6L4 6", "#5c3d1c", 2, stroke_opacity=0.45)),
        on_felt=_border(path("M-14 3Q-7-8 0-1T14-3Q7 8 0 2T-14 3Z", WHITE), 70, WHITE),
    ),
    _table(
        "#2a5cb8",
        "#0f2259",
        "#d9c9a6",
        on_rail=_stitches("#7a5a24") + _along(13, 12, gem(0, 0, 5, "#2f6fe0")),
        on_felt=_border(path(star(0, 0, 9, 6, 8), GOLD_LIGHT), 72),
    ),
    _table(
        "#a8243f",
        "#4d0a1e",
        "#54290f",
        on_rail=_along(13, 60, flower(0, 0, 7, GOLD_FLAT, "#e0264a")),
        on_felt=_border(_BLOOM, 80),
    ),
    _table(
        "#5d3fb3",
        "#21144f",
        "#222a42",
        CHROME,
        _track(13, "#5fe6ff", 9, 0.2) + _track(13, "#b5f5ff", 2.2),
        _border(pip("diamond", 0, 0, 12, "#b5f5ff"), 90, "#b5f5ff"),
    ),
    _table(
        "#353a52",
        "#0e0f1c",
        "#b9821c",
        on_rail=_track(13, "#5c1020", 15) + _BULBS,
        on_felt=_border(pip("spade", -13, 0, 14, GOLD_LIGHT) + pip("heart", 13, 0, 13, GOLD_LIGHT), 48),
    ),
)

GAME_TABLES = {
    "teen_patti": _table("#a52442", "#4a0b22", "#4d2814", on_rail=_STUDS, on_felt=_border(_BLOOM, 80)),
    "poker": _table("#2070b8", "#0b2c5c", "#2c2f3d", on_rail=_PADDING + _stitches("#9aa3bd")),
    "rummy": _table("#168a72", "#07423c", "#6b3519", on_felt=_border(_DIAMOND, 90)),
    "andar_bahar": _table(
        "#6a3aa8", "#28124f", "#5a2f16", on_rail=_STUDS, on_felt=_border(place(petal(17, 7, GOLD_LIGHT), 0, 8), 100)
    ),
}


def _fan(count, length, width, colour, **style):
    return "".join(place(petal(length, width, colour, **style), turn=90 + 90 * (i + 0.5) / count) for i in range(count))


# Each is drawn for the top left corner.
CORNERS = (
    line("M10 110V26Q10 10 26 10H110", GOLD_FLAT, 1.5)
    + pip("diamond", 120, 10, 10, GOLD_FLAT)
    + pip("diamond", 10, 120, 10, GOLD_FLAT),
    _fan(6, 150, 15, "#2fae7a", **edge("#0b4a38")) + _fan(5, 95, 12, "#7fd98f"),
    line("M10 160V10H160M20 110V20H110", GOLD_FLAT, 1.5)
    + "".join(
        path(star(x, y, size, size * 0.7, 8), "none", **edge(GOLD_FLAT, 1.5))
        for x, y, size in ((48, 48, 24), (130, 26, 9), (26, 130, 9))
    ),
    _fan(5, 128, 26, "none", **edge(GOLD_FLAT, 1.5))
    + _fan(4, 90, 20, "#f28a1e")
    + ring(0, 0, 134, GOLD_FLAT, 1)
    + beads("M142 0A142 142 0 0 1 0 142", GOLD_FLAT, 4, 11),
    line("M8 170V40L40 8H170M18 110V45L45 18H110", "#7fe9ff", 2)
    + circle(176, 8, 4, "#f08fe6")
    + circle(8, 176, 4, "#f08fe6"),
    _fan(7, 120, 7, GOLD_FLAT)
    + beads("M10 190V10H190", GOLD_LIGHT, 6, 18)
    + sparkle(128, 52, 12)
    + sparkle(52, 128, 9),
)


def _decoration(corner):
    top = mirrored(place(corner, scale=0.72, opacity=0.32), 640)
    return document(1280, 720, top, place(top, 0, 720, (1, -1)))


def pictures():
    for index, (table, corner) in enumerate(zip(THEME_TABLES, CORNERS)):
        yield f"themes/{index}/table", table
        yield f"themes/{index}/decoration", _decoration(corner)
    for name, table in GAME_TABLES.items():
        yield f"tables/{name}", table
