"""Plants, weather and ornaments that several models share. Each stands on the origin."""

import math
import random

from .palette import *
from .shapes import ball, box, capsule, cone, cylinder, group, lathe, prism, star_outline, tube

BLOSSOM = rgb("#FFA9C2")
BLOSSOM_PALE = rgb("#FFDCE6")
LEAF_PALE = rgb("#9AD66B")
LEAF_DEEP = rgb("#2F8A5B")
STONE = rgb("#B9B4AE")


def disc(radius, colour, sides=16):
    """A flat circle that faces +Z."""
    return prism(star_outline(radius, radius, sides // 2), 0, colour)


def arc(radius, start, end, steps=6):
    """Points of a circle in the XY plane, between two angles from +X."""
    angles = [math.radians(start + (end - start) * i / steps) for i in range(steps + 1)]
    return [(radius * math.cos(a), radius * math.sin(a), 0) for a in angles]


def puff(radius, low, high, sides=9):
    """A ball that is paler on top."""
    return ball(radius, lambda p: mix(low, high, p.y / radius * 0.6 + 0.45), sides)


def cloud(sides=9, low=rgb("#D5EBFA"), high=WHITE):
    lumps = ((0, 0.12, 0.5), (-0.55, 0, 0.36), (0.55, 0, 0.4), (0.98, -0.08, 0.24), (-0.92, -0.08, 0.22))
    return group([puff(r, low, high, sides).at(x, y) for x, y, r in lumps]).scale(1, 0.8, 0.7).glow()


def round_tree(low=LEAF, high=LEAF_PALE, sides=8):
    lumps = ((0, 1.05, 0, 0.45), (-0.32, 0.78, 0.1, 0.32), (0.32, 0.8, 0.08, 0.34))
    return group(lathe([(0.12, 0), (0.08, 0.15), (0.07, 0.7)], WOOD_DARK, 6),
                 [puff(r, low, high, sides).at(x, y, z) for x, y, z, r in lumps])


def pine():
    tiers = [cone(0.5 - 0.11 * i, 0.65, mix(LEAF_DEEP, LEAF, i / 2), 7).at(0, 0.25 + 0.34 * i) for i in range(3)]
    return group(lathe([(0.08, 0), (0.07, 0.3)], WOOD_DARK, 5), tiers).faceted()


def mountain(sides=12):
    """One unit tall, with a ragged cap of snow."""
    rock = lathe([(1.5, 0), (0.85, 0.33), (0.42, 0.7), (0.16, 0.97)],
                 lambda p: mix(rgb("#9CC7E8"), rgb("#7C8FD0"), p.y * 1.5), sides)
    snow = lathe([(0.47, 0.68), (0.18, 0.98), (0, 1)], WHITE, sides)

    def ragged(p):
        tongue = p.y < 0.7 and round(math.atan2(p.x, p.z) / math.tau * sides) % 2
        return (p.x * 0.8, 0.78, p.z * 0.8) if tongue else p

    return group(rock, snow.warp(ragged)).faceted()


def pagoda(storeys=3):
    def storey(width):
        roof = lathe([(0, 0), (width * 1.25, 0.03), (width * 0.8, 0.1), (0, 0.36)], BERRY, 4).turn(y=45).faceted()
        return group(box(width, 0.3, width, PAPER).at(0, 0.15), roof.at(0, 0.28),
                     box(width * 0.3, 0.18, width + 0.02, WOOD_DARK).at(0, 0.13))

    return group([storey(0.62 - 0.12 * i).at(0, 0.42 * i) for i in range(storeys)],
                 cone(0.04, 0.3, SUN, 6).at(0, 0.42 * storeys + 0.14))


def pot(radius, colour):
    return group(lathe([(0.6, 0), (0.95, 0.45), (1, 0.9), (0.82, 1.25), (0.95, 1.4), (0.8, 1.42)], colour, 12),
                 cylinder(0.8, 0.05, INK, sides=12).at(0, 1.36)).scale(radius)


def bamboo(height, seed=1):
    dice, stalks = random.Random(seed), []
    leaf = prism([(0, 0), (0.13, -0.05), (0.42, 0), (0.13, 0.05)], 0, lambda p: mix(LEAF_DEEP, LEAF_PALE, p.x * 2))
    for lean, share in ((7, 0.8), (-1, 1), (-9, 0.68)):
        joints = round(height * share / 0.36)
        joint = lathe([(0.045, 0), (0.032, 0.04), (0.032, 0.32), (0.045, 0.36)], mix(LEAF, LEAF_PALE, 0.5), 6)
        leaves = [leaf.turn(z=90 + side * dice.uniform(40, 110)).at(0, 0.36 * i, dice.uniform(0.03, 0.09))
                  for i in range(2, joints + 1) for side in (-1, 1)]
        stalks.append(group([joint.at(0, 0.36 * i) for i in range(joints)], leaves).turn(z=lean).at(-lean * 0.01))
    return group(pot(0.3, SKY), group(stalks).at(0, 0.35))


def bonsai():
    pads = ((-0.2, 0.36, 0.15), (0.2, 0.44, 0.14), (0, 0.58, 0.17))
    return group(box(0.42, 0.12, 0.26, NIGHT, 0.03).at(0, 0.06),
                 tube([(0, 0.1, 0), (0.07, 0.24, 0), (-0.04, 0.38, 0), (0, 0.54, 0)], [0.05, 0.04, 0.03, 0.02],
                      WOOD_DARK, 6),
                 [capsule((0, y - 0.1, 0), (x, y, 0), 0.016, WOOD_DARK, 4) for x, y, _ in pads[:2]],
                 [puff(r, LEAF_DEEP, LEAF_PALE, 8).scale(1.15, 0.6, 1).at(x, y) for x, y, r in pads])


def book(width, thickness, colour):
    """Lies flat, its pages towards +Z."""
    cover = box(width, thickness * 0.18, width * 0.72, colour)
    return group(cover.at(0, thickness * 0.09), cover.at(0, thickness * 0.91),
                 box(0.025, thickness, width * 0.72, colour).at(-width / 2, thickness / 2),
                 box(width * 0.96, thickness * 0.7, width * 0.66, PAPER).at(0, thickness / 2))


def star(radius, colour=SUN):
    return prism(star_outline(radius, radius * 0.52), radius * 0.35, colour, radius * 0.1)


def teapot(colour):
    return group(ball(0.15, colour, 10).scale(1, 0.85, 1).at(0, 0.125), ball(0.035, PAPER, 6).at(0, 0.27),
                 tube([(0.11, 0.1, 0), (0.2, 0.14, 0), (0.24, 0.22, 0)], [0.04, 0.028, 0.02], colour, 6),
                 tube(arc(0.12, 0, 180), 0.014, WOOD_DARK, 5).scale(1, 1.4, 1).at(0, 0.22))
