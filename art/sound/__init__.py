"""Sound that the build makes. It needs only Python's own library, sox and the speech synthesisers.

    from sound import Line, Voice, speak

    speak(Voice.load("English"), [Line("Well done!", out / "good1.flac"), Line("Add five.", out / "step2.mp3")])

A file's extension picks its format. Every result is kept in the user's cache folder under a hash of what it was made
from, so a second build, or another checkout, only copies.
"""

from .speech import Line, Voice, speak
