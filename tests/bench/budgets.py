"""Runs the measurements, each in a process of its own, and prints them beside their budgets."""

import os
import statistics
import subprocess
import sys
import time
from collections import defaultdict

BIN = sys.argv[1]
samples = defaultdict(list)
# Each test runs on a fresh profile; Mesa's compiled shaders are kept in one place for both programs, as a user's would be.
SHADERS = os.path.join(BIN, "..", "shader-cache")


def measure(program, *arguments, times=1):
    for _ in range(times):
        environment = dict(os.environ, MESA_SHADER_CACHE_DIR=SHADERS, BENCH_LAUNCHED=repr(time.time()))
        run = subprocess.run([os.path.join(BIN, program), *arguments], env=environment, capture_output=True, text=True)
        if run.returncode:
            sys.exit(run.stdout + run.stderr)
        for line in run.stdout.splitlines():
            if line.startswith("measured "):
                _, name, thousandths = line.split()
                samples[name].append(int(thousandths) / 1000)


measure("bench-bare", times=5)
measure("bench", "--gtest_filter=*.Launch", times=5)
for name in ("Frames", "Drift", "Class", "Endurance"):
    measure("bench", f"--gtest_filter=*.{name}")
value = {name: statistics.median(values) for name, values in samples.items()}

launch, frame, memory = value["bare-launch"], value["bare-frame"], value["bare-memory"]
rows = [
    ("launch to the start screen", "launch", 2 * launch, "s"),
    ("start screen to the room", "room", 2.5 * launch, "s"),
    *((f"a frame of the {name[6:]}, 95th percentile", name, 1.5 * frame, "ms") for name in value if name[:6] == "frame-"),
    ("peak memory in the room", "memory", 1.6 * memory, "MB"),
    ("redraws of a still screen", "redraws", 0, ""),
    ("lateness of 200 numbers flashed at 0.3 s", "drift", 1, "frames"),
    ("logic of a frame with 30 devices, 95th percentile", "class", 2, "ms"),
    ("memory growth over 200 rounds and 50 scene changes", "growth", 5, "%"),
]

print(f"The bare scene: {launch:.2f} s to show, {frame:.1f} ms a frame, {memory:.0f} MB.\n")
print("| what | measured | budget | |\n|---|---|---|---|")
for title, name, budget, unit in rows:
    print(f"| {title} | {value[name]:.3g} {unit} | {budget:.3g} {unit} | {'ok' if value[name] <= budget else 'OVER'} |")
sys.exit(any(value[name] > budget for _, name, budget, _ in rows))
