"""The pack in both styles, its back, and the four suits."""

import courts
from motifs import GOLD, GOLD_DEEP, GOLD_FLAT, INK, MAROON, RED, SUITS, WHITE, flower, petal, pip
from svg import (
    around,
    beads,
    circle,
    clipped,
    document,
    edge,
    line,
    linear,
    path,
    place,
    radial,
    rect,
    ring,
    star,
    text,
    turned,
)

WIDTH, HEIGHT = 110, 154
MIDDLE_X, MIDDLE_Y = 55, 77
RANKS = [str(value) for value in range(2, 11)] + list("JQKA")
COLOURS = {"club": INK, "diamond": RED, "heart": RED, "spade": INK}
NICHE_TINTS = {"club": "#bfe3c6", "diamond": "#ffd98f", "heart": "#ffc9c0", "spade": "#bcd2f5"}

PAPER = rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, linear(WHITE, "#f4efe3"), 9, **edge("#b9b4a8"))
NICHE = (
    "M32 144V36Q31 27 39 25Q40 16 51 16Q60 13 68 6Q76 13 85 16Q96 16 97 25Q105 27 104 36V144Q104 148 100 148H36"
    "Q32 148 32 144Z"
)

# Rank: the rows of the two side columns, and the rows of the middle one.
PIP_ROWS = {
    2: ((), (38, 116)),
    3: ((), (32, 77, 122)),
    4: ((28, 126), ()),
    5: ((28, 126), (77,)),
    6: ((28, 77, 126), ()),
    7: ((27, 77, 127), (52,)),
    8: ((27, 77, 127), (52, 102)),
    9: ((22, 55, 99, 132), (77,)),
    10: ((22, 60, 94, 132), (41, 113)),
}


def _rank(rank, x, baseline, size, colour, squeeze):
    if rank == "10":
        return place(text(rank, 0, 0, size, colour, letter_spacing=-size / 14), x + 1, baseline, (squeeze, 1))
    return text(rank, x, baseline, size, colour)


def _index(rank, suit):
    return _rank(rank, 17, 29, 30, COLOURS[suit], 0.78) + pip(suit, 16, 45, 19, COLOURS[suit])


def _pips(value, suit):
    sides, middle = PIP_ROWS[value]
    spots = [(x, y) for y in sides for x in (42, 68)] + [(MIDDLE_X, y) for y in middle]
    size = 32 if value < 4 else 21 if value < 9 else 19.5
    return "".join(pip(suit, x, y, size, COLOURS[suit], 180 if y > MIDDLE_Y else 0) for x, y in spots)


def _ace(suit):
    halo = around(place(petal(9, 4, GOLD_FLAT), 0, -31), 20) + ring(0, 0, 31, GOLD_DEEP, 0.8)
    inlay = pip(suit, 0, -1, 33, "none", **edge(GOLD_FLAT, 2.5)) if suit == "diamond" else ""
    heart = flower(0, -1, 6.5, GOLD_FLAT, COLOURS[suit], 8)
    return place(
        halo + pip(suit, 0, 1.5 if suit == "heart" else -1, 50, COLOURS[suit]) + inlay + heart, MIDDLE_X, MIDDLE_Y, 0.88
    )


def _in_niche(figure, tint):
    halo = path(star(68, 60, 37, 32, 24), WHITE, fill_opacity=0.55)
    return (
        path(NICHE, linear(tint, "#fff6df"))
        + clipped(path(NICHE, WHITE), halo, place(figure, 17, 19, 0.51))
        + line(NICHE, GOLD_DEEP, 1.5)
    )


def face(rank, suit):
    """The card's shapes, for a picture of its own or as part of another."""
    index = _index(rank, suit)
    if rank in ("J", "Q", "K"):
        vine = beads("M17 70V140", GOLD_DEEP, 1.8, 5) + "".join(
            circle(17, y, 6, "#f9f6ef") + flower(17, y, 4.6, GOLD_FLAT, COLOURS[suit]) for y in (85, 110, 135)
        )
        return PAPER + _in_niche(courts.FIGURES[rank + suit[0].upper()], NICHE_TINTS[suit]) + vine + index
    middle = _ace(suit) if rank == "A" else _pips(int(rank), suit)
    return PAPER + middle + index + turned(index, 180, MIDDLE_X, MIDDLE_Y)


def _simple_face(rank, suit):
    colour = COLOURS[suit]
    return (
        PAPER + _rank(rank, 24, 40, 43, colour, 0.84) + pip(suit, 23, 61, 28, colour) + pip(suit, 69, 110, 64, colour)
    )


def _joker():
    letters = "".join(text(letter, 17, 26 + 21 * row, 22, RED) for row, letter in enumerate("JOKER"))
    return PAPER + _in_niche(courts.JOKER, "#dcc8f7") + letters + path(star(17, 131, 10, 4.6), GOLD_DEEP)


def back():
    field = rect(5, 5, 100, 144, radial("#b52440", "#661026", radius=0.75), 6)
    lattice = "".join(f"M{x} 0l154 154M{x + 154} 0l-154 154" for x in range(-148, 110, 14))
    medallion = (
        around(petal(36, 13, MAROON, **edge(GOLD_FLAT, 0.9)), 8, start=22.5)
        + around(petal(31, 11, GOLD), 8)
        + circle(0, 0, 18, "#5a0d20", **edge(GOLD_FLAT, 1.6))
        + pip("spade", 0, -0.5, 21, GOLD)
    )
    corners = "".join(
        circle(x, y, 13, "#661026", **edge(GOLD_FLAT, 0.9)) + flower(x, y, 10, GOLD_FLAT, MAROON, 8)
        for x in (10, 100)
        for y in (10, 144)
    )
    return (
        PAPER
        + field
        + clipped(rect(10, 10, 90, 134, WHITE, 3), line(lattice, GOLD_FLAT, 0.6, stroke_opacity=0.4), corners)
        + rect(10, 10, 90, 134, "none", 3, **edge(GOLD_FLAT, 1.2))
        + place(medallion, MIDDLE_X, MIDDLE_Y)
    )


def pictures():
    for suit in SUITS:
        yield f"suits/{suit}", document(64, 64, pip(suit, 32, 32, 60, WHITE))
        for rank in RANKS:
            name = rank + suit[0].upper()
            yield f"cards/{name}", document(WIDTH, HEIGHT, face(rank, suit))
            yield f"cards/simple/{name}", document(WIDTH, HEIGHT, _simple_face(rank, suit))
    for name, shapes in (("joker", _joker()), ("back", back()), ("blank", PAPER)):
        yield f"cards/{name}", document(WIDTH, HEIGHT, shapes)
