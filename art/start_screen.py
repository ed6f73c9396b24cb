"""Draws the start screen's landscape and abacus, and the logo in every language.

Run with `python3 art/start_screen.py`; the logos need rsvg-convert and the Comfortaa typeface.
"""

import random
import subprocess
from pathlib import Path

PICTURES = Path(__file__).resolve().parent.parent / "content" / "pictures"

PAPER, WOOD, WOOD_DARK, INK = "#FFF6E5", "#C98B4E", "#7A4A2B", "#3D2B24"
PERSIMMON, LEAF, SKY, TEAL, SUN, BERRY, PLUM = "#F2703F", "#4FAE62", "#5BB5E0", "#2A9D9F", "#FFC53D", "#E0495A", "#8B62C4"

TAGLINES = {
    "English": "mental arithmetic",
    "Russian": "ментальная арифметика",
    "Ukrainian": "ментальна арифметика",
    "Polish": "arytmetyka mentalna",
    "Romanian": "aritmetică mentală",
    "Italian": "aritmetica mentale",
    "Estonian": "peastarvutamine",
    "German": "Kopfrechnen",
    "Czech": "mentální aritmetika",
}


def mix(colour, other, amount):
    channels = [(int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def light(colour, amount=0.22):
    return mix(colour, "#FFFFFF", amount)


def dark(colour, amount=0.18):
    return mix(colour, INK, amount)


def polygon(fill, *points):
    return f'<polygon fill="{fill}" points="{" ".join(f"{x:.0f},{y:.0f}" for x, y in points)}"/>'


def rect(fill, x, y, width, height, radius=0):
    return f'<rect fill="{fill}" x="{x:.0f}" y="{y:.0f}" width="{width:.0f}" height="{height:.0f}" rx="{radius}"/>'


def svg(width, height, shapes):
    body = "\n".join(shapes)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n{body}\n</svg>\n'


def cloud(x, y, size):
    puffs = [(-0.55, -0.12, 0.34), (0, -0.34, 0.5), (0.56, -0.14, 0.36)]
    return [rect("#FFFDF7", x - size * 1.1, y - size * 0.16, size * 2.2, size * 0.44, round(size * 0.22))] + [
        f'<circle fill="#FFFDF7" cx="{x + dx * size:.0f}" cy="{y + dy * size:.0f}" r="{r * size:.0f}"/>' for dx, dy, r in puffs
    ]


def mountain(x, top, half, colour, snow=False):
    foot, height = 800, 800 - top
    shapes = [
        polygon(colour, (x - half, foot), (x, top), (x + half, foot)),
        polygon(dark(colour, 0.08), (x, top), (x + half, foot), (x + half * 0.2, foot), (x - half * 0.06, top + height * 0.45)),
    ]
    if snow:
        w, y = half * 0.26, top + height * 0.26
        shapes.append(polygon("#FFFDF7", (x, top), (x + w, y), (x + w * 0.45, y - 18), (x, y + 16), (x - w * 0.5, y - 20), (x - w, y)))
    return shapes


def tree(x, y, size, colour):
    """A faceted crown on a short trunk; (x, y) is the foot."""
    cx, cy = x, y - size * 1.45
    rim = [(0, -1), (0.72, -0.7), (1.02, 0.02), (0.66, 0.68), (-0.04, 0.88), (-0.72, 0.64), (-1, -0.06), (-0.68, -0.74)]
    rim = [(cx + dx * size, cy + dy * size) for dx, dy in rim]
    core = (cx - size * 0.14, cy - size * 0.12)
    tones = [light(colour, 0.12), colour, dark(colour, 0.1), dark(colour, 0.16), dark(colour, 0.07), colour, light(colour, 0.16), light(colour, 0.26)]
    trunk = polygon(WOOD_DARK, (x - size * 0.16, y), (x - size * 0.09, cy), (x + size * 0.09, cy), (x + size * 0.16, y))
    shade = f'<ellipse fill="{INK}" fill-opacity="0.1" cx="{x}" cy="{y}" rx="{size * 0.7:.0f}" ry="{size * 0.12:.0f}"/>'
    return [shade, trunk, polygon(colour, *rim)] + [polygon(tone, core, rim[i], rim[(i + 1) % 8]) for i, tone in enumerate(tones)]


def school(x, y):
    shapes = [rect(WOOD_DARK, x - 128, y - 14, 256, 18, 5), rect(WOOD, x - 112, y - 112, 224, 100)]
    for column in range(4):
        left = x - 102 + column * 52
        shapes += [rect(PAPER, left, y - 98, 46, 78, 2), rect(WOOD, left + 21, y - 98, 3, 78)]
        shapes += [rect(WOOD, left, y - 74 + row * 26, 46, 3) for row in range(2)]
    roof = f"M{x - 170} {y - 122}Q{x - 100} {y - 130} {x - 66} {y - 192}H{x + 66}Q{x + 100} {y - 130} {x + 170} {y - 122}L{x + 150} {y - 102}H{x - 150}Z"
    return shapes + [f'<path fill="{PERSIMMON}" d="{roof}"/>', rect(dark(PERSIMMON), x - 80, y - 202, 160, 14, 7), rect(dark(PERSIMMON), x - 152, y - 110, 304, 9, 4)]


def landscape():
    shapes = [
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FD0EE"/>'
        '<stop offset="0.45" stop-color="#D4EEF2"/><stop offset="0.72" stop-color="#FFF0CF"/></linearGradient></defs>',
        rect("url(#sky)", 0, 0, 1920, 1080),
    ]
    shapes += [f'<circle fill="{c}" fill-opacity="{o}" cx="1600" cy="270" r="{r}"/>' for c, r, o in ((PAPER, 170, 0.3), ("#FFF0B8", 128, 0.7), (SUN, 88, 1))]
    for place in ((330, 240, 110), (1470, 340, 78), (1830, 470, 60), (80, 430, 62)):
        shapes += cloud(*place)
    shapes += mountain(120, 520, 400, "#B5D3E0") + mountain(1720, 500, 430, "#B5D3E0") + mountain(900, 600, 380, "#C3DCE3")
    shapes += mountain(470, 410, 470, "#9DC3DC", snow=True) + mountain(1330, 530, 380, "#A9CBDE", snow=True)
    shapes.append('<path fill="#A8D78A" d="M0 730Q260 660 620 735T1260 735T1920 690V1080H0Z"/>')
    shapes += tree(1290, 770, 44, LEAF) + school(1500, 760) + tree(1715, 752, 58, "#F7A8B8") + tree(560, 760, 36, TEAL) + tree(640, 772, 28, LEAF)
    shapes.append('<path fill="#86C673" d="M0 800Q330 740 760 820T1500 810T1920 800V1080H0Z"/>')
    shapes.append('<path fill="#F3E3C3" d="M1470 764H1530Q1520 850 1330 900T1180 1080H700Q860 930 1200 872T1470 764Z"/>')
    shapes.append('<path fill="#66B766" d="M0 900Q300 860 560 960T760 1080H0ZM1920 890Q1600 880 1400 990T1270 1080H1920Z"/>')
    shapes += tree(130, 900, 128, "#F7A8B8") + tree(1850, 930, 112, PERSIMMON)
    scatter = random.Random(4)
    for _ in range(34):
        x, y = scatter.choice((scatter.uniform(20, 560), scatter.uniform(1440, 1900))), scatter.uniform(950, 1065)
        petals = scatter.choice((PAPER, PAPER, SUN, "#F7A8B8"))
        shapes += [f'<circle fill="{petals}" cx="{x:.0f}" cy="{y:.0f}" r="7"/>', f'<circle fill="{PERSIMMON}" cx="{x:.0f}" cy="{y:.0f}" r="2.5"/>']
    return svg(1920, 1080, shapes)


def bead(x, y, colour, width=66, height=36):
    w, h, neck = width / 2, height / 2, width * 0.17
    outline = f'<path fill="{colour}" stroke="{colour}" stroke-width="4" stroke-linejoin="round" d="M{x - w} {y}L{x - neck:.0f} {y - h + 2}H{x + neck:.0f}L{x + w} {y}L{x + neck:.0f} {y + h - 2}H{x - neck:.0f}Z"/>'
    return [
        outline,
        polygon(dark(colour), (x - w - 1, y + 1), (x + w + 1, y + 1), (x + neck + 1, y + h), (x - neck - 1, y + h)),
        polygon(light(colour, 0.35), (x - w * 0.7, y - 2), (x - neck * 0.8, y - h + 4), (x - neck * 0.1, y - h + 4), (x - w * 0.3, y - 2)),
    ]


def abacus():
    shapes = [rect(WOOD_DARK, 0, 10, 460, 340, 34), rect(WOOD, 0, 0, 460, 338, 34), rect(dark(WOOD), 24, 22, 412, 294, 16), rect(PAPER, 24, 30, 412, 286, 16)]
    for rod, (digit, colour) in enumerate(zip((1, 7, 3, 5, 9), (BERRY, SUN, LEAF, SKY, PLUM))):
        x = 74 + rod * 78
        shapes.append(rect(WOOD_DARK, x - 4, 24, 8, 292))
        shapes += bead(x, 80 if digit >= 5 else 48, colour)
        for index in range(4):
            shapes += bead(x, 136 + index * 36 + (0 if index < digit % 5 else 54), colour)
    return svg(460, 350, shapes + [rect(dark(WOOD), 20, 102, 420, 16), rect(WOOD, 20, 98, 420, 15)])


def logo(tagline):
    word = 'x="450" y="178" font-family="Comfortaa" font-weight="bold" font-size="172" text-anchor="middle" stroke-linejoin="round"'
    letters = "".join(f'<tspan fill="{c}" stroke="{c}">{letter}</tspan>' for letter, c in zip("Vandelix", (PERSIMMON, "#F5A623", LEAF, TEAL, "#3FA3D6", PLUM, BERRY, PERSIMMON)))
    half = 60 + len(tagline) * 13.5
    return svg(900, 300, [
        f'<text {word} transform="translate(0 9)" fill="#D9B98A" stroke="#D9B98A" stroke-width="44">Vandelix</text>',
        f'<text {word} fill="#FFFDF7" stroke="#FFFDF7" stroke-width="44">Vandelix</text>',
        rect("#FFFDF7", 130, 96, 620, 78),
        f'<text {word} stroke-width="10">{letters}</text>',
        rect(WOOD_DARK, 450 - half, 224, half * 2, 68, 34),
        f'<text x="450" y="271" font-family="Comfortaa" font-weight="bold" font-size="40" text-anchor="middle" fill="{PAPER}">{tagline}</text>',
    ])


def main():
    (PICTURES / "start").mkdir(parents=True, exist_ok=True)
    (PICTURES / "start" / "landscape.svg").write_text(landscape())
    (PICTURES / "start" / "abacus.svg").write_text(abacus())
    for language, tagline in TAGLINES.items():
        folder = PICTURES / "2D" / language
        folder.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "-o", folder / "logo.png"], input=logo(tagline).encode(), check=True)


if __name__ == "__main__":
    main()
