"""The colours and the small ornaments that every family shares."""

from svg import around, circle, darker, edge, ellipse, lighter, line, linear, path, place, radial, ring, shaded

WHITE = "#ffffff"
BLACK = "#000000"
INK = "#1b1f2a"
RED = "#cf2233"
IVORY = "#fdf6e3"
GOLD_LIGHT = "#ffe28a"
GOLD_FLAT = "#f2c14e"
GOLD_DEEP = "#dd9a1f"
GOLD_EDGE = "#96590c"
RUBY = "#e0264a"
EMERALD = "#14a86b"
SAPPHIRE = "#2f6fe0"
AMETHYST = "#8a4be0"
TEAL = "#12a0a0"
SAFFRON = "#f28a1e"
ROSE = "#ec5a92"
NAVY = "#22346e"
MAROON = "#8c1730"

GOLD = linear("#fff0b3", GOLD_FLAT, "#d48d17", end=(0.3, 1))
GOLD_METAL = linear("#fff3bd", GOLD_FLAT, "#b8740f", GOLD_LIGHT, "#c07c12", end=(0.7, 1))
GILT = edge(GOLD_EDGE, 1.2)

# Each fills about 100 x 100 around the origin.
SUITS = {
    "club": "M-5 14C-14 34-49 33-49 7C-49-12-31-20-17-13C-33-30-19-50 0-50C19-50 33-30 17-13C31-20 49-12 49 7"
    "C49 33 14 34 5 14C5 32 10 43 19 50H-19C-10 43-5 32-5 14Z",
    "diamond": "M0-52Q18-22 41 0Q18 22 0 52Q-18 22-41 0Q-18-22 0-52Z",
    "heart": "M0 49C-12 28-48 8-48-20C-48-50-8-56 0-25C8-56 48-50 48-20C48 8 12 28 0 49Z",
    "spade": "M0-51C12-30 46-14 46 11C46 35 15 40 5 21C6 35 10 44 19 50H-19C-10 44-6 35-5 21C-15 40-46 35-46 11"
    "C-46-14-12-30 0-51Z",
}


def pip(suit, x, y, size, fill, turn=0, **style):
    return place(path(SUITS[suit], fill, **style), x, y, size / 100, turn)


def gem(x, y, radius, colour):
    """A round stone in a gold setting."""
    stone = radial(lighter(colour, 0.45), colour, darker(colour, 0.35), centre=(0.35, 0.3), radius=0.8)
    return (
        circle(x, y, radius * 1.35, GOLD, **edge(GOLD_EDGE, radius * 0.14))
        + circle(x, y, radius, stone)
        + circle(x - radius * 0.32, y - radius * 0.36, radius * 0.24, WHITE, fill_opacity=0.85)
    )


def sparkle(x, y, radius, colour=WHITE):
    return place(path("M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z", colour), x, y, radius / 10)


def petal(length, width, fill, **style):
    """Grows upwards from the origin."""
    return path(
        f"M0 0C{-width} {-length * 0.3:g} {-width * 0.7:g} {-length * 0.7:g} 0 {-length}"
        f"C{width * 0.7:g} {-length * 0.7:g} {width} {-length * 0.3:g} 0 0Z",
        fill,
        **style,
    )


def flower(x, y, radius, colour, heart=GOLD_FLAT, petals=6):
    leaf = ellipse(0, -6, 3.2, 4.2, colour)
    return place(around(leaf, petals) + circle(0, 0, 2.8, heart), x, y, radius / 10)


def lotus(x, y, size, colour):
    leaves = "".join(
        place(petal(20, 8, shaded(colour), **edge(darker(colour), 0.6)), turn=angle) for angle in (-72, 72, -36, 36, 0)
    )
    return place(leaves, x, y, size / 20)


def coin(x, y, radius):
    face = (
        circle(0, 0, 49, linear("#e5a423", "#96590c"))
        + circle(0, -1, 46, linear("#fff6c9", GOLD_FLAT, "#d98f14", end=(0.5, 1)))
        + circle(0, -1, 35, linear("#d98f14", "#ffdd75", end=(0.4, 1)), **edge("#b8740f", 2))
        + ring(0, -1, 40.7, "#b8740f", 3, stroke_dasharray="0.01 7.09", stroke_linecap="round")
        + pip("spade", 1, 0, 45, "#fff3bd")
        + pip("spade", 0, -2.5, 45, linear("#b8740f", "#8a4f08"))
        + line("M-39-17A42 42 0 0 1-14-41", WHITE, 3.5, stroke_opacity=0.75)
    )
    return place(face, x, y, radius / 50)
