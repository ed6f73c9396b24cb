"""Draws the electronic abacus in each of its states into content/pictures/device/. Run with python3."""

from pathlib import Path

PAPER, SHADE, WOOD, DARK = "#FFF6E5", "#F3E3C3", "#C98B4E", "#7A4A2B"
PERSIMMON, LEAF, SKY, TEAL, SUN, BERRY, PLUM = "#F2703F", "#4FAE62", "#5BB5E0", "#2A9D9F", "#FFC53D", "#E0495A", "#8B62C4"
FADED = "#B9A58A"

OUTPUT = Path(__file__).resolve().parent.parent / "content" / "pictures" / "device"
BEAD, TOP, BEAM, BOTTOM = 9, 24, 42, 90


def rect(x, y, width, height, radius, fill):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" fill="{fill}"/>'


def stroke(path, color, width=4):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def rod(x, digit, color):
    """A rod that shows `digit`: the beads that count lie against the beam."""
    ones = digit % 5
    tops = [BEAM - BEAD if digit >= 5 else TOP]
    tops += [BEAM + 4 + BEAD * i if i < ones else BOTTOM - BEAD * (4 - i) for i in range(4)]
    shapes = [rect(x - 1, TOP, 2, BOTTOM - TOP, 0, WOOD)]
    for top in tops:
        shapes.append(rect(x - 8.5, top + 0.3, 17, BEAD - 0.6, 4.2, color))
        shapes.append(f'<rect x="{x - 5}" y="{top + 1.8}" width="6" height="1.8" rx="0.9" fill="#fff" opacity="0.45"/>')
    return shapes


def abacus(digits, colors, case, lamp):
    width = 20 * len(digits) + 22
    shapes = [rect(4, 14, width, 89, 15, DARK), rect(4, 9, width, 89, 15, case),
              rect(12, TOP - 1, width - 16, BOTTOM - TOP + 2, 7, PAPER)]
    for i, digit in enumerate(digits):
        x = 25 + 20 * i
        shapes += rod(x, digit, colors[i % len(colors)])
        shapes.append(f'<circle cx="{x}" cy="16" r="2.6" fill="{lamp}"/>')
    return shapes + [rect(11, BEAM, width - 14, 4, 0, case)]


def badge(color, glyph):
    return [f'<circle cx="100" cy="88" r="22" fill="{PAPER}"/>', f'<circle cx="100" cy="88" r="18" fill="{color}"/>',
            stroke(glyph, "#fff", 4.5)]


def save(name, width, shapes):
    body = "\n".join("  " + shape for shape in shapes)
    (OUTPUT / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} 112" width="{width * 3}" height="336">\n'
        f"{body}\n</svg>\n")


BRIGHT = [PERSIMMON, TEAL, SUN, PLUM, SKY]
SHOWN = [1, 7, 3, 5]

OUTPUT.mkdir(parents=True, exist_ok=True)
save("connected", 124, abacus(SHOWN, BRIGHT, WOOD, "#9CF5A9") + badge(LEAF, "M91 88.5l6.5 6.5L109 82"))
save("lost", 124, abacus(SHOWN, BRIGHT, WOOD, DARK) + badge(BERRY, "M93 81l14 14M107 81L93 95"))
save("none", 124, abacus([0] * 4, [FADED], "#D8C3A0", FADED) + badge(SKY, "M100 79v18M91 88h18"))
save("cleared", 170, abacus([0] * 7, BRIGHT, WOOD, SUN))
