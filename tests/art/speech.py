"""Each Festival voice that a language names is installed, and its text front end reads every text of the exercises'
clips in that language: a number as words, and a word as itself. `python3 -B tests/art/speech.py`"""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from sound.speech import TEXTS, Voice, festival, quoted  # noqa: E402
from sounds import help_lines, number_lines  # noqa: E402

# Everything but the sound itself, which the words do not need.
SILENT = "(Parameter.set 'Synth_Method (lambda (utt) utt)) (set! after_synth_hooks nil)"
# Prints the words of a text, one to a line, and a blank line.
WORDS = """(mapcar (lambda (word) (format t "%s\\n" (item.name word)))
        (utt.relation.items (utt.synth (eval (list 'Utterance 'Text {}))) 'Word))
(format t "\\n")"""


def languages():
    for file in sorted(TEXTS.glob("*.json")):
        if "festival" in json.loads(file.read_text(encoding="utf-8"))["voice"]:
            yield file.stem


def texts(language):
    words = json.loads((TEXTS / f"{language}.json").read_text(encoding="utf-8"))
    return [line.text for line in [*number_lines(words, Path()), *help_lines(words, Path())]]


def read(voice, texts):
    """What the voice makes of each text, as it would when speaking it."""
    commands = [SILENT, *(WORDS.format(quoted(text)) for text in texts)]
    with tempfile.TemporaryDirectory() as folder:
        heard = festival(voice, commands, Path(folder) / "read.scm")
    return [text.split("\n") for text in heard.split("\n\n")][:len(texts)]


class Speech(unittest.TestCase):
    def test_each_named_festival_voice_is_installed(self):
        for language in languages():
            with self.subTest(language):
                self.assertIsNotNone(Voice.load(language).festival, "is spoken by eSpeak NG")

    def test_a_festival_voice_reads_every_clips_text(self):
        for language in languages():
            voice, said = Voice.load(language), texts(language)
            if not voice.festival:
                continue
            for text, words in zip(said, read(voice, said), strict=True):
                with self.subTest(language=language, text=text):
                    self.assertTrue(words and all(word.isalpha() for word in words), words)
                    written = [word.strip("!.,").lower() for word in text.split() if not word[0].isdigit()]
                    self.assertEqual([word for word in words if word in written], written)


if __name__ == "__main__":
    unittest.main()
