"""The abacus: its frame, the leg that props it up, and one white bead that the game repeats and tints."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from abacus_layout import *
from kit import *

TOP, BOTTOM = slot_y(0) + PITCH / 2, slot_y(6) - PITCH / 2
MIDDLE, HEIGHT = (TOP + BOTTOM) / 2, TOP - BOTTOM
WIDTH = RODS * ROD_SPACING + 0.03
DEPTH, BACK = 0.15, -0.1
HONEY = mix(WOOD, SUN, 0.12)


def rod_x(index):
    return (index - (RODS - 1) / 2) * ROD_SPACING


def frame():
    z = BACK + DEPTH / 2
    bar = box(WIDTH + BAR, BAR, DEPTH, HONEY, bevel=0.018, steps=2, cell=0.17)
    post = box(BAR, HEIGHT + BAR, DEPTH, HONEY, bevel=0.018, steps=2, cell=0.14)
    corner = group(box(BAR + 0.022, BAR + 0.022, DEPTH + 0.016, WOOD_DARK, bevel=0.024, steps=3),
                   ball(0.02, SUN, sides=10).scale(1, 1, 0.5).at(z=DEPTH / 2 + 0.008))
    edges = (TOP + BAR / 2, BOTTOM - BAR / 2)
    side = (WIDTH + BAR) / 2
    return group([bar.at(0, y, z) for y in edges], post.at(side, MIDDLE, z).both_sides(),
                 [corner.at(side, y, z).both_sides() for y in edges])


def beam():
    """Dots mark the units, the thousands and the millions."""
    dot = ball(0.0125, BERRY, sides=10).scale(1, 1, 0.4)
    return group(box(WIDTH + 0.01, BEAM, 0.13, PAPER, bevel=0.009, steps=2, cell=0.2).at(z=-0.025),
                 [dot.at(rod_x(index), 0, 0.04) for index in range(RODS - 1, -1, -3)])


def bead():
    half = [(0.012, 0.5), (0.027, 0.5), (0.033, 0.46), (BEAD_RADIUS - 0.007, 0.15), (BEAD_RADIUS - 0.001, 0.07)]
    profile = [(r, -y * PITCH) for r, y in half] + [(BEAD_RADIUS, 0)] + [(r, y * PITCH) for r, y in half[::-1]]
    return lathe(profile, lambda p: WHITE * (1 - 0.12 * (2 * p.y / PITCH) ** 2), sides=20)


def leg():
    """Hangs from a hinge behind the top bar, down to the frame's lower edge."""
    length = HEIGHT + BAR
    strut = box(0.06, length, 0.03, WOOD_DARK, bevel=0.01).at(0.4, -length / 2, 0)
    return group(strut.both_sides(), box(0.8, 0.05, 0.024, WOOD_DARK, bevel=0.008).at(0, -length * 0.75, 0))


begin()
rods = [cylinder(0.0095, HEIGHT + 0.01, PAPER_SHADE, sides=8).at(rod_x(index), MIDDLE, 0) for index in range(RODS)]
backing = box(WIDTH + 0.02, HEIGHT + 0.02, 0.012, mix(NIGHT, TEAL, 0.14), cell=0.1).at(0, MIDDLE, BACK + 0.012)
bake([part("Frame", frame(), beam(), backing, [rod.glow() for rod in rods])], reach=0.14, strength=0.7)
part("Leg", leg(), at=(0, TOP, BACK))
part("Bead", bead(), at=(0, slot_y(0), 0), crease=35)
export("Abacus")
