"""Clothes, head wear and jewellery, on the grid of `faces`. Clothes run down to y 270."""

from motifs import EMERALD, GILT, GOLD, GOLD_FLAT, INK, IVORY, RUBY, WHITE, flower, gem, petal
from svg import beads, circle, clipped, darker, edge, lighter, line, linear, mirrored, path, place, rect, ring, shaded

_ROUND_NECK = "Q100 178 82 152Z"
_SCOOP_NECK = "C122 190 78 190 82 152Z"
_V_NECK = "L100 186L82 152Z"


def _torso(colour, neckline=_ROUND_NECK):
    cloth = linear(lighter(colour, 0.14), colour, darker(colour, 0.3), start=(0.2, 0), end=(0.8, 1))
    return path("M82 152C66 162 36 160 29 190L20 270H180L171 190C164 160 134 162 118 152" + neckline, cloth) + mirrored(
        line("M53 194L51 268", darker(colour, 0.35), 2, stroke_opacity=0.6)
    )


def _brocade(colour):
    return "".join(
        flower(x + row % 2 * 11, 180 + row * 17, 3.6, colour, colour, 4)
        for row in range(5)
        for x in range(41, 160, 22)
        if row or abs(x - 100) > 25
    )


def tee(colour, trim):
    return _torso(colour) + line("M82 153Q100 178 118 153", trim, 5)


def striped(colour, trim):
    return (
        _torso(colour)
        + line("M46 174H154M33 187H167M30 200H170M28 213H172", trim, 5)
        + line("M82 153Q100 178 118 153", trim, 4)
    )


def shirt(colour, trim):
    collar = path("M84 146L100 170L86 180L75 156Z", trim, **edge(darker(trim, 0.2)))
    return (
        _torso(colour, "L100 172L82 152Z")
        + line("M100 172V270", darker(colour), 1.5)
        + mirrored(collar)
        + beads("M104 186V270", trim, 3.5, 15)
    )


def suit(colour, trim):
    lapel = path("M80 152L68 172L77 177L73 184L100 226Z", darker(colour, 0.25))
    return (
        _torso(colour, _V_NECK)
        + path("M82 151L100 164L118 151L112 190L100 226L88 190Z", WHITE)
        + path("M95 163H105L103 172L108 204L100 222L92 204L97 172Z", shaded(trim))
        + mirrored(lapel + path("M84 146L100 163L90 173L80 153Z", "#e9ecf5"))
    )


def waistcoat(colour, trim):
    side = path("M78 156L56 164Q64 200 54 270H100V222Q82 196 78 156Z", shaded(colour), **edge(GOLD_FLAT, 1.4))
    bow = path("M100 168L84 160V177Z", trim, **edge(trim, 3))
    return (
        _torso("#f4f2f7")
        + mirrored(side + path("M84 147L100 165L88 173L79 154Z", WHITE, **edge("#cfd0de")) + bow)
        + circle(100, 168, 4.2, darker(trim))
        + beads("M100 186V214", "#a9abc0", 3.4, 13)
    )


def hoodie(colour, trim):
    return (
        _torso(colour)
        + path(
            "M83 142C58 142 54 164 76 175L100 184L124 175C146 164 142 142 117 142Q120 160 100 170" "Q80 160 83 142Z",
            shaded(darker(colour, 0.15)),
        )
        + mirrored(line("M89 178L87 198", trim, 2.6))
    )


def _placket(trim):
    return (
        rect(94, 164, 12, 106, trim)
        + beads("M100 178V270", darker(trim, 0.5), 4, 12)
        + path("M83 146Q100 164 117 146L120 156Q100 176 80 156Z", trim, **edge(darker(trim, 0.25)))
    )


def kurta(colour, trim):
    return _torso(colour) + _placket(trim)


def robe(colour, trim):
    border = path("M79 154L66 160Q84 210 80 270H93Q96 204 79 154Z", GOLD, **GILT) + beads(
        "M75 163Q89 208 86.5 270", darker(colour), 4, 9
    )
    return (
        _torso(colour)
        + _brocade(GOLD_FLAT)
        + path("M82 152Q100 176 118 152L112 270H88Z", shaded(trim))
        + mirrored(border)
        + path("M83 146Q100 164 117 146L120 156Q100 176 80 156Z", GOLD, **GILT)
    )


def sashed(colour, trim):
    return (
        _torso(colour)
        + _brocade(lighter(colour, 0.45))
        + _placket(GOLD_FLAT)
        + path("M128 157L152 165Q122 232 62 270H26Q100 226 128 157Z", shaded(trim), **edge(GOLD_FLAT, 3))
    )


def blouse(colour, trim):
    return _torso(colour, _SCOOP_NECK) + line("M81 154C78 190 122 190 119 154", trim, 4)


def sari(colour, trim):
    hem = "M123 154C116 190 80 222 30 244"
    return (
        _torso(trim, _SCOOP_NECK)
        + path(hem + "L20 270H180L171 190C164 160 140 162 123 154Z", shaded(colour))
        + line("M142 166C134 204 100 240 60 262M157 176C150 212 128 244 104 266", darker(colour), 2)
        + "".join(
            flower(x, y, 4, GOLD_FLAT, GOLD_FLAT, 4)
            for x, y in ((142, 190), (122, 220), (92, 226), (150, 228), (98, 252), (136, 252))
        )
        + line(hem, GOLD_FLAT, 9, stroke_linecap="butt")
        + beads(hem, darker(colour), 3.6, 8)
    )


def plume(x, y, colour, turn=0):
    feather = path(
        "M0 0C-13-18-10-44 16-52Q26-52 29-43C14-46 12-20 0 0Z", shaded(colour), **edge(darker(colour), 1)
    ) + line("M0 0C-2-20 2-40 17-47", darker(colour, 0.3), 1)
    return place(feather, x, y, turn=turn)


def turban(colour, band=None):
    fold = darker(colour, 0.35)
    return (
        path("M61 92C38 66 50 24 100 20C150 24 162 66 139 92Q128 70 100 62Q72 70 61 92Z", shaded(darker(colour, 0.1)))
        + path("M61 92C50 80 47 68 50 56Q84 26 122 24Q136 29 143 39Q84 54 61 92Z", shaded(colour))
        + line("M54 76Q82 40 132 30M146 76Q134 60 114 53M149 60Q140 50 128 46M60 42Q76 29 98 25", fold, 1.6)
        + (line("M62 88Q84 56 141 40", band, 5) + line("M138 88Q128 68 102 61", band, 5) if band else "")
    )


def jewelled_turban(colour, stone, feather):
    return (
        plume(100, 42, feather)
        + turban(colour, GOLD_FLAT)
        + mirrored(beads("M100 52Q76 74 54 58", IVORY, 4.4))
        + place(petal(32, 13, GOLD, **GILT), 100, 52)
        + gem(100, 52, 7.5, stone)
    )


def crown(colour, stone):
    dome = path("M62 62C50 30 78 14 100 10C122 14 150 30 138 62Z", shaded(colour))
    points = path(
        "M62 70L50 28Q66 36 70 50Q70 34 79 22Q88 34 88 46Q88 26 100 10Q112 26 112 46Q112 34 121 22Q130 34 130 50"
        "Q134 36 150 28L138 70Z",
        GOLD,
        **GILT,
    )
    return (
        dome
        + points
        + path("M60 62Q100 48 140 62L139 76Q100 62 61 76Z", GOLD, **GILT)
        + beads("M66 67Q100 56 136 68", colour, 5, 9.7)
        + gem(100, 41, 6, stone)
        + circle(100, 8, 4.5, IVORY, **GILT)
        + mirrored(circle(50, 27, 4, IVORY, **GILT) + circle(79, 21, 3.6, IVORY, **GILT))
    )


def tiered_crown(stone):
    tiers = "".join(
        path(
            f"M{100 - half} {y}Q{100 - half} {y - 24} 100 {y - 28}Q{100 + half} {y - 24} {100 + half} {y}Z",
            GOLD,
            **GILT,
        )
        + beads(f"M{106 - half} {y - 11}H{96 + half}", stone, 4, 8)
        for half, y in ((18, 28), (29, 46), (38, 64))
    )
    wing = place(petal(40, 13, GOLD, **GILT), 64, 78, turn=-24)
    return (
        place(petal(20, 8, GOLD, **GILT), 100, 6)
        + mirrored(wing)
        + tiers
        + path("M60 62Q100 50 140 62L139 77Q100 63 61 77Z", GOLD, **GILT)
        + gem(100, 60, 6.5, stone)
        + mirrored(gem(78, 65, 3, EMERALD))
    )


def tiara(stone, points=5):
    spread = 80 / (points - 1)
    leaves = "".join(
        place(
            place(petal(34 - abs(angle) / 4, 10, GOLD, **GILT) + circle(0, -16, 2.8, stone), 0, -52),
            100,
            102,
            turn=angle * 0.8,
        )
        for angle in (i * spread - 40 for i in range(points))
    )
    return leaves + line("M67 60Q100 38 133 60", GOLD_FLAT, 6) + beads("M67 60Q100 38 133 60", IVORY, 3.4, 6)


def helmet(colour):
    steel = linear("#f3f6fb", "#9aa7bd", "#59657d", end=(1, 0.4))
    return (
        plume(100, 24, colour, 8)
        + mirrored(path("M62 70L52 126Q58 132 66 124L66 74Z", "#7a869c", **GILT))
        + path("M59 72C58 40 86 36 100 14C114 36 142 40 141 72Z", steel, **edge("#465066", 1.2))
        + line("M100 20V62M97 26Q80 44 78 64M103 26Q120 44 122 64", GOLD_FLAT, 2)
        + path("M58 66Q100 54 142 66V78Q100 66 58 78Z", GOLD, **GILT)
        + gem(100, 65, 5, colour)
    )


def veil(colour):
    """Hangs behind the head."""
    outline = "M28 230C30 150 42 120 47 78C52 14 148 14 153 78C158 120 170 150 172 230"
    return path(outline + "Z", shaded(colour)) + line(outline, GOLD_FLAT, 5) + beads(outline, darker(colour), 2.2, 6)


def headscarf(colour):
    return (
        path(
            "M100 32C60 32 50 66 52 100Q52 134 64 152Q52 164 58 174Q100 208 142 174Q148 164 136 152Q148 134 148 100"
            "C150 66 140 32 100 32ZM100 59C120 62 134 76 134 96C133 120 117 139 100 139S67 120 66 96C66 76 80 62 100 "
            "59Z",
            shaded(colour),
            fill_rule="evenodd",
        )
        + path("M72 73Q100 42 128 73Q100 62 72 73Z", lighter(colour, 0.6))
        + line("M140 116Q126 154 76 158M134 158Q110 180 72 172M62 72Q72 46 100 44", darker(colour, 0.28), 1.8)
    )


def skullcap(colour):
    return (
        path("M61 70C60 22 140 22 139 70Q100 56 61 70Z", shaded(colour, 0.12))
        + beads("M66 61Q100 49 136 62", darker(colour, 0.35), 3.2, 7)
        + beads("M73 49Q100 39 129 50", darker(colour, 0.35), 2.4, 7)
    )


def cap(colour):
    return (
        path("M59 72C56 18 144 18 141 72Z", shaded(colour))
        + circle(100, 48, 7, WHITE)
        + circle(100, 48, 3.5, colour)
        + path("M54 78Q62 60 100 60T146 78Q100 66 54 78Z", darker(colour, 0.35), **edge(darker(colour, 0.35), 4))
    )


def beanie(colour):
    band = "M60 68Q100 54 140 68"
    return (
        circle(100, 25, 10, lighter(colour, 0.6))
        + path("M59 68C56 16 144 16 141 68Z", shaded(colour))
        + line(band, darker(colour, 0.2), 15)
        + line(band, colour, 13, stroke_dasharray="3 4", stroke_linecap="butt")
    )


def hat(colour, band):
    return (
        path("M64 62L70 28Q86 20 100 27Q114 20 130 28L136 62Z", shaded(colour))
        + path("M66 48Q100 54 134 48L136 62H64Z", band)
        + path("M36 62Q60 56 100 60Q140 56 164 62Q150 76 100 72Q50 76 36 62Z", shaded(darker(colour, 0.12)))
    )


def headband(colour):
    return line("M63 72Q100 54 137 72", colour, 9) + line("M63 72Q100 54 137 72", WHITE, 2)


def headphones(colour):
    return line("M54 92C46 14 154 14 146 92", INK, 7) + mirrored(
        rect(46, 80, 17, 36, shaded(colour), 8) + rect(59, 82, 6, 32, INK, 3)
    )


def jester_cap(first, second):
    return (
        path("M84 62C74 30 88 2 118 4C106 18 118 40 116 62Z", shaded(GOLD_FLAT))
        + gem(120, 5, 4, GOLD_FLAT)
        + path("M62 78C60 60 50 54 38 66C34 24 88 16 100 62Z", shaded(first))
        + path("M138 78C140 60 150 54 162 66C166 24 112 16 100 62Z", shaded(second))
        + mirrored(gem(38, 71, 4.5, GOLD_FLAT))
        + line("M64 74Q100 54 136 74", GOLD_FLAT, 8)
        + beads("M64 74Q100 54 136 74", first, 3.6, 9)
    )


def ruff(first, second):
    return "".join(
        place(
            place(petal(44, 17, shaded((first, second)[i % 2])) + circle(0, -45, 4, GOLD, **GILT), 0, -6),
            100,
            150,
            turn=angle,
        )
        for i, angle in enumerate((110, 145, 180, 215, 250))
    )


def glasses(colour, corner=6):
    lens = rect(69, 84, 27, 22, WHITE, corner, fill_opacity=0.16, **edge(colour, 2.4)) + line(
        "M69 91L61 89", colour, 2.4
    )
    return mirrored(lens) + line("M96 92Q100 89 104 92", colour, 2.4)


def sunglasses(tint):
    outline = "M67 85H96Q98 106 81 106Q67 105 67 85Z"
    lens = (
        path(outline, linear(INK, tint), **edge(INK, 2.4))
        + line("M67 88L61 88M96 89H100", INK, 3)
        + clipped(path(outline, WHITE), line("M72 104L86 84", WHITE, 4, stroke_opacity=0.25))
    )
    return mirrored(lens)


def necklace(stone, drop=190):
    chain = f"M80 156C80 {drop + 6} 120 {drop + 6} 120 156"
    return line(chain, darker(GOLD_FLAT), 1.5) + beads(chain, IVORY, 5) + gem(100, drop, 5.5, stone)


def hair_flowers(colour):
    return flower(135, 58, 11, colour) + flower(143, 74, 8, colour) + flower(122, 45, 7, colour)


BINDI = circle(100, 79, 2.6, "#c4122f")
STUDS = mirrored(circle(60, 107, 3, IVORY))
HOOPS = mirrored(ring(60, 115, 7.5, GOLD_FLAT, 2.4))
BELL_EARRINGS = mirrored(
    circle(60, 108, 3, GOLD)
    + path("M52 122Q52 111 60 111T68 122Z", GOLD, **GILT)
    + beads("M53.5 124.5H68", IVORY, 3, 4.3)
)
BROW_JEWEL = beads("M100 50V64", GOLD_FLAT, 3) + gem(100, 68, 3.4, RUBY)
NOSE_RING = ring(109, 114, 4.6, GOLD_FLAT, 1.4) + circle(113, 116.5, 1.6, IVORY)
CHOKER = line("M85 151Q100 165 115 151", GOLD_FLAT, 6) + beads("M85 151Q100 165 115 151", RUBY, 3, 6.4)
