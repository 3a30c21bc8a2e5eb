"""Flags at 3:2, simplified to read at the size of a line of text. The app's country table relies on the order."""

from motifs import BLACK, WHITE, petal
from svg import around, beads, circle, clipped, document, edge, line, mirrored, path, place, polar, rect, ring, star

WIDTH, HEIGHT = 90, 60


def _rows(*colours):
    step = HEIGHT / len(colours)
    return "".join(rect(0, i * step, WIDTH, HEIGHT - i * step, colour) for i, colour in enumerate(colours))


def _crescent(x, y, radius, colour, field, turn=0):
    return place(circle(0, 0, radius, colour) + circle(radius * 0.3, 0, radius * 0.82, field), x, y, turn=turn)


def _star(x, y, radius, colour=WHITE, turn=0):
    return place(path(star(0, 0, radius), colour), x, y, turn=turn)


def _world():
    meridians = line("M26 30H64M29 20H61M29 40H61M45 11C32 22 32 38 45 49C58 38 58 22 45 11", WHITE, 2)
    return _rows("#3b76c9") + ring(45, 30, 19, WHITE, 2.5) + meridians


def _nepal():
    return (
        _rows("#eef1f7")
        + path("M23 2L67 31H39L67 58H23Z", "#dc143c", **edge("#003893", 2.4))
        + _crescent(34, 21, 6.5, WHITE, "#dc143c", -90)
        + path(star(34, 21.5, 3.8, 2.4, 8) + star(34, 45, 8, 5, 12), WHITE)
    )


def _united_states():
    stars = "".join(
        _star(3.4 + column * 3.1, 3.4 + row * 3.2, 1.5) for row in range(9) for column in range(row % 2, 11, 2)
    )
    return _rows(*(["#b22234", WHITE] * 7)[:13]) + rect(0, 0, 38, 32.3, "#3c3b6e") + stars


def _united_kingdom():
    cross = "M45-9V69M-9 30H99"
    return (
        _rows("#012169")
        + line("M0 0L90 60M90 0L0 60", WHITE, 12)
        + line("M-1 1.7L44 31.7M46 28.3L91 58.3M89-1.7L44 28.3M46 31.7L1 61.7", "#c8102e", 4)
        + line(cross, WHITE, 20)
        + line(cross, "#c8102e", 12)
    )


def _uzbekistan():
    stars = "".join(_star(47 - column * 6, 4 + row * 5.5, 2) for row in range(3) for column in range(3 + row))
    return (
        _rows("#0099b5", WHITE, "#1eb53a")
        + line("M0 20H90M0 40H90", "#ce1126", 1.4)
        + _crescent(13, 9.5, 7, WHITE, "#0099b5")
        + stars
    )


def _egypt():
    eagle = path("M45 22L42 23L43.5 25L38.5 25V36L42 34L41 38H45Z", "#c09300")
    return _rows("#ce1126", WHITE, BLACK) + mirrored(eagle, 45)


def _iran():
    emblem = line("M45 23V37M42.5 24C36 28 38 35 45 36M43.5 26Q39.5 31 45 35", "#da0000", 1.4)
    return _rows("#239f40", WHITE, "#da0000") + mirrored(emblem, 45) + beads("M2 18H90M2 42H90", WHITE, 1.8, 4)


def _saudi_arabia():
    script = (
        "M69 15V29M65 15V26Q62 31 59 27M56 15V28H51V21M47 15V29M43 16V28H38V20M34 15V29M30 16V27Q26 32 21 27V17"
        "M23 33H36M42 33H64M24 21H27M59 20H62"
    )
    return _rows("#006c35") + line(script, WHITE, 1.7) + line("M24 43Q27 45 32 45H67M61 42V48", WHITE, 2)


FLAGS = (
    _world(),
    _rows("#006a4e") + circle(40.5, 30, 18, "#f42a41"),  # Bangladesh
    _rows("#ff9933", WHITE, "#138808")
    + ring(45, 30, 8, "#000080", 1.2)
    + around(line("M45 30V22", "#000080", 0.5), 24, 45, 30),  # India
    _rows(*["#cc0001", WHITE] * 7)
    + rect(0, 0, 48, 34.3, "#010066")
    + _crescent(18, 17, 12, "#ffcc00", "#010066")
    + path(star(33, 17, 10, 4.4, 14), "#ffcc00"),  # Malaysia
    _nepal(),
    _united_states(),
    _united_kingdom(),
    _rows("#1eb53a", WHITE, "#0072c6"),  # Sierra Leone
    _rows("#d21034") + rect(15, 15, 60, 30, "#007e3a") + _crescent(48, 30, 10, WHITE, "#007e3a"),  # Maldives
    _rows("#01411c")
    + rect(0, 0, 22.5, 60, WHITE)
    + _crescent(56, 30, 18, WHITE, "#01411c", -42)
    + _star(64, 23, 6, turn=48),  # Pakistan
    _rows("#59629e") + place(around(petal(20, 8, WHITE), 4), 45, 30),  # Belongs to no country.
    _rows("#e70011", WHITE),  # Indonesia
    _rows("#ed2939", WHITE)
    + _crescent(19, 15, 11, WHITE, "#ed2939")
    + "".join(_star(*polar(6, 72 * i, 26, 15), 2.4) for i in range(5)),  # Singapore
    _rows(*(["#0d5eaf", WHITE] * 5)[:9])
    + rect(0, 0, 33.3, 33.3, "#0d5eaf")
    + rect(13.3, 0, 6.7, 33.4, WHITE)
    + rect(0, 13.3, 33.3, 6.7, WHITE),  # Greece
    _rows(WHITE) + rect(0, 0, 30, 60, "#009246") + rect(60, 0, 30, 60, "#ce2b37"),  # Italy
    _uzbekistan(),
    _egypt(),
    _rows("#ce1126") + path("M0 0H22" + "l13 6l-13 6" * 5 + "H0Z", WHITE),  # Bahrain
    _rows("#007a3d", WHITE, "#ce1126") + path("M0 0L23 20V40L0 60Z", BLACK),  # Kuwait
    _iran(),
    _saudi_arabia(),
    _rows("#fecb00", "#34b233", "#ea2839") + _star(45, 32, 22),  # Myanmar
    _rows("#ea2839", "#1a206d", "#ffd500", "#00a551"),  # Mauritius
    _rows("#e30a17") + _crescent(32, 30, 15, WHITE, "#e30a17") + _star(50, 30, 7.5, turn=-90),  # Turkey
    _rows("#00732f", WHITE, BLACK) + rect(0, 0, 24, 60, "#ee1c25"),  # United Arab Emirates
)


def pictures():
    for index, flag in enumerate(FLAGS):
        yield f"flags/{index}", document(
            WIDTH,
            HEIGHT,
            clipped(rect(0, 0, WIDTH, HEIGHT, WHITE, 5), flag),
            rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, "none", 4.5, stroke=WHITE, stroke_opacity=0.3),
        )
