"""The instruments that the clips are played on. A sound is a list of samples at RATE."""

import math

RATE = 44100
TAU = 2 * math.pi
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hertz(note):
    """A frequency as it is, or that of a note such as "C5" or "Eb4"."""
    if not isinstance(note, str):
        return note
    semitones = SEMITONES[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** (semitones / 12 + int(note[-1]) - 4)


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def mix(*layers):
    """Adds up (start in seconds, gain, sound) layers."""
    out = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for i, sample in enumerate(sound, int(start * RATE)):
            out[i] += gain * sample
    return out


def run(instrument, notes, step, start=0.0, gain=1.0, **options):
    """Layers that play the notes of a text one after another; with a step of 0, a chord."""
    return [(start + i * step, gain, instrument(note, **options)) for i, note in enumerate(notes.split())]


def shaped(sound, attack, release):
    """Rounds off both ends, so that neither clicks."""
    def ease(x):
        return 1.0 if x >= 1 else math.sin(x * math.pi / 2) ** 2

    last = len(sound) - 1
    return [s * ease(i / (attack * RATE)) * ease((last - i) / (release * RATE)) for i, s in enumerate(sound)]


def struck(note, seconds, partials, attack=0.002):
    """Something hit: (frequency ratio, level, how much faster it dies) for each of its partials."""
    out = [0.0] * int(seconds * RATE)
    for ratio, level, damping in partials:
        frequency = hertz(note) * ratio
        if frequency < 14000:
            turn, decay = TAU * frequency / RATE, -5 * damping / len(out)
            out = [s + level * math.sin(turn * i) * math.exp(decay * i) for i, s in enumerate(out)]
    return shaped(out, attack, seconds / 4)


def bell(note, seconds=0.8):
    return struck(note, seconds, [(1, 1, 1), (2, 0.3, 1.6), (3.01, 0.12, 2.4), (4.2, 0.06, 4)])


def marimba(note, seconds=0.4):
    return struck(note, seconds, [(1, 1, 1), (3.93, 0.22, 4), (9.2, 0.04, 9)], 0.003)


def harp(note, seconds=1.0):
    return struck(note, seconds, [(n, n ** -1.7, n ** 0.7) for n in range(1, 8)], 0.005)


def wood(note, seconds=0.06):
    return struck(note, seconds, [(1, 1, 1), (1.58, 0.45, 1.6), (2.71, 0.25, 2.6)], 0.0007)


def metal(note, seconds=0.25):
    return struck(note, seconds, [(1, 1, 1), (1.51, 0.5, 1.3), (2.32, 0.3, 1.9), (2.94, 0.12, 2.8)], 0.0006)


def glide(pitch, seconds, harmonics=(1,), vibrato=0.0):
    """A tone whose frequency is pitch(x), as x goes from 0 to 1."""
    out, phase = [], 0.0
    for t in times(seconds):
        phase += TAU * pitch(t / seconds) * (1 + vibrato * math.sin(TAU * 6 * t)) / RATE
        out.append(sum(level * math.sin(n * phase) for n, level in enumerate(harmonics, 1)))
    return shaped(out, min(0.012, seconds / 8), seconds / 2)


def horn(note, seconds=0.3):
    frequency = hertz(note)
    return glide(lambda x: frequency, seconds, (1, 0.6, 0.38, 0.2, 0.1, 0.05), 0.003)


def voice(start, end, seconds, vowel=(750, 1200), vibrato=0.0):
    """A cartoon syllable: a slide in pitch, coloured by two formants."""
    middle = (start + end) / 2
    harmonics = [(0.35 + sum(1 / (1 + ((n * middle - formant) / 150) ** 2) for formant in vowel) * 2) / n ** 1.2
                 for n in range(1, int(3200 / middle))]
    return glide(lambda x: start + (end - start) * x, seconds, harmonics, vibrato)


def air(random, seconds, start, end, sharpness=1.0):
    """Noise in a band that slides from one frequency to another, peaking at 1."""
    out, low, band, smooth = [], 0.0, 0.0, 0.0
    for t in times(seconds):
        step = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += step * band
        band += step * (random.uniform(-1, 1) - low - band / sharpness)
        smooth += 0.5 * (band - smooth)
        out.append(smooth)
    peak = max(map(abs, out))
    return [s / peak for s in out]


def swish(random, seconds, start, end, sharpness=1.2):
    return shaped(air(random, seconds, start, end, sharpness), seconds * 0.4, seconds * 0.6)


def snap(random, seconds, frequency):
    noise = air(random, seconds, frequency, frequency * 0.7)
    return shaped([s * math.exp(-5 * i / len(noise)) for i, s in enumerate(noise)], 0.0006, seconds / 4)


def room(sound, wet=0.2, tail=0.3):
    """The echoes of a small room."""
    out = sound + [0.0] * int(tail * RATE)
    dry = list(out)
    for seconds in (0.0297, 0.0371, 0.0411, 0.0533):
        delay, feedback = int(seconds * RATE), 0.02 ** (seconds / tail)
        echo, dull = [0.0] * len(dry), 0.0
        for i in range(delay, len(dry)):
            dull += 0.45 * (dry[i - delay] + feedback * echo[i - delay] - dull)
            echo[i] = dull
            out[i] += wet / 2 * dull
    return out


def finished(sound, loudness):
    """Brings the loudest twentieth of a second to `loudness` decibels, keeping headroom, and ends in silence."""
    centred, drift = [], 0.0
    for sample in sound:
        drift += 0.004 * (sample - drift)
        centred.append(sample - drift)
    peak, window = max(map(abs, centred)), RATE // 20
    while abs(centred[-1]) < peak / 500:
        centred.pop()
    power = max(sum(s * s for s in centred[i:i + window]) / window for i in range(0, len(centred), window // 4))
    gain = min(10 ** (loudness / 20) / math.sqrt(power), 0.7 / peak)
    return [s * gain for s in shaped(centred, 0.0003, 0.012)] + [0.0] * (RATE // 100)
