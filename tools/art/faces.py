"""Faces and hair, on a 200 x 200 grid: the head spans x 62 to 138, from y 44 to the chin at 141."""

from motifs import WHITE
from svg import circle, clipped, darker, ellipse, lighter, line, mirrored, mix, path, radial, shaded

FAIR, WHEAT, HONEY, TAN, BROWN, DEEP = "#f8d3b4", "#efbd92", "#e0a674", "#cb8d5c", "#ac6f45", "#80502f"
JET, COCOA, CHESTNUT, HENNA, BLOND, SILVER = "#211a22", "#3a241c", "#633a22", "#a3431f", "#d9a94e", "#d5d6de"
LASH = "#22120f"

JAWS = {
    "oval": "M63 86C63 56 78 44 100 44S137 56 137 86C137 116 119 140 100 140S63 116 63 86Z",
    "square": "M62 86C62 56 78 44 100 44S138 56 138 86C138 108 135 120 126 129Q114 142 100 142T74 129C65 120 62 108 "
    "62 86Z",
    "round": "M61 90C61 56 78 44 100 44S139 56 139 90C139 124 122 140 100 140S61 124 61 90Z",
}


def shadow_of(skin, amount=0.3):
    return mix(skin, "#6b2414", amount)


def neck(skin):
    return path("M85 125V150Q80 158 64 162V200H136V162Q120 158 115 150V125Z", shadow_of(skin, 0.08)) + path(
        "M85 125V140Q100 156 115 143V125Z", shadow_of(skin, 0.34)
    )


def head(skin, jaw):
    ear = ellipse(61, 98, 7, 10.5, shadow_of(skin, 0.1)) + line("M61 93Q57 96 61 103", shadow_of(skin, 0.4), 1.6)
    light = radial((0, lighter(skin, 0.16)), (0.6, skin), (1, shadow_of(skin, 0.24)), centre=(0.43, 0.45), radius=0.66)
    blush = ellipse(77, 112, 13, 10, radial((0, "#f0524f", 0.3), (1, "#f0524f", 0)))
    nose = path("M102 95Q104 104 107 109Q106 114 100 114Q105 109 102 95Z", shadow_of(skin, 0.22)) + line(
        "M93.5 110.5Q96 113 100 114Q104 113 106.5 110.5", shadow_of(skin, 0.55), 1.7
    )
    return mirrored(ear) + path(JAWS[jaw], light) + mirrored(blush) + nose


def eyes(iris, brow, feminine):
    opening = "M74 95C77 87.5 88 86.5 92.5 96C87 100.5 79 100.5 74 95Z"
    eye = (
        path(opening, "#fffaf5")
        + clipped(path(opening, WHITE), circle(84, 94, 5.3, iris), circle(84, 94, 2.9, "#120a0a"))
        + line("M73.5 95C77 87.5 88 86.5 92.5 95.5", LASH, 2.4 if feminine else 1.9)
    )
    if feminine:
        eye += path("M77 91L68.5 90.5Q71 95 75 96Z", LASH)
        eye += path("M71 84Q80 75 93 81.5L92.5 84Q81 79.5 71 84Z", brow)
    else:
        eye += path("M70 85Q78 75.5 93 80.5Q94.5 83 93 85.5Q80 81.5 70 85Z", brow)
    return mirrored(eye) + circle(82.3, 92.2, 1.6, WHITE) + circle(114.3, 92.2, 1.6, WHITE)


def mouth(kind, skin, lipstick):
    lip = lipstick or mix(skin, "#a3342f", 0.5)
    if kind == "grin":
        return path(
            "M86.5 120.5Q100 123 113.5 120.5Q110 132 100 132T86.5 120.5Z",
            "#5c1519",
            stroke=lip,
            stroke_width=2.6 if lipstick else 1.4,
            stroke_linejoin="round",
        ) + path("M88.5 121.8Q100 124 111.5 121.8L109.5 126Q100 128.5 90.5 126Z", WHITE)
    if lipstick:
        return (
            path("M87 121.5Q95 118.5 100 120.8Q105 118.5 113 121.5Q108 131 100 131T87 121.5Z", lip)
            + line("M87 121.5Q100 127.5 113 121.5", darker(lip, 0.5), 1.3)
            + ellipse(99, 128, 3.6, 0.9, lighter(lip, 0.4))
        )
    return path("M90 124.5Q100 128 110 124Q106 131 100 131T90 124.5Z", lip) + line(
        "M87 121.5Q100 130 113 121", shadow_of(skin, 0.85), 2
    )


def beard(kind, colour):
    fill = shaded(colour, 0.12)
    gap = "C133 108 127 114 118 116Q116 134 100 134T82 116C73 114 67 108 65 94Z"
    short = "M62 94C60 126 78 149 100 149S140 126 138 94H135" + gap
    trim = path("M100 116C92 113 84 116 82 124Q91 121 100 120.5Q109 121 118 124C116 116 108 113 100 116Z", fill)
    curled = mirrored(path("M100 115.5C92 111 87 118 79 117Q74 116 73 110C69 124 88 127 100 120Z", colour))
    strands = mirrored(line("M78 132Q81 146 89 154M92 142Q93 154 97 162", lighter(colour, 0.2), 1.3))
    return {
        None: "",
        "stubble": path("M62 96C63 124 80 142 100 142S137 124 138 96H135" + gap, colour, fill_opacity=0.25),
        "moustache": trim,
        "curled": curled,
        "goatee": trim + path("M88 132Q100 137 112 132Q111 147 100 148Q89 147 88 132Z", fill),
        "short": path(short, fill) + trim,
        "royal": path(short, fill) + curled,
        "long": path("M62 94C56 132 78 162 100 172C122 162 144 132 138 94H135" + gap, fill) + strands + curled,
    }[kind]


_PARTED = "M100 54C94 70 76 76 66 88L63 102C50 66 66 35 100 36C134 35 150 66 137 102L134 88C124 76 106 70 100 54Z"
_SWEPT = "M116 56C106 72 82 76 67 86L63 104C48 66 66 34 102 35C136 35 150 68 137 104C135 84 126 70 116 56Z"
_FRINGE = "M66 78Q100 70 134 78L137 108C152 66 136 35 100 35S48 66 63 108Z"
_LONG = "M58 72C50 110 52 130 42 166Q50 186 100 184Q150 186 158 166C148 130 150 110 142 72Z"
_WAVY = "M60 62C44 84 54 98 45 114S50 138 41 154Q42 182 100 180Q158 182 159 154C150 138 164 130 155 114S156 84 140 62Z"
_BOB = "M58 70C48 100 46 130 58 143Q100 152 142 143C154 130 152 100 142 70Z"

# Style: what lies behind the head, what lies over it, and where the light catches it.
HAIR = {
    "crop": (
        "",
        "M62 95C54 60 68 37 100 37S146 60 138 95L134 92C133 78 131 70 126 64Q100 58 74 64C69 70 67 78 66 92Z",
        "M76 50Q92 42 110 45",
    ),
    "side": (
        "",
        "M62 96C52 70 56 50 70 44C80 28 122 26 134 46C146 54 145 74 138 96L134 92C134 80 130 70 123 62"
        "C110 72 88 71 73 67Q67 78 66 92Z",
        "M74 54Q94 54 114 44M80 45Q94 37 108 37",
    ),
    "quiff": (
        "",
        "M62 95C56 76 56 60 64 50C64 32 90 20 122 24L119 29C140 30 148 60 138 95L134 92Q134 74 127 63"
        "C112 58 92 66 74 63Q67 76 66 92Z",
        "M76 52Q82 36 104 32M94 52Q104 40 122 39",
    ),
    "spiky": (
        "",
        "M62 95L55 60L62 61L60 42L72 45L77 28L89 36L101 22L110 35L126 27L128 43L142 42L139 58L146 59L138 95"
        "L134 92L128 66L118 71L113 63L100 71L95 63L82 71L73 66L66 92Z",
        "M82 52L86 43M102 50L103 38",
    ),
    "curly": (
        "",
        "M62 95L58 80A11 11 0 0 1 56 59A13 13 0 0 1 69 40A15 15 0 0 1 92 30A16 16 0 0 1 118 33A14 14 0 0 1 138"
        " 47A13 13 0 0 1 145 68Q147 78 141 82L138 95L134 92L131 72A9 9 0 0 1 117 66A11 11 0 0 1 99 65"
        "A11 11 0 0 1 82 67A9 9 0 0 1 69 73L66 92Z",
        "M70 54q3-8 11-6M92 44q6-7 13-2M116 48q8-3 12 5",
    ),
    "bald": ("", "M62 96Q55 76 65 62Q70 76 66 94ZM138 96Q145 76 135 62Q130 76 134 94Z", ""),
    "long": (_LONG, _PARTED, "M68 66Q75 49 90 45M112 45Q124 49 130 60"),
    "swept": (_LONG, _SWEPT, "M70 68Q84 62 102 49"),
    "wavy": (_WAVY, _SWEPT, "M70 68Q84 62 102 49"),
    "bob": (_BOB, _FRINGE, "M70 60Q80 46 100 45"),
    "lob": (_BOB, _SWEPT, "M70 68Q84 62 102 49"),
    "bun": ("M79 36a21 19 0 1 1 42 0v10H79Z", _PARTED, "M68 66Q75 49 90 45M88 28Q96 21 106 23"),
    "buns": ("M45 48a18 18 0 1 1 0 .1ZM119 48a18 18 0 1 1 0 .1Z", _FRINGE, "M70 60Q80 46 100 45"),
    "tail": ("M120 40C156 22 168 70 158 100Q152 126 164 146C134 140 134 104 132 80Z", _SWEPT, "M70 68Q84 62 102 49"),
    "braid": ("M60 80Q56 120 76 134H124Q144 120 140 80Z", _PARTED, "M68 66Q75 49 90 45"),
    "cloud": (
        "M56 124A20 20 0 0 1 39 92A21 21 0 0 1 46 55A23 23 0 0 1 78 27A28 28 0 0 1 122 27A23 23 0 0 1 154 55"
        "A21 21 0 0 1 161 92A20 20 0 0 1 144 124Q100 150 56 124Z",
        "M62 94Q54 40 100 40T138 94Q132 62 100 60Q68 62 62 94Z",
        "M56 62q3-10 12-11M84 36q10-8 20-3M128 44q9 2 12 11",
    ),
    None: ("", "", ""),
}


def hair_behind(style, colour):
    outline = HAIR[style][0]
    return path(outline, shaded(darker(colour, 0.12), 0.1)) if outline else ""


def hair_in_front(style, colour):
    _, outline, shine = HAIR[style]
    hair = path(outline, shaded(colour, 0.1)) if outline else ""
    if shine:
        hair += line(shine, lighter(colour, 0.22), 2.4)
    if style == "braid":
        for link in range(8):
            hair += ellipse(131 + link * 1.2 + link % 2 * 3, 128 + link * 10, 9 - link * 0.3, 8, shaded(colour, 0.16))
    return hair
