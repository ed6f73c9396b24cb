"""Makes the exercises' sounds: `python3 art/sounds.py FOLDER`. The build runs it; the texts are in content/voice."""

import json
import sys
from pathlib import Path

from sound import Line, Voice, speak
from sound.effects import make_effects
from sound.speech import TEXTS

# The longest that each word may take, in seconds. A number of one to five digits is given 0.7, 1.2, 1.6, 2.5 and 3.2 s
# with its sign; these leave at least a frame to spare.
SIGN = 0.29
DIGIT = 0.37
BELOW_HUNDRED = 0.75
HUNDREDS = 0.52
THOUSANDS = 0.85


def spell(words, number):
    """Where a language has no list of words, the synthesiser reads the digits well enough."""
    if "belowTwenty" not in words:
        return str(number)
    if number >= 1000:
        return words["thousands"][number // 1000 - 1]
    if number >= 100:
        return words["hundreds"][number // 100 - 1]
    if number < 20:
        return words["belowTwenty"][number]
    tens = words["tens"][number // 10 - 2]
    return f"{tens} {spell(words, number % 10)}" if number % 10 else tens


def number_lines(words, folder):
    yield Line(words["plus"], folder / "PLUS.flac", SIGN)
    yield Line(words["minus"], folder / "MINUS.flac", SIGN)
    for name in ("thousand", "thousand1", "thousand2"):
        yield Line(words.get(name, words["thousand"]), folder / f"{name}.flac", HUNDREDS)
    for numbers, longest in ((range(10), DIGIT), (range(10, 100), BELOW_HUNDRED), (range(100, 1000, 100), HUNDREDS),
                             (range(1000, 10000, 1000), THOUSANDS)):
        for number in numbers:
            yield Line(spell(words, number), folder / f"{number}.flac", longest)


def help_lines(words, folder):
    """The times table of each factor, as far as a rod goes."""
    for factor in range(1, 10):
        rows = (words["product"].format(a=spell(words, factor), b=spell(words, other), c=spell(words, factor * other))
                for other in range(2, 10))
        yield Line(" ".join(rows), folder / f"x{factor}.flac")


def main(folder):
    make_effects(folder)
    for file in sorted(TEXTS.glob("*.json")):
        words, language = json.loads(file.read_text(encoding="utf-8")), file.stem
        speak(Voice.load(language), [*number_lines(words, folder / language / "Numbers"),
                                     *help_lines(words, folder / language / "Multiply")])


if __name__ == "__main__":
    main(Path(sys.argv[1]))
