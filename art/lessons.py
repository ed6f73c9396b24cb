"""Makes the lessons out of content/lessons: `python3 art/lessons.py BUILD_FOLDER`. The build runs it.

It writes the presenter's phrases, the folder that the stand-in school serves, and a copy for the workbench's teacher mode.
"""

import json
import shutil
import sys
from pathlib import Path

from sound import Line, Voice, speak

SOURCES = Path(__file__).resolve().parents[1] / "content" / "lessons"
LIST = "LessonsData_update.json"


def phrase_lines(phrases, folder):
    for kind, texts in phrases.items():
        for number, text in enumerate(texts, 1):
            yield Line(text, folder / f"{kind}{number}.flac")


def write_lesson(path, speech, served):
    """The lesson "beads_en" is the script "beads" in one language. Yields the lines to be spoken."""
    name, folder = path.rpartition("_")[0], served / path
    folder.mkdir(parents=True)
    script = (SOURCES / "scripts" / f"{name}.csv").read_text(encoding="utf-8")
    (folder / f"{path}.csv").write_text(script, encoding="cp1251", newline="\r\n")
    for clip, text in speech[name].items():
        yield Line(text, folder / "audio" / f"{clip}.mp3")


def make_language(source, served, phrases):
    speech = json.loads((source / "speech.json").read_text(encoding="utf-8"))
    lines = list(phrase_lines(speech["phrases"], phrases / source.name))
    for theme in json.loads((source / LIST).read_text(encoding="utf-8")):
        for lesson in theme["lessons"]:
            lines += write_lesson(lesson["path"], speech["lessons"], served)
    speak(Voice.load(source.name), lines)
    (served / source.name).mkdir()
    shutil.copy(source / LIST, served / source.name)


def main(build):
    served, beside_programs = build / "share" / "standin" / "lessons", build / "bin" / "Lessons"
    shutil.rmtree(served, ignore_errors=True)
    languages = [speech.parent for speech in sorted(SOURCES.glob("*/speech.json"))]
    for source in languages:
        make_language(source, served, build / "share" / "vandelix" / "Presenter")

    lists = shutil.ignore_patterns(*(source.name for source in languages))
    shutil.copytree(served, beside_programs, ignore=lists, dirs_exist_ok=True)
    shutil.copy(SOURCES / "English" / "LessonsData.csv", beside_programs)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
