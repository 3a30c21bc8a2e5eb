"""What players send each other across the table, each 128 x 128."""

from motifs import EMERALD, GOLD_FLAT, IVORY, ROSE, RUBY, TEAL, WHITE, flower, petal, sparkle
from prizes import SIZE, trophy
from svg import beads, circle, document, edge, ellipse, line, linear, path, place, radial, rect, shaded


def _rose():
    crease = edge("#7d0c24", 1)
    leaf = petal(40, 18, shaded(EMERALD)) + line("M0 0V-30", "#0b5c38", 1.2)
    bloom = (
        line("M0 20Q4 54-2 84", "#1d8a4d", 5)
        + place(leaf, 1, 66, turn=58)
        + place(leaf, 1, 56, 0.85, -62)
        + path("M-24-22Q-18-38 0-35Q20-40 25-20L16 10H-16Z", "#a3102e", **crease)
        + ellipse(0, -22, 16, 10, "#e0264a", **crease)
        + line("M-8-22C-8-30 10-29 9-22C8-16-3-17-2-22", "#7d0c24", 1.8)
        + path("M30-21C10-20-10-6-12 20C14 32 32 10 30-21Z", shaded("#d81c40"), **crease)
        + path("M-30-21C-8-20 10-2 12 22C-16 32-32 8-30-21Z", shaded("#f03a58"), **crease)
        + line("M-23-10Q-22 4-14 12", "#ff9aa8", 2.5)
        + "".join(place(petal(22, 7, "#1d8a4d"), 0, 27, turn=angle) for angle in (-70, 0, 70))
    )
    return place(bloom, 70, 42, turn=16)


def _tea():
    china = linear(WHITE, "#f4f6fb", "#b9c2d9", end=(1, 0.3))
    return (
        ellipse(62, 108, 55, 13, "#9aa5c2")
        + ellipse(62, 105, 55, 12, china, **edge(GOLD_FLAT, 1.5))
        + ellipse(62, 104, 28, 6, "#b9c2d9")
        + line("M98 62C124 56 120 90 90 90", "#dfe4f0", 7)
        + path("M21 54C21 88 38 105 61 105S101 88 101 54Z", china)
        + line("M25 69Q61 86 97 69", TEAL, 6)
        + beads("M28 70.5Q61 85.5 97 69", IVORY, 2.6, 7)
        + flower(61, 92, 7, TEAL)
        + ellipse(61, 54, 40, 11, WHITE, **edge(GOLD_FLAT, 2))
        + ellipse(61, 55.5, 34, 8, radial("#dfa566", "#a85f28"))
        + line("M45 38C36 28 52 24 45 13M62 38C52 26 71 20 62 6M79 38C70 28 86 24 79 13", WHITE, 4, stroke_opacity=0.65)
    )


def _cake():
    def tier(x, y, half, height):
        drips = (
            f"q{-half / 8:g} 14 {-half / 4:g} 4t{-half / 4:g} 3" * 2
            + f"q{-half / 8:g} 10 {-half / 4:g} 0t{-half / 4:g}-7" * 2
        )
        return (
            path(
                f"M{x - half} {y}v{height}a{half} 10 0 0 0 {2 * half} 0v{-height}Z",
                linear("#a9643a", "#5c2c18", end=(1, 0)),
            )
            + line(f"M{x - half + 2} {y + height - 6}Q{x} {y + height + 11} {x + half - 2} {y + height - 6}", IVORY, 3)
            + path(f"M{x + half} {y}v4{drips}V{y}Z", ROSE)
            + ellipse(x, y, half, 10, linear("#ffd0e0", "#ff94ba"))
        )

    candle = rect(-2.5, -20, 5, 20, "#7fd8ff", 1.5) + place(petal(15, 7, linear("#fff3a8", "#ff9a1f")), 0, -21)
    return (
        ellipse(64, 110, 58, 13, linear(WHITE, "#b9c2d9"))
        + tier(64, 78, 46, 28)
        + tier(64, 50, 31, 24)
        + "".join(place(candle, x, y) for x, y in ((48, 51), (64, 46), (80, 51)))
        + "".join(circle(x, y, 4.5, shaded(RUBY, 0.35)) for x, y in ((26, 77), (102, 77), (64, 54)))
    )


def _tomato():
    calyx = "".join(place(petal(27, 8, shaded("#37a84a")), turn=angle) for angle in (-85, -30, 35, 90, 150, 210))
    return (
        path(
            "M64 32C96 18 120 42 118 72C116 102 92 116 64 116S12 102 10 72C8 42 32 18 64 32Z",
            radial("#ff8264", "#e8281e", "#a31014", centre=(0.35, 0.32), radius=0.8),
        )
        + line("M24 66Q25 50 37 44", WHITE, 6, stroke_opacity=0.6)
        + place(calyx, 64, 35, (1.15, 0.7))
        + line("M64 34Q62 20 71 13", "#237a34", 6)
    )


def _diamond():
    facets = (
        ("M32 22L8 52H38Z", "#9fe6ff"),
        ("M32 22L38 52L64 22Z", "#d9f7ff"),
        ("M64 22L38 52H90Z", "#aeeaff"),
        ("M64 22L90 52L96 22Z", "#74cdf7"),
        ("M96 22L90 52H120Z", "#45aaea"),
        ("M8 52L64 118L38 52Z", "#4fb9f2"),
        ("M38 52L64 118L90 52Z", "#86dcff"),
        ("M90 52L64 118L120 52Z", "#2a84d4"),
    )
    return (
        "".join(path(outline, shaded(colour, 0.12), **edge("#eefcff", 1.2)) for outline, colour in facets)
        + sparkle(32, 24, 16)
        + sparkle(106, 94, 10)
        + sparkle(20, 92, 6)
    )


def pictures():
    for name, draw in (
        ("rose", _rose),
        ("tea", _tea),
        ("cake", _cake),
        ("tomato", _tomato),
        ("trophy", trophy),
        ("diamond", _diamond),
    ):
        yield f"gifts/{name}", document(SIZE, SIZE, draw())
