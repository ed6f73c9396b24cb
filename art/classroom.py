"""The classroom: a chalk board between paper screens and a window, and a pupil's desk for the abacus."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import *

WALL_Z, WIDTH, HEIGHT = -3.0, 15.0, 5.0
BOARD, BOARD_SIZE = (-0.6, 2.05), (3.3, 1.6)
DESK, DESK_TOP = (-0.6, 0.7), 0.66
TEACHER = (2.15, -0.8)
PLASTER, SLATE = mix(PAPER, SUN, 0.16), rgb("#24574D")
DESK_WOOD = mix(WOOD, WOOD_DARK, 0.3)
CHEERFUL = (PERSIMMON, SUN, LEAF, SKY, PLUM, BERRY, TEAL)


def framed(width, height, bar, depth, colour):
    """A picture frame around an opening of that size."""
    rail = box(width + 2 * bar, bar, depth, colour, bevel=0.02, cell=0.9)
    stile = box(bar, height, depth * 0.9, colour, bevel=0.015)
    return group(rail.at(y=(height + bar) / 2), rail.at(y=-(height + bar) / 2), stile.at((width + bar) / 2).both_sides())


def floor():
    planks = [grid(0.6, 8.4, mix(WOOD, PAPER, 0.12 + 0.05 * (i * 2 % 3)), cell=0.3).turn(x=-90).at(0.6 * (i - 12), 0, 1.2)
              for i in range(25)]
    radii = (1.9, 1.76, 1.66, 1.4, 1.1, 0.8, 0.4, 0)
    colours = (TEAL, PAPER, *[mix(TEAL, PAPER, 0.25)] * 5)
    rug = [lathe([(outer, 0), (inner, 0)], colour, sides=48) for outer, inner, colour in zip(radii, radii[1:], colours)]
    # The teacher moves, so his mat carries a soft shadow of its own.
    mat = group(lathe([(0.85, 0), (0.77, 0)], BERRY, sides=32),
                lathe([(0.77, 0), (0.58, 0), (0.3, 0), (0, 0)],
                      lambda p: mix(WOOD_DARK, mix(SUN, PAPER, 0.5), p.length / 0.58), sides=32))
    return group(planks, group(rug).scale(1.15, 1, 0.85).at(DESK[0], 0.003, DESK[1] - 0.1),
                 mat.glow().at(TEACHER[0], 0.008, TEACHER[1]))


def wall():
    posts = [box(0.2, HEIGHT, 0.16, WOOD_DARK, bevel=0.02, cell=1).at(x, HEIGHT / 2, 0.04) for x in (-6.3, -3.75, 4.3, 6.85)]
    panels = [grid(0.5, 0.9, mix(TEAL, PAPER, 0.3 + 0.06 * (i % 2)), cell=0.25).at(0.5 * (i - 14.5), 0.45, 0)
              for i in range(30)]
    rails = [box(WIDTH, height, 0.1, colour, bevel=0.015, cell=0.6).at(0, y, 0.02).without((0, 0, -1))
             for y, height, colour in ((0.07, 0.14, WOOD_DARK), (0.92, 0.08, WOOD), (3.72, 0.2, WOOD_DARK))]
    return group(grid(WIDTH, HEIGHT - 0.9, PLASTER, cell=0.3).at(y=(HEIGHT + 0.9) / 2), panels, rails, posts)


def paper_screen():
    width, height = 2.0, 2.3
    slats = [box(0.035, height, 0.03, WOOD).at(x=width * (i / 4 - 0.5)) for i in range(1, 4)]
    slats += [box(width, 0.035, 0.026, WOOD).at(y=height * (i / 5 - 0.5)) for i in range(1, 5)]
    return group(grid(width, height, PAPER).glow(), group(slats).at(z=0.015), framed(width, height, 0.08, 0.1, WOOD))


def round_window():
    """The garden behind it is painted in flat layers."""
    radius = 0.88

    def disc(size, colour, x, y, layer):
        def inside(p):
            return p * min(1.0, radius / max(p.length, 1e-6))
        return prism(star_outline(size, size, 24), 0, colour).at(x, y).warp(inside).at(z=0.004 * layer)

    garden = group(disc(radius, lambda p: mix(PAPER, SKY, 0.62 + 0.4 * p.y), 0, 0, 0), disc(0.15, SUN, 0.38, 0.45, 1),
                   [disc(size, WHITE, x, y, 2) for size, x, y in ((0.1, -0.42, 0.46), (0.14, -0.27, 0.5), (0.1, -0.12, 0.46))],
                   disc(0.7, mix(LEAF, SKY, 0.35), -0.45, -0.75, 2), disc(0.75, mix(LEAF, SUN, 0.15), 0.4, -0.95, 3),
                   grid(0.07, 0.42, WOOD_DARK).at(0.42, -0.24, 0.016),
                   [disc(size, mix(BERRY, WHITE, tone), x, y, 5 + i) for i, (size, x, y, tone) in enumerate(
                       ((0.16, 0.28, -0.02, 0.35), (0.16, 0.57, -0.02, 0.35), (0.2, 0.42, 0.08, 0.5)))])
    return group(garden.glow(), torus(radius + 0.03, 0.075, WOOD, sides=40, ring_sides=8).turn(x=90).at(z=0.03))


def bunting(left, right, top):
    def point(share):
        return left + (right - left) * share, top - 0.24 * math.sin(math.pi * share), 0.16

    flags = [group(prism([(-0.16, 0), (0, -0.4), (0.16, 0)], 0.01, CHEERFUL[digit % len(CHEERFUL)]),
                   text(str(digit), 0.23, WHITE, weight=0.004).at(0, -0.125, 0.012).glow())
             .turn(z=-9 * math.cos(math.pi * share)).at(*point(share))
             for digit in range(10) for share in [(digit + 0.75) / 10.5]]
    return group(tube([point(i / 12) for i in range(13)], 0.01, WOOD_DARK, sides=4), flags)


def tapestry():
    roller = capsule((-0.42, 0, 0), (0.42, 0, 0), 0.035, WOOD_DARK)
    cord = tube([(-0.34, 0.75, 0), (0, 0.98, 0), (0.34, 0.75, 0)], 0.01, INK, sides=4)
    return group(grid(0.74, 1.5, BERRY * 0.85).glow(), grid(0.6, 1.2, PAPER, cell=0.4).at(z=0.006), roller.at(y=0.75),
                 roller.at(y=-0.75), cord, prism(star_outline(0.17, 0.08), 0, SUN).at(0, 0.34, 0.012),
                 [prism(star_outline(0.5, 0.5, 2), 0, colour).scale(0.3, 0.2, 1).at(x, -0.44, z)
                  for x, z, colour in ((-0.1, 0.012, TEAL), (0.1, 0.016, LEAF))])


def bookcase():
    def books(count, first):
        return [box(0.085, height, 0.26, CHEERFUL[(first + i * 2) % len(CHEERFUL)], bevel=0.01).at(0.092 * i, height / 2)
                for i in range(count) for height in [0.27 + 0.03 * ((first + i * 2) % 3)]]

    globe = group(cylinder(0.12, 0.04, WOOD_DARK, bevel=0.01).at(y=0.02), cylinder(0.02, 0.1, WOOD_DARK, sides=6).at(y=0.08),
                  ball(0.21, lambda p: LEAF if math.sin(p.x * 19 + 1) + math.cos(p.y * 17 + p.z * 9) > 0.55 else SKY,
                       sides=24).at(y=0.32))
    cubes = [group(box(0.2, 0.2, 0.2, colour, bevel=0.02), text(sign, 0.24, WHITE, weight=0.005).at(z=0.103).glow()).at(x, y)
             for sign, colour, x, y in (("1", PERSIMMON, 0, 0.1), ("2", TEAL, 0.23, 0.1), ("3", PLUM, 0.11, 0.3))]
    return group(framed(1.4, 0.9, 0.06, 0.42, WOOD).at(y=0.51), box(1.4, 0.04, 0.36, WOOD).at(y=0.51),
                 grid(1.4, 0.9, WOOD_DARK, cell=0.3).at(0, 0.51, -0.12), group(books(8, 0)).at(-0.62, 0.53),
                 group(books(6, 3)).at(0.14, 0.06), group(books(3, 5)).at(-0.62, 0.06), globe.at(0.4, 1.02),
                 group(cubes).at(-0.5, 1.02))


def bamboo():
    def stalk(x, height, lean):
        joints = [torus(0.03, 0.012, mix(LEAF, SUN, 0.4), sides=8, ring_sides=4).at(y=y / 10) for y in range(6, int(height * 10), 3)]
        leaves = [ball(1, mix(LEAF, TEAL, 0.2 * (i % 2)), sides=6).scale(0.22, 0.05, 0.02).at(0.22).turn(z=30).turn(y=165 * i)
                  .at(y=height - 0.14 * i) for i in range(6)]
        return group(capsule((0, 0.3, 0), (0, height, 0), 0.03, LEAF), joints, leaves).turn(z=lean).at(x)

    pot = lathe([(0, 0), (0.2, 0), (0.29, 0.24), (0.27, 0.4), (0.3, 0.42), (0.3, 0.47), (0.24, 0.47), (0, 0.42)], PERSIMMON)
    return group(pot, stalk(-0.05, 1.5, 8), stalk(0, 1.95, 0), stalk(0.06, 1.3, -11))


def chalk_board():
    width, height = BOARD_SIZE
    chalks = [capsule((x, 0, 0), (x + 0.13, 0, 0.02), 0.016, colour) for x, colour in ((0, WHITE), (0.2, SUN), (0.42, SKY))]
    sponge = group(box(0.24, 0.03, 0.09, NIGHT, bevel=0.008), box(0.24, 0.04, 0.09, PERSIMMON, bevel=0.014).at(y=0.034))
    tray = group(box(width + 0.1, 0.05, 0.2, WOOD, bevel=0.015, cell=0.9), group(chalks).at(-1.3, 0.04, 0.04),
                 sponge.at(1.15, 0.04, 0.04))

    def wiped(p):
        return mix(SLATE, PAPER, 0.012 * (1 + math.sin(p.x * 3.1 + p.y * 2) * math.cos(p.y * 4.3)))

    return group(grid(width, height, wiped, cell=0.2).glow(0.6), framed(width, height, 0.11, 0.12, WOOD),
                 tray.at(0, -height / 2 - 0.11, 0.08))


def desk():
    legs = [box(0.11, DESK_TOP - 0.06, 0.11, WOOD_DARK, bevel=0.02, cell=0.25).at(1.0, DESK_TOP / 2 - 0.03, z).both_sides()
            for z in (-0.5, 0.5)]
    pencils = [group(cylinder(0.012, 0.26, colour, sides=6).at(y=0.13), cone(0.012, 0.035, PAPER, sides=6).at(y=0.26))
               .turn(z=12).turn(y=120 * i) for i, colour in enumerate((BERRY, SKY, LEAF))]
    cup = group(lathe([(0, 0), (0.06, 0), (0.07, 0.15), (0.06, 0.15), (0, 0.03)], SUN), pencils)
    mat = group(box(1.72, 0.008, 1.1, mix(TEAL, PAPER, 0.12)), box(1.62, 0.01, 1.0, mix(TEAL, PAPER, 0.42)).at(y=0.001)).glow()
    notebook = group(box(0.24, 0.025, 0.33, PLUM, bevel=0.006), box(0.14, 0.004, 0.07, PAPER).at(0, 0.014, -0.05))
    return group(box(2.4, 0.08, 1.3, DESK_WOOD, bevel=0.025, steps=2, cell=0.11).at(y=DESK_TOP - 0.04).without((0, -1, 0)), legs,
                 box(1.9, 0.3, 0.04, WOOD, bevel=0.01, cell=0.3).at(0, DESK_TOP - 0.24, 0.53),
                 cup.at(1.03, DESK_TOP, -0.48), mat.at(y=DESK_TOP + 0.002),
                 notebook.turn(y=8).at(-1.03, DESK_TOP + 0.013, -0.3))


begin()
on_wall = group(wall(), paper_screen().at(-5.03, 2.28, 0.02), paper_screen().at(5.58, 2.28, 0.02),
                round_window().at(2.85, 2.3, 0.01), bunting(-2.75, 1.55, 3.62), tapestry().at(-3.02, 2.0, 0.05),
                bookcase().at(-3.0, 0, 0.5), bamboo().at(4.0, 0, 0.9))
parts = [part("Room", floor(), on_wall.at(z=WALL_Z), baked=True),
         part("ChalkBoard", chalk_board(), at=(*BOARD, WALL_Z + 0.05), baked=True),
         part("Desk", desk(), at=(DESK[0], 0, DESK[1]), baked=True)]
bake(parts, Lighting(towards_sun=(-0.35, 0.72, 0.6)), reach=0.55, strength=0.8)
export("Classroom")
preview("classroom", eye=(0.2, 2.0, 5.2), target=(0.2, 1.45, -1.0), size=(1280, 720))
