"""Writes CardCorner.glb: the corner with the puzzle table and the board of cards, and the padlock of the AR view.

The origin is the middle of the puzzle's tray.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import *

FLOOR, WALL = -0.5, -1.1


def walls():
    planks = [box(0.39, 0.04, 4.4, mix(WOOD, PAPER_SHADE, 0.15 + 0.1 * (i % 3)), cell=0.2).without((0, -1, 0))
              .at(0.4 * i, FLOOR - 0.02, WALL + 2.2) for i in range(-9, 10)]
    return group(planks, grid(8, 4.5, WOOD_DARK).turn(x=-90).at(0, FLOOR - 0.03, 1),
                 grid(8, 3.6, PAPER, 0.1).at(0, FLOOR + 1.8, WALL),
                 box(8, 0.5, 0.04, mix(TEAL, PAPER, 0.25), cell=0.25).at(0, FLOOR + 0.25, WALL),
                 box(8, 0.05, 0.08, WOOD_DARK, cell=0.5).at(0, FLOOR + 0.5, WALL),
                 box(0.1, 3.6, 0.1, WOOD, cell=0.5).at(2.45, FLOOR + 1.8, WALL).both_sides(),
                 box(2.9, 0.02, 1.9, mix(PLUM, PAPER, 0.2), cell=0.12).at(0, FLOOR + 0.01, 0.1))


def table():
    leg = cylinder(0.05, 0.44, WOOD_DARK, sides=10).at(0.75, FLOOR + 0.22, 0)
    return group(box(1.8, 0.07, 1.16, WOOD, 0.025, 2, cell=0.1).at(y=-0.045),
                 leg.at(z=0.45).both_sides(), leg.at(z=-0.45).both_sides(),
                 box(1.56, 0.01, 0.96, TEAL, cell=0.1).at(y=-0.008),
                 [box(0.29, 0.004, 0.29, mix(TEAL, PAPER, 0.22)).at(0.3 * column, -0.003, 0.3 * row)
                  for column in (-1, 0, 1) for row in (-0.5, 0.5)])


def plant():
    leaves = [ball(0.1, mix(LEAF, SUN, 0.08 * (i % 3)), 8).scale(0.9, 3.6, 0.35).at(y=0.34)
              .turn(x=14 + 12 * (i % 3)).turn(y=40 * i).at(y=0.3) for i in range(9)]
    return group(lathe([(0, 0), (0.14, 0), (0.2, 0.3), (0.22, 0.3), (0.22, 0.36), (0, 0.34)], PERSIMMON), leaves)


def window():
    return group(prism(star_outline(0.4, 0.4, 14), 0, SKY).glow(), torus(0.4, 0.04, WOOD, 28).turn(x=90),
                 [prism(star_outline(r, r, 8), 0, colour).at(x, y, 0.004).glow() for x, y, r, colour in (
                     (0.14, 0.16, 0.09, SUN), (-0.14, -0.2, 0.15, LEAF), (0.12, -0.22, 0.14, mix(LEAF, TEAL, 0.5)))],
                 box(0.8, 0.025, 0.03, WOOD), box(0.025, 0.8, 0.03, WOOD)).at(1.68, 0.85, WALL + 0.02)


def bunting():
    colours = (BERRY, SUN, LEAF, SKY, PLUM)
    return [prism([(-0.08, 0), (0, -0.17), (0.08, 0)], 0.01, colours[i % 5])
            .at(0.2 * i, 1.62 + 0.003 * (i % 12 - 6) ** 2, WALL + 0.03) for i in range(-12, 13)]


begin()
corner = part("Corner", walls(), table(), plant().at(1.55, FLOOR, -0.75).both_sides(), window().both_sides(), bunting(),
              box(2.16, 1.2, 0.05, WOOD_DARK, 0.02).at(0, 0.77, WALL + 0.03), baked=True)
bake([corner], Lighting(towards_sun=(-0.3, 0.7, 0.9), softness=0.3), reach=0.15, strength=0.7, rays=16)
part("Padlock", prism(rounded_outline(0.36, 0.3, 0.06), 0.12, SUN, 0.02),
     torus(0.11, 0.028, mix(NIGHT, WHITE, 0.5), 20, 8).turn(x=90).at(y=0.17),
     ball(0.04, INK).scale(1, 1, 0.3).at(0, 0.025, 0.06), box(0.03, 0.09, 0.02, INK).at(0, -0.03, 0.06))
export("CardCorner")
