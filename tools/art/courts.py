"""The twelve court figures and the joker, each holding an emblem."""

import attire as a
from faces import BROWN, CHESTNUT, COCOA, HONEY, JET, SILVER, TAN, WHEAT, shadow_of
from motifs import (
    AMETHYST,
    EMERALD,
    GILT,
    GOLD,
    GOLD_FLAT,
    INK,
    IVORY,
    MAROON,
    NAVY,
    RED,
    ROSE,
    RUBY,
    SAFFRON,
    SAPPHIRE,
    TEAL,
    flower,
    gem,
    lotus,
    petal,
    pip,
)
from people import man, woman
from svg import beads, circle, edge, ellipse, line, linear, path, place, rect, shaded

# Emblems rise from the fist at the origin.
_STEEL = linear("#ffffff", "#a9b5c9", end=(1, 0))
_STAFF = rect(-2.5, -62, 5, 110, GOLD, **GILT)
_STEM = line("M0 22V-42", "#1d7a45", 3.4) + place(petal(20, 8, EMERALD), 0, -16, turn=-50)
_HILT = rect(-15, -19, 30, 6, GOLD, 3, **GILT) + gem(0, 17, 4, RUBY)
SABRE = path("M-5-16C-8-60-6-96 10-128C8-92 6-56 5-16Z", _STEEL, **edge("#59657d")) + _HILT
DAGGER = path("M-6-16Q-9-48 3-72Q8-44 6-16Z", _STEEL, **edge("#59657d")) + _HILT
SPEAR = (
    rect(-2.2, -96, 4.4, 150, "#7a4a24")
    + place(petal(38, 11, _STEEL, **edge("#59657d")), 0, -92)
    + gem(0, -91, 3.6, RUBY)
)
MACE = (
    _STAFF
    + ellipse(0, -68, 14, 16, GOLD, **GILT)
    + line("M0-84Q-11-68 0-52Q11-68 0-84", "#96590c", 1)
    + gem(0, -87, 2.6, EMERALD)
)
SCEPTRE = _STAFF + pip("diamond", 0, -76, 42, GOLD) + pip("diamond", 0, -76, 28, RUBY)
HEART_STAFF = _STAFF + pip("heart", 0, -70, 32, GOLD) + pip("heart", 0, -70.5, 23, RUBY)
LOTUS = _STEM + lotus(0, -38, 26, ROSE)
BLOSSOM = _STEM + flower(0, -50, 18, RUBY, RUBY, 8) + flower(0, -50, 11, "#ff8095")
JASMINE = _STEM + flower(-7, -42, 11, IVORY) + flower(9, -50, 11, IVORY) + flower(-3, -61, 10, IVORY)
MIRROR = (
    rect(-2.5, -32, 5, 54, GOLD, **GILT)
    + ellipse(0, -48, 15, 19, GOLD, **GILT)
    + ellipse(0, -48, 10.5, 14.5, linear("#ffffff", "#8fd0f0"))
)
FEATHER = (
    line("M0 22V-30", IVORY, 2)
    + place(petal(62, 24, shaded(EMERALD)), 0, -16)
    + ellipse(0, -46, 9, 12, GOLD)
    + ellipse(0, -45, 6, 8, TEAL)
    + circle(0, -44, 4, NAVY)
)
FLUTE = rect(-3.6, -76, 7.2, 112, "#d9a55b", 3, **GILT) + beads("M0-22V-60", INK, 3, 9) + rect(-4, -70, 8, 4, RED)


def _holding(person, emblem):
    crease = shadow_of(person.skin, 0.5)
    fist = (
        path("M4 2L30 30L12 44L-8 12Z", shadow_of(person.skin, 0.12))
        + line("M19 17L2 29", GOLD_FLAT, 7)
        + rect(-11, -12, 23, 25, shaded(person.skin, 0.1), 8, **edge(crease))
        + line("M-10-5H2M-10 1H3M-10 7H2", crease, 1.1)
    )
    return person.draw() + place(emblem + fist, 149, 220, turn=3)


def _queen(skin, hair, colour, blouse, veil, headdress, hair_colour=JET):
    return woman(
        skin,
        hair,
        hair_colour,
        a.sari(colour, blouse) + a.CHOKER + a.necklace(blouse),
        headdress + a.BELL_EARRINGS + a.BINDI,
        behind=a.veil(veil) if veil else "",
    )


FIGURES = {
    "KS": _holding(man(HONEY, "crop", JET, a.robe(NAVY, IVORY), a.crown(NAVY, SAPPHIRE), beard="long"), SABRE),
    "KH": _holding(
        man(
            WHEAT,
            "crop",
            COCOA,
            a.robe(RED, IVORY) + a.necklace(EMERALD, 204),
            a.jewelled_turban(RED, EMERALD, IVORY),
            beard="royal",
        ),
        HEART_STAFF,
    ),
    "KD": _holding(
        man(
            TAN,
            "crop",
            JET,
            a.robe(SAFFRON, MAROON) + a.necklace(RUBY, 200),
            a.tiered_crown(RUBY) + a.HOOPS,
            beard="curled",
            jaw="round",
        ),
        SCEPTRE,
    ),
    "KC": _holding(man(TAN, "crop", SILVER, a.robe("#12744c", MAROON), a.crown("#12744c", RUBY), beard="long"), MACE),
    "QS": _holding(_queen(HONEY, "long", NAVY, TEAL, AMETHYST, a.tiara(SAPPHIRE, 7)), FEATHER),
    "QH": _holding(_queen(WHEAT, "long", RED, EMERALD, RED, a.tiara(RUBY) + a.BROW_JEWEL + a.NOSE_RING), BLOSSOM),
    "QD": _holding(_queen(TAN, "wavy", ROSE, MAROON, None, a.tiara(RUBY, 3) + a.hair_flowers(IVORY), COCOA), MIRROR),
    "QC": _holding(_queen(BROWN, "bun", "#12744c", RUBY, TEAL, a.tiara(EMERALD) + a.BROW_JEWEL), LOTUS),
    "JS": _holding(man(TAN, "crop", JET, a.sashed("#44557f", NAVY), a.helmet(SAPPHIRE), beard="moustache"), SPEAR),
    "JH": _holding(
        man(
            HONEY,
            "curly",
            COCOA,
            a.sashed(RED, IVORY),
            a.plume(116, 50, TEAL, 12) + a.skullcap(RED) + gem(117, 54, 5, EMERALD),
            jaw="oval",
        ),
        FLUTE,
    ),
    "JD": _holding(
        man(
            WHEAT,
            "crop",
            CHESTNUT,
            a.sashed(MAROON, SAFFRON),
            a.turban(SAFFRON, RED) + a.STUDS,
            jaw="oval",
            mouth="grin",
        ),
        DAGGER,
    ),
    "JC": _holding(
        man(
            BROWN,
            "crop",
            JET,
            a.sashed(TEAL, "#12543c"),
            a.plume(82, 44, SAFFRON, -34) + a.turban(IVORY, EMERALD),
            beard="goatee",
            jaw="oval",
        ),
        JASMINE,
    ),
}

JOKER = man(
    WHEAT,
    "crop",
    CHESTNUT,
    a.tee(AMETHYST, GOLD_FLAT)
    + pip("diamond", 100, 232, 40, GOLD)
    + pip("heart", 66, 228, 22, GOLD)
    + pip("spade", 134, 228, 22, GOLD)
    + a.ruff(RED, TEAL),
    a.jester_cap(RED, TEAL),
    jaw="oval",
    mouth="grin",
    beard="curled",
).draw()
