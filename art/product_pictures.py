"""Draws the stand-in shop's catalogue into standin/school/files/products/. Run with python3; needs rsvg-convert."""

import math
import subprocess
from pathlib import Path

PAPER, WOOD, DARK = "#FFF6E5", "#C98B4E", "#7A4A2B"
PERSIMMON, LEAF, SKY, TEAL, SUN, BERRY, PLUM = "#F2703F", "#4FAE62", "#5BB5E0", "#2A9D9F", "#FFC53D", "#E0495A", "#8B62C4"
RAINBOW = (BERRY, PERSIMMON, SUN, LEAF, SKY, PLUM)
OUTPUT = Path(__file__).resolve().parent.parent / "standin" / "school" / "files" / "products"


def box(x, y, width, height, radius, fill):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"/>'


def shape(path, fill, rim=None, width=2):
    return f'<path d="{path}" fill="{fill}" stroke="{rim or fill}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>'


def turned(angle, *shapes):
    return f'<g transform="rotate({angle} 50 50)">{"".join(shapes)}</g>'


def star(x, y, radius, fill):
    corners = [(radius / (1 + i % 2), math.pi * i / 5) for i in range(10)]
    return shape("M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for r, a in corners) + "Z", fill)


def stickers():
    stars = [star(37 + 26 * (i % 2), 27 + 23 * (i // 2), 9, colour) for i, colour in enumerate(RAINBOW)]
    return turned(-8, box(20, 11, 60, 78, 6, "#fff"), *stars)


def pencils():
    def pencil(x, top, colour):
        return (shape(f"M{x + 1} {top + 14}l4.5 -13l4.5 13Z", "#F7D9AE", width=1) + box(x, top + 14, 11, 72 - top, 1.5, colour)
                + shape(f"M{x + 4} {top + 5}l1.5 -4l1.5 4Z", colour, width=1.5) + box(x + 2, top + 18, 2, 62 - top, 1, "#ffffff66"))
    return turned(10, *(pencil(15 + 12 * i, 12 + 3 * abs(i - 2.5), colour) for i, colour in enumerate(RAINBOW)))


def abacus():
    rods = [box(25.5 + 16 * i, 24, 1.5, 52, 0, DARK) + box(19.5 + 16 * i, 26 + 5 * (i % 2), 13.5, 7, 3.5, colour)
            + "".join(box(19.5 + 16 * i, 42 + 7 * bead + (5 if bead > i else 0), 13.5, 6.8, 3.4, colour) for bead in range(4))
            for i, colour in enumerate((BERRY, SUN, LEAF, SKY))]
    return turned(-6, box(10, 19, 80, 63, 9, WOOD), box(16, 25, 68, 51, 4, PAPER), *rods, box(14, 38, 72, 4, 1, WOOD))


def top():
    return turned(16, box(46, 12, 8, 24, 4, DARK), shape("M18 52Q34 72 50 86Q66 72 82 52Z", TEAL),
                  shape("M18 48Q22 30 50 30Q78 30 82 48Z", BERRY), box(14, 45, 72, 10, 5, SUN), star(50, 66, 6, PAPER))


def backpack():
    return (shape("M40 22q0 -11 10 -11t10 11", "none", DARK, 4) + box(15, 54, 70, 27, 7, BERRY) + box(22, 19, 56, 69, 18, PERSIMMON)
            + box(31, 56, 38, 25, 7, SUN) + shape("M36 63h28m-6 0v6", "none", DARK) + star(50, 38, 10, PAPER))


def kite():
    sails = [shape(f"M58 34L{a}L{b}Z", colour, width=1) for (a, b), colour in zip(
        (("70 8", "84 44"), ("84 44", "42 70"), ("42 70", "33 23"), ("33 23", "70 8")), (BERRY, SUN, TEAL, PERSIMMON))]
    bows = [shape(f"M{x - 4} {y - 4}l8 8v-8l-8 8Z", colour) for x, y, colour in ((33, 81, PLUM), (18, 84, LEAF))]
    return shape("M42 70q-4 14 -16 11t-15 9", "none", DARK, 1.5) + "".join(sails + bows)


OUTPUT.mkdir(parents=True, exist_ok=True)
for draw, ground in ((stickers, "#E6DAF6"), (pencils, "#DDF1FB"), (abacus, "#DDF2DF"), (top, "#FFEFC2"), (backpack, "#D6F0EF"),
                     (kite, "#CFEAF9")):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{box(0, 0, 100, 100, 14, ground)}{draw()}</svg>'
    subprocess.run(["rsvg-convert", "-w", "400", "-o", OUTPUT / f"{draw.__name__}.png"], input=svg.encode(), check=True)
