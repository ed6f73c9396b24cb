"""Map.glb: an island in the sky. Its road passes eight stops, Stop0 to Stop7; the node Sky is turned by the game."""

import math
import os
import random
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(__file__))
from kit import *
from kit.scenery import *

SAND = rgb("#FBE3AC")
WATER = rgb("#62CBEF")
RADII = (6.0, 3.7)
STOPS = ((-4.3, 1.2), (-2.2, 2.4), (0.2, 2.5), (3.2, 1.9), (4.3, -0.2), (1.9, -0.5), (-0.7, 0.0), (-3.0, -1.0))
RIVER = ((0.1, -2.0), (0.55, -0.9), (0.75, 0.3), (1.0, 1.1), (1.65, 2.1), (1.85, 3.45))
dice = random.Random(7)


def curve(points, steps=8):
    """A smooth line on the ground through (x, z) points."""
    p = [Vector((x, 0, z)) for x, z in (points[0], *points, points[-1])]
    return [0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * (b - c) + d - a) * t ** 3)
            for a, b, c, d in zip(p, p[1:], p[2:], p[3:]) for t in (i / steps for i in range(steps))] + [p[-1]]


def ribbon(line, width, colour):
    points = []
    for i, point in enumerate(line):
        along = (line[min(i + 1, len(line) - 1)] - line[max(i - 1, 0)]).normalized()
        across = Vector((along.z, 0, -along.x)) * width / 2
        points += [point - across, point + across]
    return Shape(points, [(i, i + 2, i + 3, i + 1) for i in range(0, len(points) - 2, 2)], colour)


def island():
    def coast(p):
        angle = math.atan2(p.x, p.z)
        reach = 1 + 0.035 * math.sin(angle * 5 + 1) + 0.02 * math.sin(angle * 9)
        return (p.x * RADII[0] * reach, p.y, p.z * RADII[1] * reach)

    def grass(p):
        return mix(rgb("#74C85E"), LEAF_PALE, 0.6 + 0.4 * math.sin(p.x * 9) * math.cos(p.z * 7)) if p.y > -0.1 else LEAF

    top = lathe([(0.94, -0.36), (0.995, -0.3), (1.015, -0.16), *[(1 - i / 22, 0) for i in range(23)]], grass, 96)
    rock = lathe([(0, -3.6), (0.5, -2.7), (0.8, -1.7), (0.93, -0.9), (0.97, -0.3), (0.9, -0.1)], lambda p: mix(WOOD, WOOD_DARK, -p.y / 2.5), 32)
    return group(top, rock.warp(lambda p: p * (1 + dice.uniform(-0.03, 0.02))).faceted()).warp(coast)


def bridge():
    planks = [box(0.13, 0.05, 0.6, WOOD).at(0, 0.85).turn(z=a).at(0, -0.62) for a in range(-36, 37, 9)]
    rail = group(tube(arc(1.08, 55, 125), 0.035, BERRY, 5), [capsule((0, 0.85, 0), (0, 1.12, 0), 0.03, BERRY, 5).turn(z=a) for a in (-33, 0, 33)])
    return group(planks, [rail.at(0, -0.62, z) for z in (-0.28, 0.28)])


def water():
    fall = grid(0.62, 3, lambda p: mix(WHITE, WATER, p.y / 2 + 0.7), 0.6).at(1.86, -1.47, 3.82)
    return group(ribbon(curve([*RIVER, (1.86, 3.82)]), 0.62, WATER).at(0, 0.03), fall,
                 disc(0.62, WATER, 20).turn(x=-90).scale(1.3, 1, 0.8).at(0.15, 0.032, -1.6)).glow(0.8)


def gate():
    post = cylinder(0.07, 1.1, BERRY, sides=7).at(0.42, 0.55)
    return group(post.both_sides(), box(1.1, 0.09, 0.09, BERRY).at(0, 0.85), box(1.35, 0.12, 0.17, NIGHT, 0.03).at(0, 1.13))


def cottage(colour):
    return group(box(0.75, 0.5, 0.6, PAPER, 0.02).at(0, 0.25), prism([(-0.52, 0.48), (0.52, 0.48), (0, 0.92)], 0.78, colour, 0.03),
                 box(0.17, 0.3, 0.03, WOOD_DARK).at(-0.14, 0.15, 0.3), box(0.17, 0.16, 0.03, SKY).at(0.17, 0.29, 0.3))


def woods(road, river):
    """Trees and flowers, wherever they hide no stop."""
    landmarks = [Vector((x, 0, z)) for x, z in ((-1.2, -2.4), (0.2, -2), (1.2, -2.6), (-4.2, -1.5), (3.3, -1.9), (-2.6, 0.7), (-4.9, 0.2))]
    things, taken = [], []
    for _ in range(900):
        at = Vector((dice.uniform(-1, 1) * RADII[0], 0, dice.uniform(-1, 1) * RADII[1]))
        clear = min((at - p).length for p in road + river)
        if math.hypot(at.x / RADII[0], at.z / RADII[1]) > 0.91 or clear < 0.5 or any((at - p).length < 0.5 for p in taken):
            continue
        if any((at - p).length < 0.85 for p in landmarks):
            continue
        taken.append(at)
        if any(abs(at.x - x) < 0.95 and -0.7 < at.z - z < 1.7 for x, z in STOPS) or at.z > 2 or clear < 0.6:
            petal = dice.choice((WHITE, SUN, BLOSSOM))
            thing = group(prism(star_outline(0.1, 0.06), 0, petal), disc(0.035, PERSIMMON, 6).at(0, 0, 0.01)).turn(x=-60).at(0, 0.07).glow()
        else:
            thing = dice.choice((pine(), round_tree(sides=7), round_tree(BLOSSOM, BLOSSOM_PALE, 7))).scale(dice.uniform(0.55, 0.8))
        things.append(thing.at(*at))
    return things


def land():
    road, river = curve(STOPS), curve(RIVER)
    return group(island(), ribbon(road, 0.42, SAND).at(0, 0.015).glow(0.4), water(), woods(road, river),
                 bridge().turn(y=8).at(1.72, 0, 2.3), bridge().turn(y=14).at(0.68, 0, -0.3),
                 mountain().scale(1.05, 2.1, 0.7).at(-1.2, 0, -2.45), mountain().scale(0.8, 1.45, 0.55).at(1.2, 0, -2.7),
                 pagoda().scale(1.15).turn(y=20).at(-4.2, 0, -1.5), gate().scale(0.8).turn(y=20).at(-4.9, 0, 0.2),
                 cottage(PERSIMMON).turn(y=-20).at(3.3, 0, -1.9), cottage(TEAL).scale(0.8).turn(y=15).at(-2.6, 0, 0.7))


def stop(number, colour):
    token = group(cylinder(0.42, 0.14, PAPER, 0.035, 20), cylinder(0.35, 0.17, colour, 0.02, 20)).turn(x=90)
    face = group(token, text(str(number), 0.62, WHITE, weight=0.012).at(0, 0, 0.09).glow())
    return group(cylinder(0.46, 0.1, PAPER_SHADE, 0.03, 16).at(0, 0.05), face.turn(x=-22).at(0, 0.5))


def sky():
    dome = ball(60, lambda p: mix(rgb("#C9F1FA"), rgb("#4FB4F0"), (p.y + 46) / 38), 24).inside_out().glow()
    clouds = [cloud().scale(dice.uniform(1.2, 1.9)).at(0, (-0.6, -6, -2.8)[i % 3] + dice.uniform(-0.6, 0.6), -dice.uniform(10.5, 15)).turn(y=i * 20) for i in range(18)]
    return group(dome, clouds)


begin()
colours = (PERSIMMON, TEAL, PLUM, BERRY, rgb("#3E97D6"), PERSIMMON, PLUM, BERRY)
solid = [part("Island", land(), baked=True)]
solid += [part(f"Stop{i}", stop(i + 1, colours[i]), at=(x, 0, z), baked=True) for i, (x, z) in enumerate(STOPS)]
part("Sky", sky(), baked=True)
bake(solid, Lighting(above=(0.72, 0.72, 0.76), below=(0.62, 0.55, 0.5)), reach=0.35, strength=0.7, rays=16)
export("Map")
preview("map", eye=(0, 8.2, 14), target=(0, 0.44, 0), fov=30, size=(1280, 720))
