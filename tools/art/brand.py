"""The word mark, the app's icon and the coin."""

import cards
from motifs import GOLD_FLAT, GOLD_METAL, coin, pip, sparkle
from svg import circle, document, edge, line, linear, mirrored, place, radial, rect, text


def _logo():
    def word(y, fill, **style):
        return text("Orlimar", 170, y, 86, fill, **style)

    gold = linear(
        (0, "#fff8d6"), (0.45, "#ffd968"), (0.55, "#eeb030"), (1, "#d98f14"), start=(0, 8), end=(0, 74), absolute=True
    )
    flourish = line("M30 89H140Q148 89 152 85", GOLD_FLAT, 1.8) + circle(23, 89, 2.4, GOLD_FLAT)
    return document(
        340,
        100,
        word(75, "#2b1503", **edge("#2b1503", 6)),
        word(72, "#7a4508", **edge("#7a4508", 3.5)),
        word(72, gold),
        mirrored(flourish, 170),
        pip("spade", 170, 89, 18, GOLD_FLAT),
        sparkle(29, 21, 10),
    )


def _app_icon():
    def fanned(rank, suit, angle):
        card = rect(-2, 1, 114, 157, "#05061a", 11, fill_opacity=0.4) + cards.face(rank, suit)
        return place(place(card, -55, -215), 128, 260, 0.98, angle)

    return document(
        256,
        256,
        rect(8, 8, 240, 240, radial("#454ca3", "#12153a", centre=(0.5, 0.35), radius=0.75), 52),
        rect(11, 11, 234, 234, "none", 49, **edge(GOLD_METAL, 6)),
        fanned("A", "spade", -12),
        fanned("K", "heart", 11),
        coin(128, 199, 36),
    )


def pictures():
    yield "logo", _logo()
    yield "app_icon", _app_icon()
    yield "coin", document(64, 64, coin(32, 32, 32))
