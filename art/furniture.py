"""Furniture.glb: the things in the room that the game moves, hides or writes on."""

import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(__file__))
from kit import *
from kit.scenery import *
from room_plan import *
from sushi import chopsticks, roll

SLATE = rgb("#1F7F86")
LACQUER = rgb("#C8553D")
FACE_DEPTH = 0.04


def hanger(half_width, height):
    """One rope that forks just above the board, so that the board can turn on it."""
    knot = (0, height + 0.42, 0)
    return group(capsule((half_width, height, 0), knot, 0.016, WOOD_DARK, 5).both_sides(), ball(0.055, BERRY, 8).at(*knot),
                 capsule(knot, (0, 4.5, 0), 0.02, WOOD_DARK, 5),
                 torus(0.05, 0.016, SUN, 10, 5).turn(x=90).at(half_width, height).both_sides())


def board(face_colour, frame_colour):
    width, height = BOARD_FACE
    outline = [(x, y, 0) for x, y in rounded_outline(width + 0.14, height + 0.14, 0.2, 5)]
    # The frame's pipe needs a point on each side of a corner to stay even along the straights.
    path = [Vector(a).lerp(Vector(b), share) for a, b in zip(outline, outline[1:] + outline[:1])
            for share in ((0, 0.03, 0.97) if (Vector(a) - Vector(b)).length > 1 else (0,))]
    face = prism(rounded_outline(width + 0.1, height + 0.1, 0.18), 0, face_colour).at(0, 0, FACE_DEPTH).glow()
    stud = ball(0.035, SUN, 8).at(width / 2 + 0.01, height / 2 + 0.01, 0.08).both_sides()
    front = group(face, stud, stud.turn(z=180))
    return group(front, front.turn(y=180), tube(path + path[:2], 0.085, frame_colour, 10), hanger(1.0, height / 2 + 0.17))


def gear():
    teeth = [(r * math.cos(a), r * math.sin(a)) for i in range(8)
             for r, share in ((0.19, 0), (0.255, 0.14), (0.255, 0.46), (0.19, 0.6)) for a in [math.tau * (i + share) / 8]]
    return group(prism(teeth, 0.09, SUN, 0.015), cylinder(0.115, 0.12, PERSIMMON, 0.015).turn(x=90),
                 cylinder(0.055, 0.14, PAPER, 0.01, 12).turn(x=90)).glow(0.3)


def school_sign():
    """A little schoolhouse over a plate for its name."""
    window = box(0.11, 0.13, 0.02, SKY).at(0.23, 0.2, 0.06).both_sides()
    clock = group(disc(0.075, WHITE), tube([(0, 0.05, 0), (0, 0, 0), (0.038, -0.01, 0)], 0.009, INK, 4)).at(0, 0.45, 0.075)
    roof = box(0.56, 0.07, 0.18, BERRY, 0.02).turn(z=-33).at(0.22, 0.51, 0.02).both_sides()
    flag = group(capsule((0, 0.62, 0), (0, 0.84, 0), 0.012, WOOD_DARK, 5), prism([(0, 0.72), (0.2, 0.78), (0, 0.84)], 0.02, TEAL))
    house = prism([(-0.36, 0), (0.36, 0), (0.36, 0.4), (0, 0.63), (-0.36, 0.4)], 0.1, SUN, 0.015)
    door = prism(rounded_outline(0.18, 0.34, 0.085), 0.02, WOOD_DARK).at(0, 0.13, 0.06)
    return group(group(group(house, window, clock, door).glow(0.85), roof, flag).at(0, 0.16),
                 prism(rounded_outline(1.14, 0.4, 0.12), 0.16, TEAL, 0.025),
                 prism(rounded_outline(1.04, 0.3, 0.08), 0, PAPER).at(0, 0, 0.085).glow())


def table():
    width, height, depth = TABLE_SIZE
    leg = tube([(0, height - 0.08, 0), (0.05, height * 0.55, 0), (0.01, 0.12, 0), (0.05, 0.05, 0)], [0.06, 0.062, 0.04, 0.045],
               WOOD_DARK, 7)
    cup = group(lathe([(0, 0), (0.05, 0), (0.07, 0.12), (0.06, 0.12)], PAPER, 10), cylinder(0.062, 0.01, LEAF_PALE, sides=10).at(0, 0.11))
    return group(box(width, 0.08, depth, LACQUER, 0.03, 2, cell=0.12).at(0, height - 0.04),
                 box(width - 0.25, 0.08, depth - 0.15, WOOD_DARK).at(0, height - 0.12),
                 [leg.at(width / 2 - 0.17, 0, z * (depth / 2 - 0.1)).both_sides() for z in (-1, 1)], cup.at(-0.56, height, 0.2),
                 teapot(TEAL).scale(0.8).turn(y=-30).at(-0.68, height, -0.05))


def table_setting(parent):
    top = TABLE_SIZE[1]
    tray = group(box(0.86, 0.035, 0.36, mix(WOOD, PAPER, 0.45), 0.012).at(0, 0.035),
                 box(0.05, 0.03, 0.32, WOOD).at(0.3, 0.012).both_sides())
    bowl = group(lathe([(0.05, 0), (0.1, 0.04), (0.115, 0.09), (0.1, 0.09), (0.09, 0.06)], SKY, 12),
                 cylinder(0.095, 0.01, INK, sides=12).at(0, 0.065))
    things = [part("Tray", tray, at=(-0.03, top, 0), parent=parent, baked=True),
              part("Bowl", bowl, at=(0.54, top, -0.1), parent=parent, baked=True),
              part("Sticks", chopsticks().turn(z=90).turn(y=20).at(-0.2, 0, 0.07), at=(0.6, top + 0.02, 0.13), parent=parent, baked=True)]
    for i in range(10):
        place = part(f"Roll{i}", at=(-0.35 + 0.16 * (i // 2), top + 0.1, 0.085 - 0.17 * (i % 2)), parent=parent)
        things.append(part(f"RollBody{i}", roll((PERSIMMON, LEAF, SUN)[i % 3]).turn(x=25), parent=place, baked=True))
    return things


begin()
light = Lighting(above=(0.76, 0.75, 0.78), below=(0.56, 0.5, 0.46))
settings = part("SettingsBoard", board(SLATE, mix(WOOD, SUN, 0.2)), baked=True)
halo = part("Gear", disc(0.33, rgb("#FFF3B8"), 24).glow(), at=(BOARD_FACE[0] / 2, BOARD_FACE[1] / 2, 0.14), parent=settings, baked=True)
pieces = [settings, part("GearWheel", gear(), parent=halo, baked=True), part("AnswerBoard", board(PAPER, LACQUER), baked=True),
          part("AbacusHanger", hanger(1.0, 0), baked=True), part("SchoolSign", school_sign(), baked=True),
          part("Table", table(), baked=True)]
for piece in pieces + table_setting(pieces[-1]):
    bake([piece], light, reach=0.15, rays=20)
export("Furniture")
