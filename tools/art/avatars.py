"""The stock avatars, the made-up players' photographs and the dealer.

The name tables rely on the order: men are 1 to 6 and the odd numbers from 13, women 7 to 12 and the even numbers
from 14, except that 26 to 35 are the robots.
"""

import attire as a
from faces import BLOND, BROWN, CHESTNUT, COCOA, DEEP, FAIR, HENNA, HONEY, JET, SILVER, TAN, WHEAT
from motifs import (
    AMETHYST,
    EMERALD,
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
    WHITE,
)
from people import man, woman
from robots import ROBOTS
from svg import around, circle, darker, document, lighter, linear, path, place, radial, rect, sector

SIZE = 200
SKY, SUN, MINT, PEACH, LILAC, PINK, AQUA, LEAF, CORAL, DUSK = (
    "#7cc8f0",
    "#ffcf5c",
    "#86dfb4",
    "#ffb38a",
    "#bfa3f5",
    "#ff9fba",
    "#5fd3d6",
    "#b5dc6c",
    "#ff8672",
    "#8497e8",
)
SLATE, DENIM, PLUM, STRAW = "#3a4258", "#3f68a0", "#8e2a62", "#d9b36c"

PEOPLE = {
    1: (man(TAN, "side", JET, a.shirt(SAPPHIRE, WHITE), mouth="grin"), SUN),
    2: (man(HONEY, "quiff", COCOA, a.hoodie(RED, WHITE), beard="short"), SKY),
    3: (man(BROWN, "curly", JET, a.tee(SAFFRON, WHITE), a.glasses(INK), jaw="oval"), AQUA),
    4: (man(WHEAT, "crop", JET, a.kurta(TEAL, IVORY), a.skullcap(IVORY), beard="short"), PEACH),
    5: (man(TAN, "crop", JET, a.suit(NAVY, SAFFRON), a.turban(SAFFRON), beard="royal"), MINT),
    6: (man(HONEY, "spiky", JET, a.striped(WHITE, NAVY), a.sunglasses(SAPPHIRE), mouth="grin", jaw="oval"), CORAL),
    7: (woman(HONEY, "long", JET, a.sari(RED, EMERALD), a.BINDI + a.BELL_EARRINGS), SUN),
    8: (woman(WHEAT, None, COCOA, a.tee(NAVY, NAVY), a.headscarf(TEAL)), PINK),
    9: (woman(TAN, "bob", JET, a.shirt(SAFFRON, WHITE), a.glasses(RED, 11), mouth="grin"), SKY),
    10: (woman(BROWN, "bun", JET, a.blouse(ROSE, GOLD_FLAT), a.HOOPS + a.hair_flowers(WHITE), PLUM), MINT),
    11: (woman(FAIR, "wavy", CHESTNUT, a.blouse(EMERALD, IVORY), a.STUDS, mouth="grin", iris="#3d7a4e"), LILAC),
    12: (woman(TAN, "braid", COCOA, a.kurta(AMETHYST, GOLD_FLAT), a.BINDI + a.STUDS), PEACH),
    13: (
        man(BROWN, "bald", SILVER, a.kurta(IVORY, MAROON), a.glasses(SLATE, 11), beard="moustache", jaw="round"),
        DUSK,
    ),
    14: (woman(HONEY, "tail", COCOA, a.hoodie(SAPPHIRE, WHITE), a.headband(ROSE), mouth="grin"), LEAF),
    15: (man(TAN, "crop", JET, a.shirt(EMERALD, RED), a.cap(RED), beard="stubble", mouth="grin"), SKY),
    16: (woman(TAN, None, JET, a.tee(SLATE, SLATE), a.headscarf(MAROON) + a.glasses(GOLD_FLAT, 10)), SUN),
    17: (man(DEEP, "crop", JET, a.suit(SLATE, RED), beard="goatee", mouth="grin"), PEACH),
    18: (woman(WHEAT, "buns", JET, a.striped(ROSE, WHITE), jaw="round", mouth="grin"), AQUA),
    19: (man(FAIR, "side", CHESTNUT, a.tee(AMETHYST, INK), a.headphones(TEAL), jaw="oval", iris=DENIM), LEAF),
    20: (woman(TAN, "bun", SILVER, a.sari(IVORY, RED), a.glasses(PLUM, 11) + a.BINDI, jaw="round"), CORAL),
    21: (man(HONEY, "side", JET, a.kurta(MAROON, GOLD_FLAT), beard="curled", jaw="round"), LILAC),
    22: (woman(DEEP, "cloud", JET, a.blouse(SUN, WHITE), a.HOOPS, mouth="grin"), PINK),
    23: (man(WHEAT, "crop", COCOA, a.hoodie(SLATE, SUN), a.beanie(TEAL), beard="stubble"), SUN),
    24: (woman(HONEY, "swept", HENNA, a.shirt(DENIM, SKY), a.sunglasses(PLUM) + a.HOOPS), MINT),
    25: (man(TAN, "crop", SILVER, a.kurta(NAVY, IVORY), a.skullcap(MAROON), beard="long"), AQUA),
    36: (
        woman(
            WHEAT,
            "long",
            JET,
            a.sari(RED, MAROON),
            a.CHOKER + a.BROW_JEWEL + a.NOSE_RING + a.BELL_EARRINGS,
            behind=a.veil(RED),
        ),
        MINT,
    ),
    37: (man(HONEY, "crop", JET, a.robe(IVORY, RED), a.jewelled_turban(ROSE, EMERALD, WHITE), beard="moustache"), DUSK),
    38: (woman(FAIR, "lob", BLOND, a.suit(SLATE, ROSE), a.STUDS, iris=DENIM), CORAL),
    39: (man(TAN, "crop", COCOA, a.shirt(DENIM, IVORY), a.hat(STRAW, MAROON), beard="curled"), LEAF),
    40: (woman(BROWN, "long", COCOA, a.tee(INK, ROSE), a.headphones(ROSE), mouth="grin"), LILAC),
    41: (man(DEEP, "curly", JET, a.tee(WHITE, RED), a.headband(RED), mouth="grin", jaw="oval"), SKY),
    42: (woman(HONEY, "wavy", JET, a.blouse(TEAL, WHITE), a.hat(IVORY, ROSE) + a.HOOPS), PEACH),
    43: (man(FAIR, "quiff", HENNA, a.waistcoat(EMERALD, NAVY), a.glasses(COCOA), beard="short", iris="#3d7a4e"), PINK),
    44: (woman(FAIR, "bob", "#7a45c9", a.hoodie(INK, AQUA), a.STUDS, PLUM), SUN),
    45: (man(BROWN, None, JET, a.suit(IVORY, INK), a.sunglasses(SAFFRON), beard="short"), CORAL),
    46: (woman(TAN, "swept", JET, a.sari(SUN, RED), a.hair_flowers(SAFFRON) + a.BINDI, mouth="grin"), AQUA),
    47: (man(WHEAT, "spiky", BLOND, a.hoodie(EMERALD, WHITE), jaw="oval", mouth="grin", iris=DENIM), DUSK),
    48: (woman(WHEAT, "braid", CHESTNUT, a.striped(IVORY, RED), a.beanie(RED)), SKY),
    49: (man(BROWN, "crop", JET, a.sashed(NAVY, RED), a.helmet(RED), beard="curled"), SUN),
    50: (woman(BROWN, None, JET, a.tee(AMETHYST, AMETHYST), a.headscarf(SUN), PLUM, mouth="grin"), DUSK),
    51: (man(TAN, "crop", COCOA, a.robe(AMETHYST, IVORY), a.crown(RED, RUBY), beard="royal"), MINT),
    52: (
        woman(HONEY, "wavy", COCOA, a.blouse(SAPPHIRE, GOLD_FLAT), a.tiara(SAPPHIRE, 7) + a.CHOKER + a.BELL_EARRINGS),
        PINK,
    ),
}
FIRST_ROBOT = 26

MEN = (
    man(TAN, "quiff", JET, a.shirt(WHITE, "#e4e8f2"), a.sunglasses(SLATE), beard="stubble"),
    man(HONEY, "side", JET, a.suit(NAVY, RED), beard="moustache"),
    man(BROWN, "crop", JET, a.striped(EMERALD, RED), mouth="grin"),
    man(WHEAT, "curly", COCOA, a.hoodie(SLATE, WHITE), beard="short"),
    man(TAN, "side", COCOA, a.kurta(SAFFRON, MAROON), a.glasses(INK), jaw="oval"),
    man(HONEY, "crop", JET, a.tee(INK, SLATE), a.cap(NAVY), beard="goatee"),
    man(BROWN, "side", SILVER, a.shirt(DENIM, SKY), beard="moustache", jaw="round"),
    man(TAN, "spiky", JET, a.tee(RED, WHITE), mouth="grin", jaw="oval"),
    man(HONEY, "crop", COCOA, a.kurta(WHITE, SKY), a.skullcap(WHITE), beard="short"),
    man(DEEP, "quiff", JET, a.shirt(ROSE, WHITE), beard="stubble", mouth="grin"),
    man(WHEAT, "bald", JET, a.suit(SLATE, TEAL), a.glasses(SLATE), beard="goatee", jaw="round"),
    man(TAN, "crop", JET, a.shirt(IVORY, WHITE), a.turban(NAVY), beard="short"),
)
WOMEN = (
    woman(HONEY, "swept", JET, a.sari(SAPPHIRE, IVORY), a.BINDI + a.STUDS),
    woman(TAN, None, JET, a.tee(SLATE, SLATE), a.headscarf(PINK), mouth="grin"),
    woman(WHEAT, "wavy", COCOA, a.shirt(WHITE, IVORY), a.sunglasses(COCOA)),
    woman(BROWN, "braid", JET, a.kurta(SAFFRON, RED), a.HOOPS, mouth="grin"),
    woman(HONEY, "lob", CHESTNUT, a.hoodie(LILAC, WHITE), a.glasses(INK, 10)),
    woman(TAN, "bun", JET, a.sari(IVORY, RED), a.hair_flowers(RED) + a.BINDI + a.BELL_EARRINGS),
    woman(FAIR, "long", JET, a.blouse(MAROON, GOLD_FLAT), a.STUDS, mouth="grin"),
    woman(HONEY, None, COCOA, a.tee(TEAL, TEAL), a.headscarf(NAVY)),
    woman(BROWN, "tail", JET, a.striped(WHITE, DENIM), a.STUDS, PLUM),
    woman(WHEAT, "bob", COCOA, a.kurta(EMERALD, IVORY), jaw="round", mouth="grin"),
    woman(TAN, "long", COCOA, a.blouse(ROSE, IVORY), a.NOSE_RING + a.HOOPS, behind=a.veil(SAFFRON)),
    woman(DEEP, "wavy", JET, a.suit(PLUM, INK), a.HOOPS, mouth="grin"),
)
DEALER = woman(
    HONEY,
    "bun",
    COCOA,
    a.waistcoat(MAROON, INK) + rect(120, 196, 20, 7, GOLD_FLAT, 2),
    a.BELL_EARRINGS + a.hair_flowers(IVORY),
    mouth="grin",
)

_SCENERY = (
    rect(0, 0, SIZE, SIZE, linear("#6fbdf2", "#e2f4ff"))
    + rect(0, 108, SIZE, 40, linear("#2b93c4", "#7fdbe0"))
    + path("M0 146Q100 132 200 144V200H0Z", "#f0d9a4"),
    rect(0, 0, SIZE, SIZE, linear("#a9dcf5", "#f1f9dc"))
    + circle(14, 84, 48, "#5fae62")
    + circle(190, 70, 52, "#74bd6a")
    + circle(160, 122, 36, "#459653")
    + rect(0, 134, SIZE, 66, "#8cc760"),
    rect(0, 0, SIZE, SIZE, linear("#8468c4", "#ff9a76", "#ffd58a"))
    + path("M0 104H16V78H38V116H60V96H140V110H158V68H178V98H200V200H0Z", "#5d4a8c", fill_opacity=0.7),
    rect(0, 0, SIZE, SIZE, linear("#b9773f", "#6e3b3a"))
    + "".join(
        circle(x, y, radius, "#ffe3a1", fill_opacity=0.4)
        for x, y, radius in ((26, 60, 15), (48, 30, 10), (160, 44, 17), (178, 88, 11), (22, 112, 10), (166, 124, 14))
    ),
    rect(0, 0, SIZE, SIZE, linear("#8cc4ee", "#fdf1dc"))
    + path("M0 110L30 70L90 130L168 60L200 96V200H0Z", "#7f9cc4")
    + path("M0 140Q50 104 100 140T200 124V200H0Z", "#5c9e7a"),
)


def _avatar(bust, colour):
    backdrop = rect(0, 0, SIZE, SIZE, radial(lighter(colour, 0.45), colour, darker(colour, 0.14), radius=0.72))
    rays = around(path(sector(100, 100, 150, 0, 15), WHITE, fill_opacity=0.1), 12, 100, 100)
    return document(SIZE, SIZE, backdrop, rays, place(bust, -4, -1, 1.04))


def _photograph(person, index):
    lean = (-6, 4, -3, 7)[index % 4]
    return document(
        SIZE, SIZE, _SCENERY[index % len(_SCENERY)], place(place(person.draw(), -100, -100), 100 + lean, 99, 0.98, lean)
    )


def _silhouette():
    return document(
        SIZE,
        SIZE,
        rect(0, 0, SIZE, SIZE, linear("#59629e", "#303768")),
        circle(100, 82, 38, "#c3c9ea"),
        path("M26 200C26 108 174 108 174 200Z", "#c3c9ea"),
    )


def pictures():
    yield "avatars/0", _silhouette()
    for index, (person, colour) in PEOPLE.items():
        yield f"avatars/{index}", _avatar(person.draw(), colour)
    for index, (robot, colour) in enumerate(ROBOTS, FIRST_ROBOT):
        yield f"avatars/{index}", _avatar(robot, colour)
    for index in range(len(MEN)):
        yield f"portraits/male_{index + 1}", _photograph(MEN[index], index)
        yield f"portraits/female_{index + 1}", _photograph(WOMEN[index], index + 2)
    yield "dealer", document(200, 220, place(DEALER.draw(), 0, -10))
