"""What lies behind the screens: the night, and the five places where the richer tables stand.

A table hides the middle, so each place keeps its landmarks to the sides, and stays dark enough for white text.
"""

import random

from motifs import BLACK, GOLD_LIGHT, SUITS, WHITE, pip, sparkle
from svg import around, beads, circle, document, ellipse, group, line, linear, mirrored, path, place, radial, rect, ring

WIDTH, HEIGHT = 1280, 720
HORIZON = 300
_VIGNETTE = rect(0, 0, WIDTH, HEIGHT, radial((0.55, BLACK, 0), (1, BLACK, 0.45), radius=0.75))


def _suit_pattern(top=0, opacity=0.035):
    suits = list(SUITS)
    return group(
        *(
            pip(suits[(column + row) % 4], column * 64 + row % 2 * 32, top + 30 + row * 60, 28, WHITE)
            for row in range((HEIGHT - top) // 60)
            for column in range(21)
        ),
        fill_opacity=opacity,
    )


def night():
    return (
        rect(0, 0, WIDTH, HEIGHT, radial("#2a2f66", "#191c45", "#0a0c1f", centre=(0.5, 0.42), radius=0.78))
        + _suit_pattern()
    )


def _sky(*colours):
    chance = random.Random(colours[0])
    stars = "".join(
        circle(chance.randrange(WIDTH), chance.randrange(170), chance.choice((0.7, 1, 1.4)), WHITE) for _ in range(70)
    )
    return rect(0, 0, WIDTH, HORIZON + 1, linear(*colours)) + group(stars, fill_opacity=0.5)


def _ground(*colours):
    return rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, linear(*colours))


def _moon(x, y, radius, colour):
    return circle(x, y, radius * 4, radial((0, colour, 0.4), (1, colour, 0))) + circle(
        x, y, radius, colour, fill_opacity=0.9
    )


def _city(colour, *lights):
    chance = random.Random(colour)
    towers, x = "", -10
    while x < WIDTH:
        width, height = chance.randrange(30, 58), chance.randrange(40, 135)
        windows = "".join(
            f"M{x + across} {HORIZON - up}h3"
            for across in range(6, width - 6, 9)
            for up in range(10, height - 6, 11)
            if chance.random() < 0.4
        )
        towers += rect(x, HORIZON - height, width, height, colour)
        towers += line(windows, chance.choice(lights), 3, stroke_opacity=0.5, stroke_linecap="butt") if windows else ""
        x += width + chance.randrange(-4, 8)
    return towers


def _ripples(*colours):
    chance = random.Random(colours[0])
    return "".join(
        line(
            f"M{chance.randrange(-40, WIDTH)} {HORIZON + 6 + int(chance.random() ** 2 * 260)}"
            f"h{chance.randrange(16, 70)}",
            chance.choice(colours),
            2,
            stroke_opacity=0.2,
        )
        for _ in range(130)
    )


def _palm(x, y, scale, colour):
    frond = path("M0 0Q46-44 104 6L86-4L84 6L68-8L64 3L50-10L44 0L32-8Q16-6 0 0Z", colour)
    crown = mirrored("".join(place(frond, turn=angle) for angle in (-52, -14, 26)), 0)
    return place(
        path("M-12 0Q-6-150 34-270L42-268Q12-150 12 0Z", colour) + place(crown, 38, -270, turn=10), x, y, scale
    )


def beach():
    boat = path("M-50-26Q-30-2 0-2T50-26Q44 12 0 12T-50-26ZM-1-2V-56L26-12H2V-2Z", "#171733")
    return (
        _sky("#1b2150", "#6b3d73", "#e58457")
        + _moon(1150, 262, 34, "#ffd596")
        + _ground("#28618a", "#12365a", "#0b1f3a")
        + _ripples("#ffc08a", "#9fe0f0")
        + path("M0 520Q200 480 420 560T1280 500V720H0Z", "#bfe6ee", fill_opacity=0.2)
        + path("M0 536Q200 494 420 574T1280 516V720H0Z", linear("#8a6a4a", "#3d2c26"))
        + place(boat, 1225, 322, 0.8)
        + _palm(40, 400, 1, "#12132c")
        + _palm(1275, 330, (-0.8, 0.8), "#12132c")
        + _VIGNETTE
    )


def desert():
    tower = "#171a3d"
    spire = mirrored(path("M0-290L2-230H6V-180H12V-130H19V-75H28V0H-1Z", tower), 0) + beads(
        "M0-220V-10", GOLD_LIGHT, 2.4, 10
    )
    sail = path("M0 0V-215H5V-190C70-160 88-70 70 0Z", "#39447f") + line(
        "M8-150H42M8-120H58M8-90H68M8-60H71M8-30H70", "#a8d4ff", 2, stroke_opacity=0.5
    )
    return (
        _sky("#0c1233", "#2c2d63", "#a5683f")
        + _moon(960, 56, 18, "#fff1c9")
        + _city("#20224a", GOLD_LIGHT)
        + place(spire, 150, HORIZON)
        + place(sail, 1130, HORIZON)
        + _ground("#7d5430", "#2a1a14")
        + path("M0 380Q120 300 420 400T1280 350V720H0Z", linear("#8f6236", "#2a1a14"))
        + path("M0 520Q300 640 700 560T1280 540V720H0Z", linear("#66421f", "#21140f"))
        + _VIGNETTE
    )


def palace():
    stone, lamp = "#2b1030", "#ffb85c"
    arch = path("M-9 0V-24Q-9-34 0-40Q9-34 9-24V0Z", lamp, fill_opacity=0.5)
    dome = path("M-34 0C-58-44-14-58-2-78V-96H2V-78C14-58 58-44 34 0Z", stone)
    half = (
        rect(0, -90, 110, 90, stone)
        + place(dome, 72, -89, 0.55)
        + path("M116 0L121-150H133L138 0Z", stone)
        + place(dome, 127, -149, 0.32)
        + place(arch, 48, -14)
        + place(arch, 84, -14)
    )
    hall = mirrored(half, 0) + rect(-40, -118, 80, 118, stone) + place(dome, 0, -117, 1.15) + place(arch, 0, -14, 2)
    tiles = "".join(f"M{x} {HORIZON}l420 420M{x} {HORIZON}l-420 420" for x in range(-420, 1720, 70))
    return (
        _sky("#1c0f38", "#5e1f52", "#c9603c")
        + _moon(330, 62, 20, "#ffe6bd")
        + rect(0, 256, WIDTH, 44, stone)
        + mirrored(place(hall, 130, HORIZON), 640)
        + _ground("#5c1f2c", "#240a16")
        + line(tiles, lamp, 1.2, stroke_opacity=0.1)
        + _VIGNETTE
    )


def _wheel(colour):
    return (
        line("M-30 110L0 0L30 110", "#141a3c", 6)
        + ring(0, 0, 88, colour, 2.5, stroke_opacity=0.7)
        + around(line("M0 0V-88", colour, 1, stroke_opacity=0.4) + circle(0, -92, 4.5, colour), 20)
    )


def harbour():
    def grove(x, y, scale):
        return place(
            path("M-8 0Q-2-90-46-128H46Q2-90 8 0Z", linear("#d65fd0", "#232a66"), fill_opacity=0.8)
            + ellipse(0, -128, 48, 7, "#f08fe6")
            + line("M0 0V-124M-3-50Q-8-100-26-124M3-50Q8-100 26-124", "#9ff", 1, stroke_opacity=0.5),
            x,
            y,
            scale,
        )

    return (
        _sky("#061028", "#0d3358", "#1a7a8c")
        + _city("#0c1f40", "#8fe9ff", GOLD_LIGHT)
        + place(_wheel("#7fe9ff"), 1160, 190)
        + grove(70, HORIZON, 1.5)
        + grove(190, HORIZON, 1.2)
        + _ground("#0e4560", "#050f24")
        + _ripples("#7fe9ff", "#f08fe6", GOLD_LIGHT)
        + _VIGNETTE
    )


def casino():
    beams = "".join(
        place(path("M0 0L-44-420H44Z", linear((0, colour, 0), (1, colour, 0.45))), x, HORIZON, turn=angle)
        for x, angle, colour in ((90, 20, "#ff6fb5"), (250, -24, GOLD_LIGHT), (420, 30, "#a98bff"))
    )

    def neon(suit, x, colour, turn):
        return "".join(
            pip(
                suit,
                x,
                170,
                92,
                "none",
                turn,
                stroke=stroke,
                stroke_width=width,
                stroke_opacity=opacity,
                stroke_linejoin="round",
            )
            for stroke, width, opacity in ((colour, 22, 0.12), (colour, 11, 0.35), (WHITE, 3, 0.85))
        )

    return (
        _sky("#12061f", "#3a0f4a", "#8f1f5c")
        + mirrored(beams, 640)
        + _city("#1c0a2e", "#ff8fc7", GOLD_LIGHT, "#8fe9ff")
        + neon("spade", 100, "#4fd8ff", -12)
        + neon("heart", 1150, "#ff4f9a", 12)
        + _ground("#560f2c", "#1a0512")
        + _suit_pattern(HORIZON, 0.05)
        + beads(f"M0 {HORIZON}H{WIDTH}", GOLD_LIGHT, 5, 20)
        + mirrored(sparkle(250, 60, 10, GOLD_LIGHT), 640)
        + _VIGNETTE
    )


def pictures():
    yield "backgrounds/night", document(WIDTH, HEIGHT, night())
    for index, scene in enumerate((night, beach, desert, palace, harbour, casino)):
        yield f"themes/{index}/background", document(WIDTH, HEIGHT, scene())
