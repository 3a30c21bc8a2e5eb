"""The prize wheel. The face and the rim share one 512 x 512 square, so they are shown at the same size."""

from motifs import BLACK, GILT, GOLD, GOLD_EDGE, GOLD_LIGHT, GOLD_METAL, MAROON, RUBY, WHITE, gem, petal, pip
from svg import around, circle, darker, document, edge, line, path, place, radial, ring, sector, shaded

SLICES = ("#d92b45", "#2a66d4", "#e07a14", "#7c42cc", "#17995a", "#d63f8c", "#1296a8", "#3b3f9e")
RADIUS = 230


def face():
    slices = "".join(
        path(sector(0, 0, RADIUS, 45 * i - 22.5, 45 * i + 22.5), colour) for i, colour in enumerate(SLICES)
    )
    depth = circle(0, 0, RADIUS, radial((0.1, BLACK, 0.35), (0.45, BLACK, 0), (0.5, WHITE, 0), (0.9, WHITE, 0.14)))
    return slices + depth + around(line(f"M0 0V{-RADIUS + 2}", GOLD_LIGHT, 3), 8, start=22.5)


def rim():
    lamp = circle(0, -238, 14, radial((0.3, GOLD_LIGHT, 0.9), (1, GOLD_LIGHT, 0))) + circle(0, -238, 6, "#fffbe6")
    return (
        ring(0, 0, 219, BLACK, 10, stroke_opacity=0.22)
        + ring(0, 0, 238, GOLD_EDGE, 35)
        + ring(0, 0, 238, GOLD_METAL, 32)
        + ring(0, 0, 238, shaded(MAROON), 19)
        + around(lamp, 24)
    )


def hub():
    return (
        circle(0, 2, 61, BLACK, fill_opacity=0.3)
        + around(petal(62, 26, GOLD, **GILT), 12)
        + circle(0, 0, 47, GOLD_METAL, **GILT)
        + circle(0, 0, 39, shaded(MAROON, 0.3), **edge(darker(MAROON), 2))
        + pip("spade", 0, -1, 44, GOLD)
    )


def pointer():
    outline = "M0 46C-10 26-27 6-27-16A27 27 0 0 1 27-16C27 6 10 26 0 46Z"
    return path(outline, GOLD, **edge(GOLD_EDGE, 2.5)) + gem(0, -16, 12, RUBY)


def pictures():
    yield "wheel/face", document(512, 512, place(face(), 256, 256))
    yield "wheel/rim", document(512, 512, place(rim(), 256, 256))
    yield "wheel/hub", document(128, 128, place(hub(), 64, 64))
    yield "wheel/pointer", document(64, 96, place(pointer(), 32, 47))
