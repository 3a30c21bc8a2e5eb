"""Every clip of the app, as a function named after its file. The tunes share C major, so that they overlap well."""

import math

from synth import bell, glide, harp, horn, marimba, metal, mix, room, run, snap, swish, voice, wood

CLIPS = {}
QUIET, MODERATE, LOUD = -23, -19, -16


def clip(loudness):
    def add(compose):
        CLIPS[compose.__name__] = (compose, loudness)
        return compose
    return add


def card(random, brightness=1.0):
    """A card slides, and lands on felt."""
    return mix((0, 0.45, swish(random, 0.07, 1800 * brightness, 3800 * brightness)),
               (0.05, 1, snap(random, 0.045, 2300 * brightness)), (0.05, 0.3, wood(190 * brightness)))


def chip(random):
    return mix((0, 0.6, wood(random.uniform(2500, 3300), 0.035)), (0, 0.6, snap(random, 0.012, 4200)))


def bubble(frequency, seconds=0.05):
    return glide(lambda x: frequency * (1 + 0.9 * x * x), seconds)


def sparkle(random, start, count, step, gain):
    notes = ["C7", "D7", "E7", "G7", "A7"]
    return [(start + i * step, gain * (1 - i / (count + 2)), bell(random.choice(notes), 0.3)) for i in range(count)]


@clip(QUIET)
def button_click(random):
    return mix((0, 1, marimba("G5", 0.09)), (0, 0.35, snap(random, 0.012, 3000)))


@clip(QUIET)
def button_tap(random):
    return mix((0, 1, wood("E4", 0.09)), (0.08, 0.8, wood("C4", 0.12)))


@clip(QUIET)
def card_deal(random):
    return card(random)


@clip(QUIET)
def card_giving(random):
    return mix((0, 1, swish(random, 0.2, 3400, 1200)), (0.15, 0.6, snap(random, 0.05, 1500)))


@clip(QUIET)
def card_sort(random):
    riffle = [(0.3 * (i / 12) ** 0.8, 0.5 + i / 24, snap(random, 0.022, 1900 + 130 * i)) for i in range(12)]
    return mix(*riffle, (0, 0.2, swish(random, 0.32, 1500, 3200)), (0.34, 0.5, wood(230, 0.08)))


@clip(QUIET)
def card_receiving(random):
    return mix(*[(0.075 * i, random.uniform(0.6, 1), card(random, 0.85 + 0.025 * i)) for i in range(13)])


@clip(QUIET)
def card_dealonebyone(random):
    return mix(*[(0.06 * i, random.uniform(0.7, 1), mix((0, 1, snap(random, 0.04, 3000 - 90 * i)), (0, 0.25, wood(320))))
                 for i in range(13)])


@clip(MODERATE)
def client_turn(random):
    return room(mix(*run(bell, "G5 C6", 0.12, seconds=0.55)))


@clip(MODERATE)
def lead_win(random):
    return room(mix(*run(marimba, "E5 G5 C6", 0.08)))


@clip(MODERATE)
def per_hand_win_sound(random):
    return room(mix(*run(marimba, "C5 E5 G5", 0.07), *run(bell, "C6 E6", 0, 0.21, 0.6, seconds=0.7)))


@clip(LOUD)
def match_win(random):
    return room(mix(*run(horn, "G4 C5 E5", 0.13, seconds=0.15), *run(horn, "G5 E5 C5", 0, 0.39, 0.55, seconds=0.3),
                    *run(horn, "F5 A4", 0, 0.7, 0.6, seconds=0.15), *run(horn, "G5 B4", 0, 0.85, 0.6, seconds=0.15),
                    *run(horn, "C6 G5 E5 C4", 0, 1.0, 0.5, seconds=1.0), (1.0, 0.9, marimba("C3", 0.8)),
                    *sparkle(random, 1.05, 9, 0.09, 0.3)), 0.3, 0.5)


@clip(MODERATE)
def lose_match(random):
    return room(mix(*run(harp, "E5 D5 B4", 0.24, seconds=0.7), *run(harp, "A3 E4 A4 C5", 0.03, 0.75, 0.5, seconds=1.3)))


@clip(MODERATE)
def trump_break(random):
    return room(mix((0, 0.5, swish(random, 0.2, 600, 3600)), (0.16, 1, marimba("G3", 0.5)),
                    *run(harp, "G4 D5 G5 B5", 0.025, 0.16, 0.5)), 0.3)


@clip(QUIET)
def ticktock(random):
    return mix(*run(wood, "A5 E5", 0.5, seconds=0.09))


@clip(MODERATE)
def tick_sound(random):
    return mix(*[(0.25 * i, 0.5 + i / 20, wood("D6" if i % 2 else "G6", 0.05)) for i in range(11)])


@clip(MODERATE)
def check_audio_clip(random):
    knock = mix((0, 1, wood(210, 0.1)), (0, 0.5, snap(random, 0.03, 900)))
    return mix((0, 1, knock), (0.14, 0.85, knock))


@clip(QUIET)
def raise_or_call_audio_clip(random):
    stack = [(0.1 + 0.26 * (1 - 0.75 ** i), 1 - i / 10, chip(random)) for i in range(7)]
    return mix((0, 0.25, swish(random, 0.16, 700, 1500)), *stack)


@clip(QUIET)
def chips(random):
    # It is played at about three quarters of its pitch.
    return mix(*[(start, 1 - start * 3, chip(random)) for start in (0, 0.035, 0.085, 0.11, 0.16)])


@clip(QUIET)
def animated_coin(random):
    return room(mix(*[(0.06 * i + random.uniform(0, 0.035), 0.3 + math.sin(math.pi * (i + 1) / 18),
                       metal(random.uniform(2100, 3300))) for i in range(17)]), 0.12)


@clip(QUIET)
def coin_collect(random):
    return mix((0, 0.7, metal("G6", 0.1)), (0.045, 1, metal("C7", 0.2)))


@clip(QUIET)
def wheel_tick(random):
    return mix((0, 1, wood(1250, 0.03)), (0, 0.6, snap(random, 0.01, 3200)))


@clip(LOUD)
def spin_end(random):
    return room(mix(*run(bell, "G5 C6 E6", 0.06, seconds=0.4), *run(bell, "G6 E6 C6", 0.01, 0.26, 0.6, seconds=1.1),
                    (0.26, 0.8, marimba("C4", 0.6)), *sparkle(random, 0.4, 5, 0.08, 0.25)), 0.3)


@clip(MODERATE)
def levelup_anim_sound(random):
    return room(mix(*run(harp, "C4 E4 G4 A4 C5 E5 G5 A5 C6 E6 G6", 0.06, seconds=0.8),
                    (0, 0.4, swish(random, 0.9, 500, 4500, 3)), *sparkle(random, 0.7, 8, 0.08, 0.4)), 0.3, 0.4)


@clip(MODERATE)
def levelup_badge_sound(random):
    return room(mix((0, 1, marimba("C3", 0.5)), *run(horn, "C4 G4 C5", 0, 0, 0.35, seconds=0.2),
                    (0.65, 1, marimba("G3", 0.6)), *run(horn, "E4 G4 C5 E5", 0, 0.65, 0.35, seconds=0.9)), 0.3, 0.4)


@clip(MODERATE)
def angry(random):
    growl = [s * (0.65 + 0.35 * math.sin(i / 250)) for i, s in enumerate(voice(135, 175, 0.4, (480, 1250)))]
    return mix((0, 1, growl), (0.38, 1, voice(200, 110, 0.22, (600, 1050))))


@clip(MODERATE)
def cry(random):
    sobs = [(0.17 * i, 0.8, voice(470, 410, 0.13, (500, 900))) for i in range(2)]
    return room(mix(*sobs, (0.38, 1, voice(520, 320, 0.7, (650, 1000), 0.035))), 0.1)


@clip(MODERATE)
def laugh(random):
    breaths = [(0.135 * i, 0.35, swish(random, 0.05, 1300, 1100, 2)) for i in range(6)]
    return mix(*breaths, *[(0.135 * i + 0.025, 1 - i / 10, voice(400 - 20 * i, 340 - 20 * i, 0.1)) for i in range(6)])


@clip(MODERATE)
def wink(random):
    return room(mix((0, 0.7, glide(lambda x: 600 + 900 * x * x, 0.13)), (0.13, 1, bell("A6", 0.4))))


# A gift's sound is stopped when the gift has been shown, so each is shorter than its gift's time.
@clip(MODERATE)
def gift_rose(random):
    return room(mix(*run(harp, "F4 A4 C5 E5 G5 A5 E6", 0.09, seconds=1.0)), 0.35)


@clip(QUIET)
def gift_tea(random):
    pour = [(t, random.uniform(0.15, 0.45), bubble(random.uniform(380, 720) + 350 * t))
            for t in (random.uniform(0.05, 1.4) for _ in range(70))]
    return room(mix(*pour, (0, 0.25, swish(random, 1.6, 900, 2000, 2)),
                    *run(metal, "E7 E7 E7", 0.17, 1.75, 0.6, seconds=0.45)), 0.15)


@clip(MODERATE)
def gift_cake(random):
    return mix((0, 0.9, bubble(320, 0.06)), (0, 0.5, snap(random, 0.04, 1800)),
               *run(bell, "A5 C6 A5 F6", 0.1, 0.08, 0.6, seconds=0.4))


@clip(MODERATE)
def gift_tomato(random):
    drips = [(0.14 + 0.08 * i, 0.3 - 0.05 * i, bubble(random.uniform(400, 800), 0.04)) for i in range(4)]
    return mix((0, 0.7, glide(lambda x: 300 - 210 * x, 0.11)), (0, 1.3, snap(random, 0.28, 1300)), *drips)


@clip(MODERATE)
def gift_trophy(random):
    return room(mix(*run(horn, "C5 C5 C5", 0.11, seconds=0.1), *run(horn, "F4 A4 C5 F5", 0, 0.35, 0.45, seconds=0.9),
                    (0.35, 0.4, snap(random, 0.9, 5000))), 0.3)


@clip(QUIET)
def gift_diamond(random):
    return mix(*run(bell, "E6 B6 E7 G7 B7", 0.05, seconds=0.45))
