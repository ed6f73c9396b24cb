"""The one sample format of all clips, and the cache that they pass through."""

import fcntl
import hashlib
import os
import shutil
import subprocess
import sys
from array import array
from pathlib import Path

RATE = 22050
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vandelix-build" / "sound"


def run(command, data=b""):
    try:
        return subprocess.run([str(word) for word in command], input=data, capture_output=True, check=True).stdout
    except FileNotFoundError:
        sys.exit(f"{command[0]} is not installed; ./run and ./test install it")
    except subprocess.CalledProcessError as error:
        sys.exit(f"{command[0]} failed: {error.stderr.decode(errors='replace')}")


def read(path, *effects):
    """A sound file as mono samples from -1 to 1, after sox's `effects`."""
    return array("f", run(["sox", "-v", "0.5", path, *RAW, "-", *effects]))


def process(samples, *effects):
    return array("f", run(["sox", *RAW, "-", *RAW, "-", *effects], array("f", samples).tobytes()))


def write(samples, path):
    """Number clips are joined without conversion, so all but an MP3 are 16-bit stereo."""
    encoding = ["-c", "1", "-C", "48"] if path.suffix == ".mp3" else ["-c", "2", "-b", "16"]
    run(["sox", "-D", *RAW, "-", *encoding, path], array("f", samples).tobytes())


def cached(jobs, recipe, make, script):
    """Fills each `job.path` from the cache. `make` gets the jobs that it lacks, and yields their samples in order.

    A job is known by `recipe(job)` and by the text of the `script` that makes it.
    """
    code = Path(script).read_bytes() + Path(__file__).read_bytes()

    def entry(job):
        return CACHE / (hashlib.sha256(code + repr(recipe(job)).encode()).hexdigest() + Path(job.path).suffix)

    CACHE.mkdir(parents=True, exist_ok=True)
    with open(CACHE / f"{Path(script).stem}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # Builds side by side wait for each other's results.
        missing = list({entry(job): job for job in jobs if not entry(job).exists()}.values())
        for job, samples in zip(missing, make(missing) if missing else []):
            unfinished = entry(job).with_name("new-" + entry(job).name)
            write(samples, unfinished)
            unfinished.replace(entry(job))

    for job in jobs:
        Path(job.path).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(entry(job), job.path)
