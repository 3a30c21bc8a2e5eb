"""The pictures on the lobby's buttons, each 128 x 128."""

import cards
import wheel
from avatars import PEOPLE
from motifs import (
    AMETHYST,
    EMERALD,
    GILT,
    GOLD,
    GOLD_EDGE,
    GOLD_FLAT,
    GOLD_METAL,
    IVORY,
    RED,
    RUBY,
    WHITE,
    coin,
    gem,
    pip,
    sparkle,
)
from prizes import POLISHED, SIZE, trophy
from robots import ROBOTS
from svg import (
    circle,
    clipped,
    darker,
    document,
    edge,
    line,
    linear,
    mirrored,
    path,
    place,
    radial,
    rect,
    ring,
    shaded,
    text,
)


def _cameo(bust, colour, x, y, radius):
    picture = clipped(circle(100, 100, 86, WHITE), circle(100, 100, 86, colour), place(bust, 0, 6))
    return place(
        place(circle(100, 100, 100, GOLD_METAL, **edge(GOLD_EDGE, 3)) + picture, -100, -100), x, y, radius / 100
    )


def _player(index, x, y, radius):
    person, colour = PEOPLE[index]
    return _cameo(person.draw(), colour, x, y, radius)


def _spin():
    return (
        path("M52 100L40 124H88L76 100Z", POLISHED, **GILT)
        + place(wheel.face() + wheel.rim(), 64, 63, 0.21)
        + gem(64, 63, 7, RUBY)
        + place(wheel.pointer(), 64, 17, 0.36)
    )


def _free_coins():
    bow = path("M64 42C50 8 20 20 32 37Q40 45 64 42Z", GOLD, **GILT) + path(
        "M58 40C48 25 36 28 41 35Q46 40 58 40Z", "#b8740f"
    )
    return (
        rect(20, 60, 88, 58, shaded(RED), 6)
        + rect(20, 60, 88, 9, darker(RED, 0.4))
        + rect(13, 42, 102, 22, shaded("#ee3d4e"), 5)
        + rect(54, 42, 20, 76, POLISHED, **GILT)
        + mirrored(bow, 64)
        + rect(56, 32, 16, 14, GOLD, 5, **GILT)
        + coin(103, 103, 21)
        + coin(20, 110, 14)
        + sparkle(112, 22, 10)
    )


def _private_table():
    blade = path("M-6-14V56L0 63L6 56H21V47H14V41H21V32H6V-14Z", POLISHED, **GILT) + rect(
        -11, -4, 22, 7, GOLD, 3, **GILT
    )
    bow = pip("heart", 0, -32, 58, GOLD, **edge(GOLD_EDGE, 2.4)) + pip(
        "heart", 0, -33, 34, shaded(RUBY), **edge(GOLD_EDGE, 3)
    )
    return place(blade + bow, 64, 65, 1.08, 42) + sparkle(26, 32, 11) + sparkle(104, 98, 8)


def _shop():
    awning = "".join(
        path(f"M{22 + i * 14} 14h14L{10 + (i + 1) * 18} 44v6a9 9 0 0 1-18 0v-6Z", shaded((RED, IVORY)[i % 2], 0.12))
        for i in range(6)
    )
    return (
        rect(20, 44, 88, 52, linear("#1a1440", "#4a3a9e"))
        + mirrored(rect(16, 44, 7, 52, "#c98a4a"), 64)
        + coin(42, 84, 12)
        + coin(86, 84, 12)
        + coin(64, 77, 17)
        + rect(16, 94, 96, 25, shaded(AMETHYST), 4)
        + rect(10, 90, 108, 8, POLISHED, 3, **GILT)
        + "".join(pip("diamond", x, 108, 12, GOLD_FLAT) for x in (40, 64, 88))
        + awning
        + rect(18, 9, 92, 8, POLISHED, 4, **GILT)
    )


def _daily_bonus():
    days = "".join(
        rect(25 + column * 20, 54 + row * 19, 15, 14, EMERALD if row * 4 + column < 6 else "#cfd5e8", 3)
        for row in range(3)
        for column in range(4)
    )
    ticks = "".join(f"M{29 + day % 4 * 20} {61 + day // 4 * 19}l3 3l5-6" for day in range(6))
    return (
        rect(15, 18, 96, 98, linear(WHITE, "#e3e7f3"), 11)
        + path("M15 46V29Q15 18 26 18H100Q111 18 111 29V46Z", shaded(RED))
        + mirrored(rect(34, 8, 9, 22, GOLD, 4.5, **GILT), 63)
        + days
        + line(ticks, WHITE, 2)
        + coin(99, 100, 25)
    )


def _random_match():
    land = path(
        "M28 24L54 16L60 30L46 42L52 52L40 60L52 74L46 98L34 80L30 60L14 50ZM72 22L98 26L112 52L98 58L92 84L80 74L78 54L66 44Z",
        "#5fd37a",
        **edge("#5fd37a", 5),
    )
    globe = circle(64, 56, 48, radial("#6cc4ff", "#1c4fc0", centre=(0.35, 0.3), radius=0.8))
    return (
        globe
        + clipped(circle(64, 56, 48, WHITE), land)
        + ring(64, 56, 48, "#bfe6ff", 1.5)
        + _player(1, 29, 96, 27)
        + circle(99, 96, 27, GOLD_METAL, **GILT)
        + circle(99, 96, 23, shaded(AMETHYST))
        + text("?", 99, 109, 37, WHITE)
    )


def _offline():
    def card(shapes, angle):
        return place(place(shapes, -55, -180), 64, 102, 0.52, angle)

    return (
        card(cards.back(), -21)
        + card(cards.back(), 21)
        + card(cards.face("A", "spade"), 0)
        + _cameo(ROBOTS[1][0], "#8fe3f5", 64, 93, 32)
    )


def pictures():
    drawn = {
        "spin": _spin(),
        "free_coins": _free_coins(),
        "ranking": trophy(),
        "friends": _player(2, 42, 48, 39)
        + _player(11, 86, 82, 39)
        + sparkle(104, 24, 13, GOLD_FLAT)
        + sparkle(24, 106, 10),
        "private_table": _private_table(),
        "shop": _shop(),
        "daily_bonus": _daily_bonus(),
        "random_match": _random_match(),
        "offline": _offline(),
    }
    for name, shapes in drawn.items():
        yield f"menu/{name}", document(SIZE, SIZE, shapes)
