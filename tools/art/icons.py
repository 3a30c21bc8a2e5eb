"""White icons on a 48 x 48 grid, all in one weight of line."""

from motifs import WHITE, pip
from svg import around, circle, document, line, path, place, rect, ring, star

WEIGHT = 4


def _stroke(outline):
    return line(outline, WHITE, WEIGHT)


def _solid(outline):
    return path(outline, WHITE, stroke=WHITE, stroke_width=2, stroke_linejoin="round", fill_rule="evenodd")


def _dot(x, y, radius=2.6):
    return circle(x, y, radius, WHITE)


def _ring(x=24, y=24, radius=19):
    return ring(x, y, radius, WHITE, WEIGHT)


def _box(x, y, width, height, corner=4):
    return rect(x, y, width, height, "none", corner, stroke=WHITE, stroke_width=WEIGHT)


def _bust(x):
    return _dot(x, 15, 8.5) + _solid(f"M{x - 14} 41C{x - 14} 23 {x + 14} 23 {x + 14} 41Z")


_MIC = rect(17, 4, 14, 25, WHITE, 7) + _stroke("M11 23C11 39 37 39 37 23M24 36V43M17 43H31")
_SPEAKER = _solid("M5 18H13L24 9V39L13 30H5Z")
_SLASH = _stroke("M7 6L41 42")
_WAVES = _stroke("M5 18Q24 2 43 18M12 26Q24 16 36 26M19 33Q24 29 29 33") + _dot(24, 40, 3)
_STAR = star(24, 25.5, 20, 9.6)

ICONS = {
    "back": _stroke("M30 9L15 24L30 39"),
    "forward": _stroke("M18 9L33 24L18 39"),
    "up": _stroke("M9 31L24 16L39 31"),
    "down": _stroke("M9 17L24 32L39 17"),
    "close": _stroke("M11 11L37 37M37 11L11 37"),
    "check": _stroke("M8 25L19 36L40 13"),
    "plus": _stroke("M24 9V39M9 24H39"),
    "minus": _stroke("M9 24H39"),
    "menu": _stroke("M8 12H40M8 24H40M8 36H40"),
    "settings": ring(24, 24, 11.5, WHITE, 9) + around(_solid("M21.5 4H26.5L28 11H20Z"), 8, 24, 24),
    "share": _stroke("M35 11L12 24L35 37") + _dot(35, 11, 6.5) + _dot(12, 24, 6.5) + _dot(35, 37, 6.5),
    "home": _solid("M24 6L43 23H38V41H29V29H19V41H10V23H5Z"),
    "exit": _stroke("M21 7H11Q7 7 7 11V37Q7 41 11 41H21M19 24H42M33 15L42 24L33 33"),
    "info": _ring() + _dot(24, 15) + _stroke("M24 23V34"),
    "help": _ring() + _dot(24, 34.5) + _stroke("M18 18.5C19 11 31 12 30 19C29.5 23 24 23 24 27.5"),
    "emote": _ring() + _dot(17.5, 20, 3) + _dot(30.5, 20, 3) + _stroke("M16 29Q24 38 32 29"),
    "chat": _stroke("M11 8H37Q43 8 43 14V28Q43 34 37 34H23L13 42V34H11Q5 34 5 28V14Q5 8 11 8Z")
    + _dot(15, 21)
    + _dot(24, 21)
    + _dot(33, 21),
    "gift": _solid("M6 17H21V24H6ZM27 17H42V24H27ZM9 29H21V42H9ZM27 29H39V42H27Z")
    + _stroke("M24 15C21 1 7 8 16 14H32C41 8 27 1 24 15"),
    "mic": _MIC,
    "mic_off": place(_MIC, opacity=0.6) + _SLASH,
    "speaker": _SPEAKER + _stroke("M31 18Q36 24 31 30M37 11Q49 24 37 37"),
    "speaker_off": _SPEAKER + _stroke("M32 18L44 30M44 18L32 30"),
    "music": _stroke("M18 36V11L39 7V32M18 18L39 14") + _dot(13, 36, 7) + _dot(34, 32, 7),
    "vibration": _box(15, 6, 18, 36) + _stroke("M8 15L4 21L8 27L4 33M40 15L44 21L40 27L44 33"),
    "language": _stroke("M4 11H26M15 6V11M22 11Q19 24 6 30M10 17Q13 24 20 27M24 42L34 19L44 42M28 35H40"),
    "star": _solid(_STAR),
    "star_outline": _stroke(star(24, 25.5, 19, 9.6)),
    "like": _solid("M5 22H11V41H5ZM16 22Q23 15 24 6C32 6 31 14 29 19H39Q44 20 43 25L40 37Q39 41 34 41H16Z"),
    "heart": pip("heart", 24, 24, 40, WHITE),
    "add_friend": _bust(18) + _stroke("M39 13V25M33 19H45"),
    "remove_friend": _bust(18) + _stroke("M33 20H45"),
    "friends": _bust(17) + _dot(35, 17, 6.5) + _solid("M32 28Q45 27 45 41H36Q36 33 32 28Z"),
    "person": _bust(24),
    "edit": _solid("M7 41L9 31L27 13L35 21L17 39ZM31 9L35 5L43 13L39 17Z"),
    "copy": _box(17, 16, 24, 26) + _stroke("M10 32Q7 32 7 28V10Q7 6 11 6H27Q31 6 31 9"),
    "paste": _box(9, 9, 30, 34) + rect(16, 3, 16, 11, WHITE, 3) + _stroke("M17 24H31M17 33H27"),
    "lock": _stroke("M15 22V15C15 3 33 3 33 15V22")
    + _solid("M9 22H39V42H9ZM20 30Q20 33 22 34V38H26V34Q28 33 28 30" "C28 25 20 25 20 30Z"),
    "play": _solid("M14 8L41 24L14 40Z"),
    "pause": _solid("M12 9H19V39H12ZM29 9H36V39H29Z"),
    "video": _box(5, 9, 38, 30, 6) + _solid("M20 18L31 24L20 30Z"),
    "refresh": _stroke("M40 28A16.5 16.5 0 1 1 38 15M40 6V17H29"),
    "undo": _stroke("M17 8L7 18L17 28M8 18H29C45 18 45 40 29 40H18"),
    "sort": _stroke("M15 40V8M6 17L15 8L24 17M33 8V40M24 31L33 40L42 31"),
    "eye": _stroke("M4 24C14 7 34 7 44 24C34 41 14 41 4 24Z") + _dot(24, 24, 6.5),
    "trophy": _solid("M14 6H34V18C34 33 14 33 14 18Z")
    + _stroke("M13 11H6Q6 23 16 24M35 11H42Q42 23 32 24M24 30V40M15 41H33"),
    "crown": _solid("M9 33L5 13L16 22L24 8L32 22L43 13L39 33Z") + _stroke("M10 40H38"),
    "clock": _ring() + _stroke("M24 13V25L32 29"),
    "key": _ring(15, 33, 9) + _stroke("M22 26L40 8M37 11L43 17M30 18L35 23"),
    "globe": _ring() + _stroke("M5 24H43M24 5C12 16 12 32 24 43C36 32 36 16 24 5"),
    "scoreboard": _box(5, 8, 38, 32) + _stroke("M5 18H43M5 29H43M19 8V40"),
    "cards": _box(18, 7, 24, 34) + pip("spade", 30, 24, 14, WHITE) + _stroke("M11 12L7 13Q4 14 5 18L11 39"),
    "search": _ring(20, 20, 13) + _stroke("M30 30L42 42"),
    "warning": _stroke("M24 6L44 41H4ZM24 19V28") + _dot(24, 34.5),
    "online": _WAVES,
    "offline": place(_WAVES, opacity=0.6) + _SLASH,
    "robot": _box(9, 15, 30, 26, 7)
    + _stroke("M24 14V8M3 25V31M45 25V31M20 34H28")
    + _dot(24, 6, 3.6)
    + _dot(18, 25, 3.2)
    + _dot(30, 25, 3.2),
    "bell": _solid("M7 35Q12 30 12 21C12 3 36 3 36 21Q36 30 41 35ZM20 40H28C27 45 21 45 20 40Z") + _dot(24, 6),
    "shop": _stroke("M10 16H38L41 42H7ZM17 22V13C17 3 31 3 31 13V22"),
    "link": _stroke("M22 13L26 9C35 1 47 13 39 22L35 26M26 35L22 39C13 47 1 35 9 26L13 22M18 30L30 18"),
    "mail": _box(5, 10, 38, 28) + _stroke("M7 13L24 27L41 13"),
    "send": _solid("M6 8L43 24L6 40L10 27L26 24L10 21Z"),
    "trash": _stroke("M7 13H41M18 12V6H30V12M11 14L13 42H35L37 14M20 22V34M28 22V34"),
    "shield": _stroke("M24 5Q32 10 40 10C41 28 36 38 24 43C12 38 7 28 8 10Q16 10 24 5ZM17 24L22 29L31 19"),
    "flag": _stroke("M10 6V43") + _solid("M10 8C20 3 28 14 40 8V27C28 33 20 22 10 27Z"),
    "bulb": _stroke("M18 33C18 27 11 26 11 18C11 1 37 1 37 18C37 26 30 27 30 33ZM19 41H29"),
    "no_ads": _ring() + _stroke("M11 11L37 37"),
    "spinner": _stroke("M24 5A19 19 0 1 1 5 24"),
}


def pictures():
    for name, shapes in ICONS.items():
        yield f"icons/{name}", document(48, 48, shapes)
