"""GameProps.glb: one toy for each game. Each stands on the origin and fits a cell one unit wide."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import *
from kit.scenery import *

GOLD = rgb("#FFC02E")


def face():
    eye = group(ball(0.03, INK, 8).scale(1, 1.25, 0.4), disc(0.011, WHITE, 8).at(0.008, 0.014, 0.014)).glow()
    return group(eye.at(-0.075, 0.025), eye.at(0.075, 0.025), tube(arc(0.045, 205, 335), 0.01, INK, 4).at(0, -0.005).glow(),
                 disc(0.028, BLOSSOM, 10).at(0.135, -0.03, 0.002).both_sides().glow())


def bar(length, colour):
    return box(length, 0.25, 0.22, colour, 0.07, 3)


def plus(colour=LEAF):
    return group(bar(0.72, colour), bar(0.72, colour).scale(1, 1, 0.98).turn(z=90))


def smiling(shape):
    return group(shape, face().at(0, 0, 0.112))


def plinth(colour):
    return group(cylinder(0.41, 0.07, PAPER, 0.02, 20).at(0, 0.035), cylinder(0.36, 0.05, colour, 0.015, 20).at(0, 0.09)).scale(1, 1, 0.8)


def plus_minus():
    return group(plinth(SKY), smiling(bar(0.72, PERSIMMON)).at(0, 0.245), smiling(plus()).scale(0.86).turn(z=-5).at(0, 0.71))


def plus_toy():
    shoe = ball(0.07, SUN, 8).scale(1.1, 0.7, 1.5).at(0.085, 0.15, 0.04)
    return group(plinth(SUN), shoe.both_sides(), smiling(plus()).scale(1.12).at(0, 0.58))


def minus_toy():
    leg = group(capsule((0.12, 0.16, 0), (0.12, 0.48, 0), 0.026, WOOD_DARK, 6), ball(0.07, TEAL, 8).scale(1.1, 0.7, 1.5).at(0.13, 0.15, 0.04))
    hat = group(cone(0.1, 0.22, SUN), ball(0.035, BERRY, 7).at(0, 0.23)).turn(z=-12).at(0.1, 0.71)
    return group(plinth(TEAL), leg.both_sides(), smiling(bar(0.72, PERSIMMON)).scale(1.15).turn(z=4).at(0, 0.58), hat)


def multiply_toy():
    cross = group(bar(0.86, PLUM).turn(z=45), bar(0.86, PLUM).scale(1, 1, 0.98).turn(z=-45))
    return group(plinth(BLOSSOM), smiling(cross).scale(1.05).at(0, 0.5), star(0.09).turn(z=12).at(0, 0.92))


def guess_toy():
    bead = lathe([(0.015, -0.032), (0.068, -0.008), (0.068, 0.008), (0.015, 0.032)], SUN, 10)
    rods = [group(cylinder(0.01, 0.42, PAPER, sides=5), [bead.at(0, y) for y in heights]).at(x)
            for x, heights in ((-0.18, (0.17, 0.03, -0.1, -0.165)), (0, (0.125, 0.03, -0.035, -0.165)), (0.18, (0.17, -0.035, -0.1, -0.165)))]
    rail = box(0.66, 0.06, 0.13, WOOD_DARK, 0.02)
    frame = group(rail.at(0, 0.23), rail.at(0, -0.23), box(0.06, 0.48, 0.12, WOOD_DARK, 0.02).at(0.3).both_sides(),
                  box(0.58, 0.025, 0.06, WOOD_DARK).at(0, 0.078))
    mark = group(tube([*arc(0.115, 170, -55, 8), (0, -0.16, 0)], 0.048, BERRY, 8), ball(0.052, BERRY, 8).at(0, -0.285))
    return group(plinth(BERRY), group(rods, frame).at(0, 0.37), mark.scale(0.9).turn(z=-8).at(0.02, 0.95))


def trophy():
    cup = lathe([(0.17, 0), (0.15, 0.04), (0.05, 0.1), (0.045, 0.2), (0.08, 0.23), (0.2, 0.32), (0.26, 0.48), (0.27, 0.66),
                 (0.295, 0.69), (0.26, 0.7), (0, 0.6)], GOLD, 18)
    handle = tube(arc(0.125, -100, 100), 0.028, GOLD, 6).at(0.265, 0.5)
    return group(plinth(NIGHT), box(0.4, 0.14, 0.34, WOOD_DARK, 0.025).at(0, 0.18),
                 group(cup, handle.both_sides(), star(0.11, WHITE).turn(x=10).at(0, 0.5, 0.265)).at(0, 0.25))


def map_toy():
    def folded(p):
        return (p.x, p.y, p.z + 0.05 * abs((p.x + 0.39) / 0.26 % 2 - 1))

    sheet = group(grid(0.78, 0.62, PAPER, 0.26), grid(0.78, 0.52, SKY, 0.26).at(0, 0, 0.004)).warp(folded).faceted()
    land = group(disc(0.17, LEAF_PALE).scale(1.1, 0.9, 1).at(-0.16, -0.07), disc(0.16, LEAF_PALE).at(0.17, 0.05),
                 disc(0.11, LEAF_PALE).at(0.02, -0.08)).at(0, 0, 0.06).glow(0.7)
    trail = [disc(0.022, WOOD_DARK, 8).at(x, y, 0.066) for x, y in ((-0.25, -0.04), (-0.18, -0.1), (-0.09, -0.12), (0, -0.09), (0.07, -0.03))]
    pin = group(lathe([(0, 0), (0.11, 0.19), (0.13, 0.27), (0.1, 0.35), (0, 0.4)], BERRY, 12).scale(1, 1, 0.6),
                disc(0.055, WHITE, 12).at(0, 0.27, 0.082))
    return group(plinth(LEAF), group(sheet, land, trail, pin.at(0.17, 0.03, 0.13)).turn(x=-8, z=4).at(0, 0.45))


def homework_toy():
    pencil = group(cylinder(0.045, 0.5, SUN, sides=6), cone(0.045, 0.12, SKIN, 6).at(0, 0.25), ball(0.046, BLOSSOM, 6).at(0, -0.26))
    return group(plinth(SUN), group(book(0.56, 0.14, TEAL).scale(1, 1, 1.7).turn(x=90), star(0.15).at(0, 0.03, 0.15)).at(-0.05, 0.46, -0.08),
                 pencil.turn(z=-12).at(0.31, 0.42, 0.12))


begin()
light = Lighting(towards_sun=(-0.4, 0.6, 0.7), above=(0.76, 0.75, 0.78), below=(0.52, 0.46, 0.44))
toys = {"PlusMinus": plus_minus, "Plus": plus_toy, "Minus": minus_toy, "Multiply": multiply_toy, "GuessNumber": guess_toy,
        "Olympic": trophy, "Map": map_toy, "Homework": homework_toy}
for index, (name, toy) in enumerate(toys.items()):
    bake([part(name, toy(), at=(index - 3.5, 0, 0), baked=True)], light, reach=0.14, strength=0.8, rays=20)
export("GameProps")
preview("game-props", eye=(0, 1.5, 9), target=(0, 0.5, 0), fov=13, size=(1600, 400))
