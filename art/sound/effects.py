"""The beeps, notes, answer sounds and dance tune, played on a few toy instruments. Pitches are MIDI numbers."""

import math
import random
from collections import namedtuple
from functools import lru_cache

from . import files
from .files import RATE

Effect = namedtuple("Effect", "name path")

# An instrument is its partials: (multiple of the pitch, strength, how fast it dies away).
MARIMBA = ((1, 1, 7), (4, 0.3, 28), (9.2, 0.06, 60))
BELL = ((1, 1, 4), (2, 0.35, 6), (3, 0.15, 9), (5.4, 0.05, 18))
KOTO = tuple((n, 0.8 / n, 4 + 2.5 * n) for n in range(1, 8))
FLUTE = ((1, 1, 0.8), (2, 0.18, 1.5), (3, 0.06, 2))
BASS = ((1, 1, 5), (2, 0.5, 7), (3, 0.25, 10))
WOODBLOCK = ((1, 1, 55), (2.6, 0.5, 90))

NOTE_SECONDS = 0.12  # two digits fit into a flash of 0.3 s
DIGIT_PITCHES = (71, 72, 74, 76, 77, 79, 81, 83, 84, 86)


@lru_cache(maxsize=None)
def tone(instrument, pitch, seconds):
    frequency = 440 * 2 ** ((pitch - 69) / 12)
    partials = [(math.tau * frequency * multiple, strength, decay) for multiple, strength, decay in instrument
                if frequency * multiple < RATE * 0.45]

    def at(time):
        edges = min(1, time / 0.004, (seconds - time) / 0.04)
        return edges * sum(strength * math.exp(-decay * time) * math.sin(speed * time)
                           for speed, strength, decay in partials)

    return [at(index / RATE) for index in range(int(seconds * RATE))]


def drum():
    times = (index / RATE for index in range(RATE // 4))
    return [math.exp(-22 * time) * math.sin(math.tau * (70 * time + 3 * (1 - math.exp(-35 * time)))) for time in times]


def shaker():
    noise = random.Random(1)
    return [noise.uniform(-1, 1) * min(1, index / 150) * math.exp(-index / 350) for index in range(RATE // 12)]


def mix(sounds, peak):
    """`sounds` are (start in seconds, gain, samples)."""
    track = []
    for start, gain, samples in sounds:
        offset = int(start * RATE)
        track += [0.0] * (offset + len(samples) - len(track))
        for index, sample in enumerate(samples, offset):
            track[index] += gain * sample
    scale = peak / max(map(abs, track))
    return [sample * scale for sample in track]


def single(instrument, pitch, seconds, peak):
    return mix([(0, 1, tone(instrument, pitch, seconds))], peak)


def right():
    return mix([(0.085 * step, 0.7 + 0.1 * step, tone(BELL, pitch, 0.7)) for step, pitch in enumerate((72, 76, 79, 84))],
               0.6)


def wrong():
    """A soft "uh-oh": it should say "once more", not scold."""
    return mix([(0, 1, tone(MARIMBA, 64, 0.3)), (0, 0.4, tone(FLUTE, 52, 0.2)),
                (0.22, 1, tone(MARIMBA, 60, 0.55)), (0.22, 0.4, tone(FLUTE, 48, 0.4))], 0.6)


def dance():
    """Four bars of a pentatonic festival tune at 150 beats a minute, and a closing chord."""
    eighth = 0.2
    bars = (
        (48, (76, 79, 81, 79, 76, None, 74, 72)),
        (45, (69, 72, 74, 76, 74, None, 72, 69)),
        (41, (72, 74, 76, 79, 81, 84, 81, 79)),
        (43, (76, 79, 74, 76, 74, 67, 69, 74)),
    )
    thump, rattle = drum(), shaker()
    sounds = []
    for bar, (root, melody) in enumerate(bars):
        for step, pitch in enumerate(melody):
            start = (8 * bar + step) * eighth
            sounds.append((start, 0.1 if step % 2 else 0.05, rattle))
            if pitch:
                sounds += [(start, 0.55, tone(KOTO, pitch, 0.5)), (start, 0.25, tone(MARIMBA, pitch, 0.4))]
            if step % 2:
                sounds.append((start, 0.16, tone(MARIMBA, root + 19, 0.2)))
            else:
                sounds.append((start, 0.5, tone(BASS, root + (7 if step % 4 else 0), 0.35)))
                sounds.append((start, 0.3, tone(WOODBLOCK, 81, 0.1)) if step % 4 else (start, 0.6, thump))

    end = 8 * len(bars) * eighth
    sounds += [(end, 0.6, thump), (end, 0.5, tone(BASS, 48, 0.8))]
    sounds += [(end + 0.03 * step, 0.3, tone(KOTO, pitch, 0.8)) for step, pitch in enumerate((60, 67, 72, 76, 84))]
    return mix(sounds, 0.8)


def note(digit):
    """Adding climbs a bright scale; taking away plucks the same scale an octave lower."""
    if digit < 0:
        return single(KOTO, DIGIT_PITCHES[-digit] - 12, NOTE_SECONDS, 0.6)
    return single(MARIMBA, DIGIT_PITCHES[digit], NOTE_SECONDS, 0.5)


# The count-in's two beeps are played at half volume.
EFFECTS = {
    "pik": lambda: single(FLUTE, 76, 0.13, 0.55),
    "beep": lambda: single(FLUTE, 83, 0.45, 0.55),
    "beep_2": lambda: mix([(0, 1, tone(FLUTE, 83, 0.9)), (0, 0.4, tone(BELL, 76, 0.9))], 0.35),
    "right": right,
    "wrong": wrong,
    "KelintaDance": dance,
    **{f"Notes/{digit}": lambda digit=digit: note(digit) for digit in range(-9, 10)},
}


def make_effects(folder):
    effects = [Effect(name, folder / f"{name}.flac") for name in EFFECTS]
    files.cached(effects, lambda effect: effect.name, lambda missing: (EFFECTS[each.name]() for each in missing),
                 __file__)
