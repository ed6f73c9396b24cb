"""Atm.glb: the bank's machine, a lucky cat with a screen for a belly."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import *
from kit.scenery import arc, disc

FRONT = 0.3
SCREEN_Y = 1.36
PINK = rgb("#FFA9C2")
GOLD_DEEP = rgb("#E89B1C")
KEY_TOP = 0.028


def stroke(points, colour=WHITE, width=0.0048):
    return group([capsule((*a, 0), (*b, 0), width, colour, 5) for a, b in zip(points, points[1:])])


def coin(radius):
    return group(cylinder(radius, radius * 0.2, GOLD_DEEP, radius * 0.05, 24).turn(x=90),
                 disc(radius * 0.8, SUN, 24).at(0, 0, radius * 0.11),
                 prism(star_outline(radius * 0.55, radius * 0.27), 0, PAPER).at(0, 0, radius * 0.13)).glow(0.8)


def face():
    eye = tube(arc(0.055, 15, 165), 0.012, INK, 5).at(0.22, 1.82)
    cheek = disc(0.048, PINK).at(0.34, 1.78, 0.003).glow(0.8)
    smile = tube(arc(0.04, 180, 340), 0.008, INK, 5).at(0.04, 1.8)
    whiskers = [capsule((0.4, 1.8 + rise / 2, 0), (0.48, 1.8 + rise, 0), 0.006, INK, 4) for rise in (-0.045, 0, 0.045)]
    return group(group(eye, cheek, smile, whiskers).both_sides(), ball(0.024, BERRY, 8).scale(1.3, 0.9, 1).at(0, 1.825)).at(0, 0, FRONT)


def cabinet():
    ear = group(prism([(-0.15, 0), (0.15, 0), (0.05, 0.24)], 0.16, TEAL, 0.03),
                prism([(-0.075, 0.04), (0.09, 0.04), (0.04, 0.17)], 0, PINK).at(0, 0, 0.083).glow(0.7)).turn(z=-12).at(0.35, 1.88, 0.15)
    paw = ball(0.13, PAPER, 12).scale(1.2, 0.7, 1.2).at(0.33, 0.08, 0.3)
    tail = tube([(0.5, 0.2, -0.1), (0.68, 0.26, -0.05), (0.74, 0.46, 0), (0.68, 0.64, 0)], 0.05, TEAL, 8)
    return group(prism(rounded_outline(1.16, 1.96, 0.2, 6), 2 * FRONT, mix(TEAL, SKY, 0.15), 0.035).at(0, 0.98),
                 prism(rounded_outline(1.0, 0.2, 0.095), 0, PAPER).at(0, 1.812, FRONT + 0.001).glow(0.7),
                 prism(rounded_outline(0.7, 0.46, 0.2), 0, PAPER).at(0, 0.36, FRONT + 0.002).glow(0.6),
                 coin(0.15).at(0, 0.36, FRONT + 0.02), face(), group(ear, paw).both_sides(), tail)


def screen():
    """As it looks while nobody uses it."""
    stars = [prism(star_outline(r, r / 2), 0, SUN).at(x, y, 0.002) for x, y, r in ((0.3, 0.15, 0.04), (0.38, 0.02, 0.025))]
    return group(prism(rounded_outline(0.96, 0.6, 0.03), 0, NIGHT), coin(0.14).at(0, 0.1, -0.005), group(stars).both_sides()).glow()


def deck():
    return group(prism(rounded_outline(1.0, 0.44, 0.06), 0.1, WOOD, 0.015).at(0, 0, -0.05),
                 prism(rounded_outline(0.5, 0.405, 0.035), 0, WOOD_DARK).at(0, 0, 0.001).glow(0.6))


def key(name, x, y, colour, mark, parent):
    cap = prism(rounded_outline(0.14, 0.084, 0.025), KEY_TOP, colour, 0.006).at(0, 0, KEY_TOP / 2).glow(0.45)
    return part(name, cap, mark.at(0, 0, KEY_TOP + 0.001).glow(), at=(x, y, 0), parent=parent, baked=True)


def keys(parent):
    rows = [0.146 - 0.097 * row for row in range(4)]
    places = {digit: (0.155 * ((digit - 1) % 3 - 1), rows[(digit - 1) // 3]) for digit in range(1, 10)} | {0: (0, rows[3])}
    made = [key(f"Key{digit}", *place, PAPER, text(str(digit), 0.105, INK, weight=0.002), parent) for digit, place in places.items()]

    arrow = group(stroke([(0, -0.022), (0, 0.022)]), stroke([(-0.018, 0.004), (0, 0.022), (0.018, 0.004)]))
    sheet = stroke([(-0.018, -0.023), (0.018, -0.023), (0.018, 0.02), (-0.018, 0.02), (-0.018, -0.023)], width=0.0036)
    house = stroke([(-0.02, -0.02), (0.02, -0.02), (0.02, 0.004), (0, 0.024), (-0.02, 0.004), (-0.02, -0.02)])
    trolley = stroke([(-0.03, 0.02), (-0.02, 0.02), (-0.012, -0.01), (0.018, -0.01), (0.025, 0.012), (-0.016, 0.012)], width=0.004)
    for name, x, row, colour, mark in (
            ("Clear", -0.155, 3, BERRY, stroke([(-0.017, -0.017), (0.017, 0.017)]).both_sides()),
            ("Entry", 0.155, 3, LEAF, stroke([(-0.022, 0), (-0.007, -0.016), (0.023, 0.017)])),
            ("TransferMoney", -0.37, 0, PERSIMMON, house),
            ("Paste", 0.37, 0, SKY, group(sheet, stroke([(-0.007, 0.022), (0.007, 0.022)], width=0.007))),
            ("WithdrawCash", -0.37, 1, PLUM, arrow.turn(z=180)),
            ("DepositCash", -0.37, 2, PLUM, arrow),
            ("Shop", -0.37, 3, PLUM, group(trolley, ball(0.005, WHITE, 6).at(0.011, -0.022).both_sides().at(0.003)))):
        made.append(key(f"Key{name}", x, rows[row], colour, mark, parent))
    return made


begin()
body = part("Cabinet", cabinet(), baked=True)
# White, so that the scene can tint it.
trim = part("Trim", prism(rounded_outline(1.04, 0.68, 0.07), 0.04, WHITE, 0.012).glow(0.7), at=(0, SCREEN_Y, FRONT + 0.01), baked=True)
display = part("Screen", screen(), at=(0, SCREEN_Y, FRONT + 0.032), baked=True)
keypad = part("Keypad", deck(), at=(0, 0.82, FRONT + 0.14), turned=(-35, 0, 0), baked=True)
bake([body, trim, display, keypad, *keys(keypad)], Lighting(above=(0.76, 0.75, 0.78), below=(0.6, 0.55, 0.5)),
     occluders=[body], reach=0.15)
export("Atm")
preview("atm", eye=(-1.2, 1.7, 3.6), target=(0, 1.05, 0), size=(700, 800))
