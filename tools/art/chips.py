"""Betting chips, their centres left blank for a value, and the dealer's button."""

from motifs import GOLD_METAL, INK, IVORY, NAVY, WHITE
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
    path,
    place,
    rect,
    ring,
    shaded,
    text,
)

COLOURS = {
    "white": "#eceef4",
    "red": "#d42a3a",
    "green": "#17995a",
    "blue": "#2a66d4",
    "black": "#2a2e3d",
    "purple": "#7c42cc",
    "gold": "#e3a824",
    "orange": "#ef7a1a",
}


def _face(name):
    colour = COLOURS[name]
    marks = NAVY if name == "white" else IVORY
    return (
        circle(0, 0, 30, shaded(colour), **edge(darker(colour, 0.4)))
        + around(path("M-5-29.4Q0-30.3 5-29.4L4-22.5H-4Z", marks), 6)
        + around(circle(0, -26, 1.5, marks), 6, start=30)
        + circle(0, 0, 20, linear(darker(colour, 0.18), lighter(colour, 0.06)))
        + ring(0, 0, 20, marks, 1.1, stroke_dasharray="4 2.28")
    )


def _stack(name, x, base, count):
    colour = COLOURS[name]
    chips = ""
    for level in range(count):
        y = base - level * 7
        chips += path(
            f"M{x - 24} {y - 7}v7a24 11 0 0 0 48 0v-7Z",
            linear(colour, darker(colour, 0.45), end=(1, 0)),
            **edge(darker(colour, 0.55), 0.8),
        ) + "".join(
            rect(x + dx - 3, y + dy - 5.5, 6, 5, IVORY)
            for dx, dy in (((-17, 7.6), (0, 11), (17, 7.6)), ((-9, 10), (9, 10)))[level % 2]
        )
    top = base - count * 7
    return chips + ellipse(x, top, 24, 11, colour) + place(_face(name), x, top, (0.8, 0.366))


def _dealer_button():
    return document(
        64,
        64,
        circle(32, 33.5, 30, "#7a4508"),
        circle(32, 31, 30, GOLD_METAL),
        circle(32, 31, 25, linear(WHITE, "#e3dcc8")),
        text("D", 32.5, 43, 34, INK),
        line("M13 23A21 21 0 0 1 25 11", WHITE, 2),
    )


def pictures():
    for name, colour in COLOURS.items():
        yield f"chips/{name}", document(64, 64, circle(32, 33.5, 30, darker(colour, 0.55)), place(_face(name), 32, 31))
    yield "chips/stack", document(
        128,
        128,
        _stack("blue", 62, 82, 9),
        _stack("green", 100, 100, 6),
        _stack("black", 28, 100, 5),
        _stack("red", 64, 114, 4),
    )
    yield "dealer_button", _dealer_button()
