"""Draws the pictures of the WiFi wizard into content/pictures/setup. Run it with python3."""

from pathlib import Path

PAPER, SHADE, WOOD, DARK, NIGHT, WHITE = "#FFF6E5", "#E0C9A0", "#C98B4E", "#7A4A2B", "#27324D", "#FFFFFF"
PERSIMMON, LEAF, TEAL, SUN, BERRY, PLUM = "#F2703F", "#4FAE62", "#2A9D9F", "#FFC53D", "#E0495A", "#8B62C4"
# Lights are purer than the palette, so that nobody has to guess their colour.
BLUE_LIGHT, GREEN_LIGHT, RED_LIGHT = "#1E8BFF", "#22C94E", "#FF2E3E"


def box(x, y, width, height, radius, fill):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"/>'


def disc(x, y, radius, fill, opacity=1):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" fill-opacity="{opacity}"/>'


def line(path, colour, width):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def placed(x, y, scale, *parts, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">' + "\n".join(parts) + "</g>"


def waves(x, y, scale, colour, turn=0):
    """The WiFi sign, with its dot at x, y."""
    arcs = (line(f"M{-r * 0.7:g} {-r * 0.7:g}A{r} {r} 0 0 1 {r * 0.7:g} {-r * 0.7:g}", colour, 6) for r in (14, 27, 40))
    return placed(x, y, scale, disc(0, 0, 4.5, colour), *arcs, turn=turn)


def badge(x, y, colour, *sign):
    return placed(x, y, 1, disc(0, 0, 33, PAPER), disc(0, 0, 27, colour), *sign)


def abacus(x, y, scale, light, shining=True):
    """260 by 170, with a light above each rod."""
    parts = [box(0, 8, 260, 170, 22, DARK), box(0, 0, 260, 170, 22, WOOD), box(14, 42, 232, 116, 10, PAPER),
             box(14, 9, 232, 26, 13, NIGHT)]
    colours = (BERRY, PERSIMMON, SUN, TEAL, PLUM, PERSIMMON)
    for rod, (colour, digit) in enumerate(zip(colours, (0, 2, 5, 1, 8, 3))):
        middle = 37.5 + 37 * rod
        beads = [56 if digit >= 5 else 43] + [77 + 14 * i + (0 if i < digit % 5 else 24) for i in range(4)]
        parts.append(box(middle - 1.5, 42, 3, 116, 0, WOOD))
        for top in beads:
            parts += [box(middle - 15, top, 30, 13, 6.5, colour), box(middle - 9, top + 2.5, 10, 2.5, 1.2, "#FFE9D0")]
        parts += [disc(middle, 22, 18, light, 0.25), disc(middle, 22, 13.5, light, 0.4), disc(middle, 22, 9.5, light),
                  disc(middle - 2.5, 19.5, 3.2, WHITE, 0.85)]
        if shining:
            lean = (rod - 2.5) * 4
            parts.append(line(f"M{middle + lean / 2} -13l{lean} -20", light, 7))
    parts.append(box(14, 70, 232, 6, 0, WOOD))
    return placed(x, y, scale, *parts)


def phone(x, y, scale, *screen):
    """150 by 260."""
    return placed(x, y, scale, box(0, 0, 150, 260, 24, NIGHT), box(9, 9, 132, 242, 17, WHITE),
                  box(53, 15, 44, 8, 4, NIGHT), *screen)


def laptop(x, y, scale, *screen):
    """244 by 176, with its screen's corner at 12, 12."""
    deck = f'<path d="M-8 158h260l-14 18H6z" fill="{NIGHT}"/>'
    return placed(x, y, scale, box(0, 0, 244, 160, 16, NIGHT), box(12, 12, 220, 136, 8, WHITE), deck,
                  box(96, 158, 52, 7, 3.5, SHADE), placed(12, 12, 1, *screen))


def switch(y, is_on, sign):
    """A row of the phone's settings."""
    return placed(0, y, 1, box(17, 0, 116, 58, 12, PAPER), sign, box(78, 16, 48, 26, 13, LEAF if is_on else SHADE),
                  disc(113 if is_on else 91, 29, 10, WHITE))


def network_list():
    """The abacus's own network is the marked one."""
    rows = []
    for index, length in enumerate((52, 66, 44, 58)):
        chosen, top = index == 1, 42 + 50 * index
        ink = WHITE if chosen else SHADE
        rows += [box(15, top, 120, 42, 11, BLUE_LIGHT if chosen else PAPER), waves(37, top + 30, 0.44, ink),
                 box(59, top + 17, length, 9, 4.5, ink)]
    return rows


def router(x, y):
    aerials = [line(f"M{left} 4v-40", NIGHT, 7) for left in (16, 104)]
    lights = [disc(22 + 17 * i, 19, 4.5, GREEN_LIGHT) for i in range(3)]
    return placed(x, y, 1, *aerials, box(0, 0, 120, 38, 12, NIGHT), *lights, waves(60, -16, 1.15, TEAL))


def house():
    return [box(226, 34, 30, 60, 5, DARK), f'<path d="M36 128L160 34l124 94v168H36z" fill="{PAPER}"/>',
            line("M20 138L160 30l140 108", PERSIMMON, 22), box(18, 288, 284, 16, 8, LEAF)]


WIFI_ROW = switch(52, True, waves(46, 42, 0.62, TEAL))
PLACE_SIGN = f'<path d="M46 49C28 29 32 11 46 11s18 18 0 38z" fill="{BERRY}"/>' + disc(46, 25, 5, PAPER)
SIGNAL_SIGN = "".join(box(29 + 9 * i, 36 - 7 * i, 6, 9 + 7 * i, 2, PLUM) for i in range(4))
POWER_SIGN = line("M-8 -9A13 13 0 1 0 8 -9M0 -15v14", WHITE, 5)

PICTURES = {
    "light-blue": (250, [abacus(30, 56, 1, BLUE_LIGHT)]),
    "light-green": (250, [abacus(30, 56, 1, GREEN_LIGHT)]),
    "light-red": (250, [abacus(30, 56, 1, RED_LIGHT)]),
    "restart": (320, [abacus(10, 30, 0.62, RED_LIGHT), abacus(148, 200, 0.62, BLUE_LIGHT),
                      badge(246, 84, PERSIMMON, POWER_SIGN), line("M66 166q0 84 58 86m-17 -17l18 17l-18 17", DARK, 8)]),
    "join": (320, [phone(8, 24, 1.05, *network_list()), abacus(150, 196, 0.63, BLUE_LIGHT, shining=False),
                   waves(240, 176, 1.7, BLUE_LIGHT, turn=-18)]),
    # The same list, dropped down from the corner of a desktop with a window open.
    "join-computer": (320, [laptop(4, 16, 1, box(0, 0, 220, 14, 0, SHADE), box(12, 30, 112, 84, 8, PAPER),
                                   box(24, 48, 70, 8, 4, SHADE), box(24, 64, 48, 8, 4, SHADE),
                                   placed(140, -3, 0.56, box(10, 30, 130, 212, 14, NIGHT), *network_list())),
                            abacus(150, 196, 0.63, BLUE_LIGHT, shining=False), waves(282, 176, 1.05, BLUE_LIGHT, turn=-18)]),
    "phone": (320, [phone(76, 14, 1.12, WIFI_ROW, switch(124, True, PLACE_SIGN)),
                    badge(240, 268, LEAF, line("M-12 1l8 8l16 -17", WHITE, 6))]),
    "mobile-data": (320, [phone(76, 14, 1.12, WIFI_ROW, switch(124, False, SIGNAL_SIGN)),
                          badge(250, 186, BERRY, line("M-10 -10l20 20m0 -20l-20 20", WHITE, 6))]),
    "home": (320, [*house(), router(100, 150), abacus(96, 200, 0.49, GREEN_LIGHT, shining=False)]),
    "search": (320, [abacus(14, 40, 1, SUN, shining=False), line("M258 252l38 40", DARK, 20),
                     disc(214, 206, 66, TEAL), disc(214, 206, 54, WHITE), waves(214, 232, 1.3, TEAL)]),
}

if __name__ == "__main__":
    folder = Path(__file__).resolve().parent.parent / "content/pictures/setup"
    folder.mkdir(exist_ok=True)
    for name, (height, parts) in PICTURES.items():
        head = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 {height}" width="320" height="{height}">'
        (folder / f"{name}.svg").write_text("\n".join([head, *parts, "</svg>\n"]))
