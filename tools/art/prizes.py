"""Coins, medals and other things to be won, each 128 x 128."""

from motifs import (
    EMERALD,
    GILT,
    GOLD,
    GOLD_EDGE,
    GOLD_FLAT,
    GOLD_LIGHT,
    IVORY,
    MAROON,
    RED,
    RUBY,
    SAPPHIRE,
    WHITE,
    coin,
    gem,
    petal,
    sparkle,
)
from svg import (
    beads,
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
    polar,
    polygon,
    radial,
    rect,
    shaded,
    star,
    text,
    turned,
)

SIZE = 128
POLISHED = linear((0, "#d48d17"), (0.25, "#fff3bd"), (0.55, GOLD_FLAT), (1, "#b06c0c"), end=(1, 0))


def coin_stack(x, base, count, radius=22):
    coins = ""
    for level in range(count):
        left, y = x - radius + (0, 1.2, -0.8)[level % 3], base - level * 7
        coins += path(
            f"M{left} {y - 7}v7a{radius} 9 0 0 0 {2 * radius} 0v-7Z", POLISHED, **edge(GOLD_EDGE, 0.9)
        ) + ellipse(left + radius, y - 7, radius, 9, "#ffe08a", **edge("#c9861a", 0.9))
    return coins + ellipse(left + radius, base - count * 7, radius * 0.7, 5.6, linear("#dd9a1f", "#ffd968"))


def trophy():
    return (
        mirrored(
            line("M36 27H17C14 52 26 62 44 65", GOLD_EDGE, 9) + line("M36 27H17C14 52 26 62 44 65", GOLD_FLAT, 6.5), 64
        )
        + path("M57 72Q60 92 44 99H84Q68 92 71 72Z", POLISHED, **GILT)
        + path("M31 16H97C98 56 86 78 64 79C42 78 30 56 31 16Z", POLISHED, **GILT)
        + rect(27, 10, 74, 9, POLISHED, 4.5, **GILT)
        + path(star(64, 45, 17, 8), "#fffbe6", **edge("#c9861a", 1.2))
        + rect(36, 98, 56, 20, shaded("#7a3f1d"), 4)
        + rect(30, 114, 68, 7, "#54290f", 3)
        + rect(50, 103, 28, 8, GOLD, 2)
        + sparkle(104, 84, 9)
        + sparkle(22, 84, 6)
    )


def _crown():
    tips = "".join(circle(x, y, 6, shaded(IVORY), **GILT) for x, y in ((11, 42), (37, 29), (91, 29), (117, 42)))
    return (
        path("M26 88C14 34 114 34 102 88Z", shaded(MAROON))
        + path(
            "M23 98L11 44Q22 64 33 66Q39 52 37 31Q44 56 51 61Q61 46 64 22Q67 46 77 61Q84 56 91 31Q89 52 95 66Q106 64 117 44"
            "L105 98Z",
            POLISHED,
            **GILT,
        )
        + tips
        + gem(64, 18, 6, RUBY)
        + path("M20 92Q64 84 108 92L106 110Q64 103 22 110Z", POLISHED, **GILT)
        + beads("M31 99.5Q64 93 100 100", RUBY, 7, 13.2)
        + gem(64, 73, 8, SAPPHIRE)
        + mirrored(gem(38, 78, 4.5, EMERALD), 64)
    )


def _level_star():
    outline = star(64, 68, 57, 33)
    facets = "".join(
        path(
            polygon([(64, 68), polar(55, 72 * i, 64, 68), polar(32, 72 * i + 36, 64, 68)]), "#c9780c", fill_opacity=0.22
        )
        for i in range(5)
    )
    return (
        path(outline, GOLD_EDGE, **edge(GOLD_EDGE, 10))
        + path(outline, GOLD, **edge(GOLD_LIGHT, 5))
        + facets
        + circle(64, 68, 34, radial((0.6, GOLD_LIGHT), (1, GOLD_LIGHT, 0)))
    )


def _medal(rank, metal, ribbon):
    dark = darker(metal, 0.64)
    strap = path("M22 4H48L76 48H50Z", shaded(ribbon)) + path("M31 4H39L67 48H59Z", WHITE, fill_opacity=0.85)
    leaves = "".join(
        turned(place(petal(11, 4, darker(metal, 0.25)), 64, 105, turn=-75), angle, 64, 80)
        for angle in range(12, 130, 22)
    )
    return (
        mirrored(strap, 64)
        + path(star(64, 80, 44, 40, 24), shaded(metal, 0.4), **edge(dark, 1.2))
        + circle(64, 80, 33, linear(darker(metal, 0.08), lighter(metal, 0.55)), **edge(darker(metal, 0.3), 2))
        + mirrored(leaves, 64)
        + text(str(rank), 64, 95.5, 44, lighter(metal, 0.8))
        + text(str(rank), 64, 94, 44, dark)
    )


def _chest():
    wood = linear("#a85c28", "#5f2c10")
    heap = "".join(
        coin(x, y, 12) for x, y in ((64, 41), (47, 48), (81, 47), (30, 61), (98, 60), (64, 56), (46, 64), (82, 64))
    )
    return (
        path("M17 66L22 26Q24 12 40 12H88Q104 12 106 26L111 66Z", wood, **edge(GOLD_FLAT, 4))
        + path("M26 66L30 28Q31 21 40 21H88Q97 21 98 28L102 66Z", "#4a1020")
        + circle(64, 52, 46, radial((0.3, GOLD_LIGHT, 0.9), (1, GOLD_LIGHT, 0)))
        + heap
        + rect(15, 68, 98, 48, wood, 5)
        + line("M16 88H112M16 102H112", "#3f1c08", 1.4)
        + mirrored(rect(24, 68, 11, 49, GOLD, **GILT) + beads("M29.5 86V112", GOLD_EDGE, 3, 11), 64)
        + rect(11, 66, 106, 11, POLISHED, 3, **GILT)
        + path("M52 70H76V90Q64 104 52 90Z", GOLD, **GILT)
        + circle(64, 81, 3.8, "#3f1c08")
        + line("M64 82V89", "#3f1c08", 3)
        + coin(108, 111, 13)
        + sparkle(94, 32, 10)
        + sparkle(36, 36, 7)
    )


def pictures():
    drawn = {
        "coins/few": coin_stack(48, 100, 5, 30) + coin(86, 86, 29) + sparkle(100, 42, 10),
        "coins/pile": coin_stack(64, 88, 10)
        + coin_stack(27, 100, 6)
        + coin_stack(101, 100, 7)
        + coin_stack(50, 114, 3)
        + coin(86, 102, 21)
        + sparkle(104, 24, 10)
        + sparkle(22, 34, 7),
        "coins/chest": _chest(),
        "medals/1": _medal(1, "#f2b92e", RED),
        "medals/2": _medal(2, "#b9c4d8", SAPPHIRE),
        "medals/3": _medal(3, "#d0834a", EMERALD),
        "crown": _crown(),
        "trophy": trophy(),
        "level_star": _level_star(),
    }
    for name, shapes in drawn.items():
        yield name, document(SIZE, SIZE, shapes)
