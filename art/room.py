"""Static.glb: the study (StaticEnvironment), the garden behind its window (Trees) and its lanterns (Lights)."""

import math
import os
import random
import sys

import bpy

sys.path.insert(0, os.path.dirname(__file__))
from kit import *
from kit.scenery import *
from room_plan import *

PLASTER = rgb("#FBDDA8")
TIMBER = rgb("#A2643A")
MINT = rgb("#A9DDD2")
STRAW = rgb("#D9D58A")
LINTEL, TOP, SKIRTING, BAY = 3.7, 6.2, 0.3, 3.4
WINDOW = (-3.0, 2.0)
WINDOW_RADIUS = 1.42
BACK = (0, 0, -1)
dice = random.Random(4)


def timber(width, height, depth=0.16, colour=TIMBER):
    return box(width, height, depth, colour, 0.025, cell=0.9).without(BACK)


def plaster(width, low, high, cell=0.3):
    return grid(width, high - low, PLASTER, cell).at(0, (low + high) / 2)


def lattice(width, height, columns, rows):
    upright = box(0.04, height, 0.04, WOOD).without(BACK).glow(0.45)
    level = box(width, 0.04, 0.035, WOOD).without(BACK).glow(0.45)
    return group([upright.at(width * (i / columns - 0.5), 0, 0.02) for i in range(1, columns)],
                 [level.at(0, height * (i / rows - 0.5), 0.02) for i in range(1, rows)])


def paper_screen(width):
    low, height = 1.0, LINTEL - 1.0
    paper = grid(width, height, lambda p: mix(rgb("#FFE9BE"), PAPER, p.y / height + 0.6), 0.3).glow(0.45)
    planks = [grid(width / 4, low, mix(WOOD, PLASTER, dice.uniform(0, 0.22)), 0.3).at(width * (i - 1.5) / 4, low / 2)
              for i in range(4)]
    return group(group(paper, lattice(width, height, 3, 5)).at(0, low + height / 2), planks,
                 timber(width, 0.1, 0.1, WOOD).at(0, low),
                 timber(0.09, LINTEL, 0.11, WOOD).at(width / 2, LINTEL / 2))


def moon_window():
    """A square bay of plaster around a round opening."""
    sides, rings = 48, 4
    points = []
    for ring in range(rings):
        for x, y, _ in arc(1, 0, 360, sides)[:-1]:
            edge = BAY / 2 / max(abs(x), abs(y))
            reach = WINDOW_RADIUS + (edge - WINDOW_RADIUS) * ring / (rings - 1)
            points.append((x * reach, y * reach, 0))
    faces = [(r * sides + i, (r + 1) * sides + i, (r + 1) * sides + (i + 1) % sides, r * sides + (i + 1) % sides)
             for r in range(rings - 1) for i in range(sides)]
    r = WINDOW_RADIUS
    frame = lathe([(r + 0.13, 0), (r + 0.12, 0.09), (r + 0.08, 0.12), (r - 0.01, 0.12), (r - 0.04, 0.08),
                   (r - 0.04, -0.15)], rgb("#C8553D"), sides).turn(x=90)
    return group(Shape(points, faces, PLASTER * 0.92).glow(0.8), frame).at(*WINDOW)


def framing(left, right, posts):
    """The timbers of a wall, and everything above its lintel."""
    width, middle = right - left, (left + right) / 2
    transom = group(grid(width, 0.7, rgb("#FFEFCB")).glow(0.9), lattice(width, 0.7, round(width / 0.34), 2))
    spans = group(timber(width, SKIRTING, 0.14).at(0, SKIRTING / 2), timber(width, 0.22, 0.26).at(0, LINTEL + 0.08),
                  transom.at(0, LINTEL + 0.5), timber(width, 0.2, 0.26).at(0, LINTEL + 0.9),
                  plaster(width, LINTEL + 0.85, TOP, 0.7))
    return group(spans.at(middle), [timber(0.24, TOP, 0.32).at(x, TOP / 2) for x in posts])


def hanging_scroll(picture):
    rod = capsule((-0.44, 0, 0), (0.44, 0, 0), 0.035, WOOD_DARK, 6)
    return group(grid(0.8, 1.7, TEAL, 0.5), grid(0.62, 1.3, PAPER, 0.5).at(0, 0, 0.01), picture.at(0, 0, 0.02).glow(0.8),
                 rod.at(0, 0.85, 0.01), rod.at(0, -0.85, 0.01),
                 tube([(-0.3, 0.85, 0), (0, 1.1, 0), (0.3, 0.85, 0)], 0.012, BERRY, 4)).at(0, 0, 0.04)


def sunrise_picture():
    return group(disc(0.17, PERSIMMON, 20).at(0.08, 0.28),
                 prism([(-0.29, -0.45), (0.2, -0.45), (-0.06, 0.1)], 0, NIGHT).at(0, 0, 0.004),
                 prism([(-0.05, -0.45), (0.29, -0.45), (0.14, -0.13)], 0, SKY).at(0, 0, 0.008))


def back_wall():
    screens = [paper_screen(1.425).at(-1.3 + 1.425 * (i + 0.5)) for i in range(3)]
    return group(moon_window(), screens, plaster(3.6, SKIRTING, LINTEL).at(-6.5),
                 plaster(3.525, SKIRTING, LINTEL).at(4.7375), framing(-8.3, RIGHT_WALL, (-8.2, -4.75, -1.27, 2.98, 6.4)),
                 hanging_scroll(sunrise_picture()).at(-5.6, 2.25), bamboo(2.2).at(-4.75, 0, 0.65),
                 bamboo(2.5, 3).at(5.5, 0, 0.7)).at(0, 0, BACK_WALL)


def waves(width, height):
    """The overlapping fans of a traditional wave pattern."""
    def fan(radius, colour, lift):
        return prism([p[:2] for p in arc(radius, 0, 180, 10)], 0, colour).at(0, 0, lift)

    pale, step = mix(MINT, WHITE, 0.3), width / 11
    crest = group(fan(step / 2, pale, 0), fan(step * 0.37, mix(MINT, TEAL, 0.25), 0.002), fan(step * 0.22, pale, 0.004))
    rows = [crest.at(step * (i + 0.5 + row % 2 / 2) - width / 2, step * 0.24 * (1 - row), 0.01 + row * 0.006)
            for row in range(2) for i in range(-(row % 2), 11)]
    wall = grid(width, height, lambda p: mix(mix(MINT, TEAL, 0.2), mix(MINT, WHITE, 0.45), p.y / height + 0.5), 0.3)
    return group(wall.at(0, height / 2), group(rows).glow())


def cabinet(width):
    """The long chest whose top is the game shelf. The names of the games go on the board under its edge."""
    height, drawer_width = SHELF[1], (width - 0.2) / 4
    pull = group(tube(arc(0.11, 180, 360), 0.016, INK, 5), ball(0.035, SUN, 7).at(0.11).both_sides()).at(0, 0.05, 0.05)
    drawer = group(box(drawer_width - 0.1, 0.42, 0.06, mix(WOOD, PLASTER, 0.2), 0.025).without(BACK), pull)
    drawers = [drawer.at(drawer_width * (i - 1.5), 0.38, 0.92) for i in range(4)]
    return group(box(width, height - 0.18, 0.9, WOOD, cell=0.3).without(BACK, (0, 1, 0)).at(0, height / 2, 0.45), drawers,
                 box(width + 0.2, 0.1, 1.05, mix(WOOD, PAPER, 0.25), 0.03, cell=0.35).without(BACK).at(0, height - 0.05, 0.5),
                 timber(width - 0.1, 0.36, 0.05, WOOD_DARK).at(0, height - 0.3, 0.92),
                 [box(0.2, 0.1, 0.8, WOOD_DARK).at(x * (width / 2 - 0.25), 0.05, 0.45) for x in (-1, 0, 1)])


def bunting(width):
    def sag(share):
        return (width * (share - 0.5), -0.3 * (1 - (2 * share - 1) ** 2), 0)

    colours, count = (PERSIMMON, SUN, TEAL, BERRY, PLUM), 8
    flags = [prism([(-0.11, 0), (0, -0.26), (0.11, 0)], 0, colours[i % 5]).turn(z=(i - 3.5) * 6.5).at(*sag((i + 0.5) / count))
             for i in range(count)]
    return group(tube([sag(i / count) for i in range(count + 1)], 0.012, WOOD_DARK, 4), group(flags).glow(0.6))


def ledge(*things):
    bracket = box(0.06, 0.16, 0.2, TIMBER).at(0.42, -0.11, 0.1)
    return group(box(1.25, 0.07, 0.36, WOOD, 0.02).at(0, -0.035, 0.18), bracket.both_sides(), group(*things).at(0, 0, 0.18))


def shelf_wall():
    """Built facing +Z about the middle of the shelf, then turned onto the right-hand wall."""
    books = [box(0.1, h, 0.24, colour, 0.012).at(-0.48 + 0.11 * i, h / 2)
             for i, (h, colour) in enumerate(((0.4, BERRY), (0.34, SUN), (0.42, PLUM), (0.36, LEAF)))]
    pile = group(book(0.4, 0.09, SKY), book(0.34, 0.08, SUN).turn(y=14).at(0, 0.09))
    near, far = BACK_WALL - SHELF[2], 6.6
    wall = group(waves(7, LINTEL - SHELF[1]).at(0, SHELF[1]), plaster(7, SKIRTING, SHELF[1]), cabinet(6.1),
                 [paper_screen(1.55).at(3.5 + 1.55 * (i + 0.5)) for i in range(2)], paper_screen(1.9).at(-4.45),
                 framing(near, far, (-3.55, 3.55)), bunting(2.2).at(2.35, 3.62, 0.1).both_sides(),
                 ledge(books, teapot(PERSIMMON).at(0.27)).at(-2.5, 2.55), ledge(bonsai().scale(0.85).at(0.27), pile.at(-0.32)).at(2.5, 2.55),
                 bamboo(1.6, 5).at(4.0, 0, 0.6))
    return wall.turn(y=-90).at(RIGHT_WALL, 0, SHELF[2])


def floor():
    boards, width = [], 0.46
    for column in range(32):
        x, z = RIGHT_WALL - width * (column + 0.5), BACK_WALL
        while z < (10 if x > 1.5 else 3):
            length = dice.choice((1.5, 2.1, 2.7))
            tone = mix(rgb("#D9995A"), rgb("#EDB673"), dice.random())
            board = grid(width, length, lambda p: tone * (1 - 0.3 * p.x), 0.3)
            boards.append(board.turn(x=-90).at(x, 0, z + length / 2))
            z += length
    return group(boards)


def mat(width, depth):
    hem = box(width + 0.02, 0.035, 0.1, LEAF_DEEP, cell=0.5).at(0, 0.018, depth / 2)
    straw = [grid(width / 14, depth, mix(STRAW, PAPER, 0.16 * (i % 2)), 0.16).turn(x=-90).at(width * (i - 6.5) / 14, 0.025)
             for i in range(14)]
    return group(straw, hem, hem.turn(y=180))


def cushion(colour):
    def stuffed(p):
        return (p.x, p.y * (1.5 - 8 * max(p.x * p.x, p.z * p.z)), p.z)

    tassel = ball(0.04, PAPER, 6).at(0.31, 0, 0.31)
    return group(box(0.62, 0.13, 0.62, colour, 0.06, 2, cell=0.12).warp(stuffed),
                 [tassel.turn(y=a) for a in range(0, 360, 90)]).at(0, 0.09)


def furnishings():
    stool = group(lathe([(0.24, 0), (0.31, 0.08), (0.31, 0.17), (0.27, 0.24)], BERRY, 16),
                  cylinder(0.29, 0.05, PAPER, 0.015).at(0, 0.255),
                  [ball(0.02, SUN, 5).at(0, 0.19, 0.3).turn(y=a) for a in range(-90, 91, 30)])
    blocks = [group(box(0.26, 0.26, 0.26, colour, 0.03), text(digit, 0.26, WHITE, weight=0.006).at(0, 0, 0.135))
              .turn(y=angle).at(x, y) for digit, colour, angle, x, y in
              (("1", PERSIMMON, 8, -0.15, 0.13), ("2", SKY, -14, 0.15, 0.13), ("3", LEAF, -4, 0, 0.39))]
    pile = group([book(0.5 - 0.05 * i, 0.11, colour).turn(y=13 * (i % 2) - 8).at(0, 0.11 * i)
                  for i, colour in enumerate((PLUM, SUN, TEAL))])
    return group(mat(2.9, 2.1).at(GRANDPA[0] - 0.35, 0, -0.15), stool.at(*STOOL), group(blocks).at(2.05, 0, -0.5),
                 cushion(SUN).turn(y=25).at(0.25, 0, -0.4), cushion(TEAL).turn(y=-20).at(1.15, 0, -0.7), pile.at(-3.75, 0.03, -0.5))


def lantern(colour):
    def lit(p):
        return mix(colour, rgb("#FFE9A8"), 0.75 * max(0, (p.z - p.x * 0.6) / 0.3) ** 3) * (0.9 if round(p.y * 100) % 12 else 1)

    profile = [(0.3 * math.sqrt(1 - (y / 0.33) ** 2), y) for y in (i * 0.06 for i in range(-5, 6))]
    cap = cylinder(0.14, 0.06, WOOD_DARK, sides=10)
    return group(lathe(profile, lit, 14), cap.at(0, 0.32), cap.at(0, -0.32), cone(0.04, 0.2, SUN, 6).at(0, -0.54),
                 cylinder(0.012, 3.5, WOOD_DARK, sides=4).at(0, 2.05)).scale(0.85).glow()


def garden():
    """Only as wide as the window shows from the camera's places."""
    sky = grid(17, 12, lambda p: mix(rgb("#FFF1D0"), rgb("#58B9F0"), (p.y + 3.4) / 5.2), 2).at(-6.5, 3, -13).glow()
    hills = [ball(1, lambda p, c=colour: mix(LEAF, c, p.y), 14).scale(w, h, 1.5).at(x, -0.6, z).glow(0.6)
             for x, z, w, h, colour in ((-8.2, -9, 4, 1.6, LEAF_PALE), (-2.8, -9.2, 3.6, 1.4, LEAF_PALE))]
    lawn = grid(14, 9, LEAF_PALE, 3).turn(x=-90).at(-5, -0.05, -6.7)
    trees = [pine().scale(s).at(x, y, z) for x, y, z, s in ((-3.2, 0, -6.4, 1.25), (-2.5, 0, -5.6, 1.0), (-7.6, 0.5, -8, 0.9))]
    bushes = [round_tree().scale(s).at(x, -0.3, z) for x, z, s in ((-4.5, -6.5, 0.9), (-5.6, -6, 1.0))]
    return group(sky, lawn, hills, trees, bushes, mountain().scale(2.6, 3.1, 0.8).at(-4.9, -0.1, -11.6).glow(0.3),
                 disc(0.5, rgb("#FFE58A"), 24).at(-5.9, 3.6, -12.8).glow(), cloud().scale(0.7).at(-4.7, 3.75, -12),
                 cloud().scale(0.55).at(-7.6, 2.2, -12), pagoda().scale(0.75).at(-6.6, 0.8, -8.6))


def cherry_tree():
    crown = ((0, 2.75, 0, 0.55), (0.55, 3.1, 0.1, 0.45), (0.72, 2.62, 0.25, 0.3), (-0.5, 2.4, 0.2, 0.5),
             (-0.15, 2.15, 0.4, 0.3), (1.1, 3.3, 0, 0.36), (-0.6, 3.05, 0, 0.55))
    flower = group(prism(star_outline(0.07, 0.045), 0, WHITE), disc(0.022, SUN, 6).at(0, 0, 0.005)).glow()
    flowers = [flower.at(0, 0, r * 1.01).turn(x=dice.uniform(-35, 40), y=a + dice.uniform(-12, 12)).at(x, y, z)
               for x, y, z, r in crown for a in (-15, 22, 55)]
    return group(tube([(-0.1, 0, 0), (0.08, 0.8, 0), (-0.12, 1.6, 0), (0, 2.4, 0)], [0.2, 0.14, 0.12, 0.08], WOOD_DARK, 7),
                 tube([(-0.08, 1.6, 0), (0.35, 2.1, 0.1), (0.7, 2.6, 0.2)], [0.08, 0.055, 0.04], WOOD_DARK, 6),
                 [puff(r, BLOSSOM, BLOSSOM_PALE, 10).at(x, y, z).glow(0.55) for x, y, z, r in crown], flowers)


def shadow_casters():
    """Stand-ins for what the scene adds, so that the floor and the wall carry their shadows."""
    width, height, depth = TABLE_SIZE
    return part("Casters", box(width, 0.08, depth, WOOD).at(TABLE[0], height, TABLE[2]),
                cylinder(0.42, 1.6, WOOD).at(GRANDPA[0], 0.95, GRANDPA[2]))


begin()
lanterns = (((-1.45, 3.42, -1.3), PERSIMMON), ((-4.35, 3.3, -1.0), SUN), ((4.9, 3.3, -0.9), BERRY))
study = part("StaticEnvironment")
walls = [part(name, shape, parent=study, baked=True) for name, shape in
         (("BackWall", back_wall()), ("ShelfWall", shelf_wall()), ("Floor", group(floor(), furnishings())))]
trees = part("Trees")
outside = [part("Garden", garden(), parent=trees, baked=True),
           part("CherryTree", cherry_tree(), at=(-4.65, 0, -3.6), parent=trees, baked=True)]
part("Lights", [lantern(colour).at(*at) for at, colour in lanterns], baked=True)

casters = shadow_casters()
lamps = [Lamp(at, (0.4, 0.26, 0.1), 1.9) for at, _ in lanterns] + [Lamp((4.6, 2.2, SHELF[2]), (0.25, 0.22, 0.16), 5)]
bake(walls, Lighting(towards_sun=(-0.55, 0.68, 0.5), shadow_reach=1.6, above=(0.72, 0.71, 0.74), below=(0.64, 0.57, 0.52),
                     lamps=lamps), walls + [casters], reach=0.6, rays=28)
bake(outside, Lighting(shadow_reach=0.1), reach=0.3, rays=12)
bpy.data.objects.remove(casters)
export("Static")
preview("room", eye=(0, 2.3, 7), target=(0, 1.62, 0), fov=32)
preview("room-shelf", eye=(-0.5, 2.2, SHELF[2]), target=(SHELF[0], 1.75, SHELF[2]), fov=32)
