"""Texts to clips: spoken, trimmed, brought to one loudness, and hurried where they must fit a time."""

import json
import math
import os
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from . import files
from .files import RATE

TEXTS = Path(__file__).resolve().parents[2] / "content" / "voice"
FESTIVAL_VOICES = Path("/usr/share/festival/voices")

LOUDNESS = 0.16
KNEE = 0.6
PEAK = 0.92
SILENCE = 0.02  # of the loudest moment; any higher, and a leading "f" or a closing "s" is lost
WINDOW = RATE // 200
WORDS_A_MINUTE = 150
HURRIED_WORDS_A_MINUTE = 210


@dataclass(frozen=True)
class Line:
    text: str
    path: Path
    longest: float | None = None  # seconds


@dataclass(frozen=True)
class Voice:
    """A Festival voice, which is made from recordings, where one is installed; otherwise an eSpeak NG one."""

    espeak: str
    festival: str | None = None
    encoding: str = "utf-8"  # that the Festival voice reads; to some, the "í" of UTF-8 is two unknown letters

    @staticmethod
    def load(language):
        names = json.loads((TEXTS / f"{language}.json").read_text(encoding="utf-8"))["voice"]
        festival = names.get("festival")
        if not festival or not any(FESTIVAL_VOICES.glob(f"*/{festival}")):
            return Voice(names["espeak"])
        return Voice(names["espeak"], festival, names.get("encoding", "utf-8"))


def speak(voice, lines):
    def make(missing):
        with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(os.cpu_count()) as pool:
            takes = [Path(folder) / f"{index}.wav" for index in range(len(missing))]
            if voice.festival:
                _record_with_festival(voice, missing, takes, Path(folder) / "script.scm")
            else:
                list(pool.map(lambda line, take: _record_with_espeak(voice, line, take), missing, takes))
            yield from pool.map(_finish, missing, takes)

    files.cached(lines, lambda line: (voice, line.text, line.longest), make, __file__)


def _record_with_espeak(voice, line, take):
    speed = HURRIED_WORDS_A_MINUTE if line.longest else WORDS_A_MINUTE
    files.run(["espeak-ng", "-v", voice.espeak, "-s", speed, "-a", 70, "-w", take, "--stdin"], line.text.encode())


def festival(voice, commands, script):
    """Runs Scheme `commands` with the voice, all in one run, since loading the voice takes longer than speaking."""
    script.write_text("\n".join([f"(voice_{voice.festival})", *commands]), encoding=voice.encoding)
    return files.run(["festival", "--batch", script]).decode(voice.encoding, errors="replace")


def quoted(text):
    """A Scheme string, on one line."""
    return '"' + " ".join(str(text).split()).replace("\\", "\\\\").replace('"', '\\"') + '"'


def _record_with_festival(voice, lines, takes, script):
    festival(voice, [f"(utt.save.wave (utt.synth (Utterance Text {quoted(line.text)})) {quoted(take)} 'riff)"
                     for line, take in zip(lines, takes)], script)


def _finish(line, take):
    samples = _trim(files.read(take, "highpass", 70))
    if line.longest and len(samples) > line.longest * RATE:
        limit = int(line.longest * RATE)
        # Short segments: with sox's own choice for speech, a hurried word loses whole consonants.
        samples = files.process(samples, "tempo", f"{len(samples) / limit:.4f}", 20, 8, 6)[:limit]
    return _level(samples)


def _envelope(samples):
    return [math.hypot(*samples[start:start + WINDOW]) / math.sqrt(WINDOW) for start in range(0, len(samples), WINDOW)]


def _trim(samples):
    envelope = _envelope(samples)
    threshold = SILENCE * max(envelope)
    heard = [index for index, level in enumerate(envelope) if level >= threshold]
    return samples[max(0, heard[0] - 1) * WINDOW:(heard[-1] + 2) * WINDOW]


def _level(samples):
    """Measures the voiced parts only, so that a text with pauses is no louder than a single word."""
    envelope = _envelope(samples)
    threshold = 0.1 * max(envelope)
    voiced = [level for level in envelope if level >= threshold]
    gain = min(LOUDNESS * math.sqrt(len(voiced)) / math.hypot(*voiced), 2 * PEAK / max(map(abs, samples)))

    result = [_limit(sample * gain) for sample in samples]
    for index in range(min(WINDOW, len(result))):
        result[index] *= index / WINDOW
        result[-1 - index] *= index / WINDOW
    return result


def _limit(sample):
    """Rounds off the few spikes, which would otherwise keep a whole clip quiet."""
    excess, room = abs(sample) - KNEE, PEAK - KNEE
    return sample if excess <= 0 else math.copysign(KNEE + room * math.tanh(excess / room), sample)
