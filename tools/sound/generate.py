#!/usr/bin/env python3
"""Writes the clips into assets/sound: those named, or all. Needs oggenc. Every run gives the same files."""

import pathlib
import random
import struct
import subprocess
import sys

sys.dont_write_bytecode = True

from clips import CLIPS
from synth import RATE, finished

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sound"


def write(name):
    compose, loudness = CLIPS[name]
    samples = [round(s * 32767) for s in finished(compose(random.Random(name)), loudness)]
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=4", "--serial=1",
                    "--output", FOLDER / f"{name}.ogg", "-"], input=struct.pack(f"<{len(samples)}h", *samples), check=True)


if __name__ == "__main__":
    if unknown := set(sys.argv[1:]) - set(CLIPS):
        sys.exit(f"There is no clip named {', '.join(sorted(unknown))}.")
    for name in sys.argv[1:] or CLIPS:
        write(name)
