"""Lights, pointers and trimmings for the screens."""

from motifs import GOLD, GOLD_EDGE, GOLD_LIGHT, MAROON, SAPPHIRE, WHITE, pip, sparkle
from svg import circle, clipped, document, edge, line, linear, mirrored, path, radial, rect, sector, shaded, turned


def _rays():
    fan = "".join(sector(128, 128, 128, angle - 7.5, angle + 7.5) for angle in range(0, 360, 30))
    return clipped(path(fan, WHITE), circle(128, 128, 128, radial((0, WHITE, 1), (0.5, WHITE, 0.5), (1, WHITE, 0))))


def _pointer_hand():
    outline = (
        "M55 12A9 9 0 0 1 73 12V46C78 39 88 42 89 51C95 45 104 49 104 58C111 54 118 58 118 68C118 88 114 98 106 108H60"
        "C50 98 40 86 31 72C26 62 38 55 46 64L55 74Z"
    )
    return (
        path(outline, linear(WHITE, "#d3d9ec", end=(0.7, 1)), **edge("#232848", 3))
        + line("M73 46V64M89 51V66M104 58V69", "#232848", 2.4)
        + line("M72 82V95M84 82V95M96 82L95 95", "#aab2cf", 2.4)
        + rect(55, 106, 56, 18, shaded(SAPPHIRE), 6, **edge("#232848", 3))
        + circle(100, 115, 3.4, GOLD)
    )


def _arrow():
    return path("M64 8L114 64H86V118H42V64H14Z", GOLD, **edge(GOLD_EDGE, 5)) + line(
        "M29 58L64 19M49 62V110", WHITE, 3.5, stroke_opacity=0.7
    )


def _bulb(glass, filament, light=""):
    return (
        light
        + path("M51 92C51 76 34 72 34 52A30 30 0 0 1 94 52C94 72 77 76 77 92Z", glass)
        + line("M59 91L54 60L60 65L64 58L68 65L74 60L69 91", filament, 2.4)
        + line("M43 50Q44 37 56 32", WHITE, 4, stroke_opacity=0.7)
        + rect(57, 110, 14, 10, "#465066", 5)
        + rect(50, 91, 28, 23, linear("#e6ecf7", "#6c7994", end=(1, 0)), 5)
        + line("M51 99H77M51 106H77", "#465066", 1.8)
    )


def _lattice():
    strokes = "".join(f"M{x} 0l430 430M{x + 430} 0l-430 430" for x in range(-430, 341, 20))
    return line(strokes, WHITE, 1, stroke_opacity=0.08)


def _ribbon():
    tail = path("M4 24H76V86H4L26 55Z", linear("#e8ab2c", "#b06c0c"), **edge(GOLD_EDGE, 1.5)) + path(
        "M46 70L76 86V70Z", "#6b3d06"
    )
    band = rect(46, 5, 428, 66, linear("#fff0b3", "#f7cd5c", "#dd9a1f"), 5, **edge(GOLD_EDGE, 1.5))
    return (
        mirrored(tail, 260)
        + band
        + line("M54 12H466M54 64H466", GOLD_EDGE, 1.2, stroke_opacity=0.5)
        + mirrored(pip("diamond", 66, 38, 16, MAROON), 260)
    )


def pictures():
    shine = circle(64, 54, 54, radial((0.4, GOLD_LIGHT, 0.7), (1, GOLD_LIGHT, 0))) + "".join(
        turned(line("M64 14V5", GOLD_LIGHT, 4), angle, 64, 52) for angle in range(-108, 109, 36)
    )
    glow = radial((0, WHITE, 1), (0.25, WHITE, 0.72), (0.5, WHITE, 0.32), (0.75, WHITE, 0.08), (1, WHITE, 0))
    squares = {
        "effects/glow": circle(64, 64, 64, glow),
        "effects/spark": circle(64, 64, 36, glow) + sparkle(64, 64, 62),
        "effects/confetti": path("M40 12Q72 22 100 14C84 48 104 80 88 116Q60 106 28 114C44 80 24 48 40 12Z", WHITE),
        "pointer_hand": _pointer_hand(),
        "arrow": _arrow(),
        "bulb_on": _bulb(radial("#fffde8", "#ffd23f", centre=(0.45, 0.4), radius=0.65), "#e07a14", shine),
        "bulb_off": _bulb(radial("#aab4d1", "#5f6a8f", centre=(0.4, 0.35), radius=0.7), "#39415f"),
    }
    for name, shapes in squares.items():
        yield name, document(128, 128, shapes)
    yield "effects/rays", document(256, 256, _rays())
    yield "patterns/lattice", document(340, 430, clipped(rect(0, 0, 340, 430, WHITE, 22), _lattice()))
    yield "ribbon", document(520, 90, _ribbon())
