"""Writes the stand-in school's cards: a picture and an animated figure for each, in standin/school/files/cards.

A figure is a tenth of its size on the card, which is one unit wide. The pictures are busy on purpose: the tracker
knows a card by its corners and spots. The fox is also the built-in figure of stand-alone runs.
"""
import math
import os
import random
import shutil
import sys
from pathlib import Path

sys.path.insert(0, os.path.dirname(__file__))
from kit import *

ROOT = Path(__file__).resolve().parents[1]
CARDS = ROOT / "standin/school/files/cards"
BRIGHT = (BERRY, SUN, PLUM, WHITE, PERSIMMON)


def egg(x, y, z, colour):
    return ball(1, colour, 16).scale(x, y, z)


def eyes(x, y, z, size=0.022):
    return group(ball(size, INK), ball(size * 0.35, WHITE, 6).at(size * 0.3, size * 0.4, size * 0.7)).at(x, y, z).both_sides()


def fox(root):
    paw = group(capsule((0, 0.16, 0), (0, 0.05, 0.01), 0.032, PERSIMMON), egg(0.038, 0.03, 0.05, INK).at(0, 0.03, 0.02))
    body = part("Body", egg(0.13, 0.17, 0.13, PERSIMMON).at(y=0.17), egg(0.085, 0.11, 0.07, PAPER).at(0, 0.2, 0.075),
                paw.at(0.06, 0, 0.1).both_sides(), egg(0.06, 0.07, 0.09, PERSIMMON).at(0.11, 0.07, 0).both_sides(),
                parent=root)
    ear = group(cone(0.06, 0.15, lambda p: INK if p.y > 0.1 else PERSIMMON), cone(0.035, 0.1, PAPER).at(z=0.028))
    part("Head", egg(0.15, 0.12, 0.12, PERSIMMON), egg(0.085, 0.055, 0.07, PAPER).at(0.065, -0.04, 0.055).both_sides(),
         egg(0.045, 0.04, 0.07, PAPER).at(0, -0.03, 0.12), ball(0.022, INK).at(0, -0.015, 0.19),
         eyes(0.06, 0.03, 0.1), ear.turn(z=-20).at(0.085, 0.07, 0).both_sides(), at=(0, 0.4, 0.02), parent=body)
    part("Tail", tube([(0, 0, 0), (0.1, 0.02, -0.05), (0.19, 0.1, -0.05), (0.21, 0.2, -0.04), (0.19, 0.28, -0.03)],
                      [0.03, 0.06, 0.08, 0.065, 0.02], lambda p: PAPER if p.y > 0.17 else PERSIMMON, 12),
         at=(0.05, 0.07, -0.09), parent=body)
    return [{"Head": turn(z=14), "Tail": turn(y=30)}, {"Body": move(y=0.12), "Head": turn(x=-15)},
            {"Head": turn(z=-14), "Tail": turn(y=-25)}]


def owl(root):
    spots = [egg(0.016, 0.022, 0.01, WOOD).at(0.045 * i, 0.2 - 0.04 * (i % 2), 0.152 - 0.006 * i * i) for i in range(-2, 3)]
    body = part("Body", egg(0.17, 0.2, 0.15, PLUM).at(y=0.21), egg(0.12, 0.14, 0.08, PAPER).at(0, 0.18, 0.078), spots,
                egg(0.045, 0.02, 0.06, SUN).at(0.07, 0.02, 0.08).both_sides(), parent=root)
    part("Head", egg(0.17, 0.13, 0.14, PLUM), egg(0.075, 0.075, 0.035, PAPER).at(0.07, 0, 0.11).both_sides(),
         egg(0.048, 0.048, 0.02, SUN).at(0.07, 0, 0.134).both_sides(), eyes(0.07, 0, 0.14, 0.03),
         cone(0.025, 0.07, PERSIMMON).turn(x=150).at(0, -0.02, 0.14),
         cone(0.045, 0.11, PLUM).turn(z=-30).at(0.1, 0.08, 0).both_sides(), at=(0, 0.43, 0), parent=body)
    for name, side in (("Left", 1), ("Right", -1)):
        part(name, egg(0.04, 0.14, 0.09, mix(PLUM, NIGHT, 0.5)).at(0.02 * side, -0.11, 0), at=(0.15 * side, 0.33, 0),
             parent=body)
    return [{"Head": turn(y=45)}, {"Body": move(y=0.14), "Left": turn(z=100), "Right": turn(z=-100)},
            {"Head": turn(y=-45), "Left": turn(z=15), "Right": turn(z=-15)}]


def turtle(root):
    skin = mix(LEAF, SUN, 0.35)
    plates = [egg(0.055, 0.02, 0.055, SUN).at(y=0.19).turn(x=tilt).turn(y=spin).at(y=0.1)
              for tilt, spin in [(0, 0)] + [(48, 60 * i) for i in range(6)]]
    foot = egg(0.06, 0.055, 0.07, skin).at(0.15, 0.05, 0)
    dome = lathe([(0, 0)] + [(0.2 * math.cos(a), 0.2 * math.sin(a)) for a in map(math.radians, range(0, 91, 15))], WOOD_DARK)
    body = part("Body", dome.at(y=0.1), torus(0.2, 0.03, WOOD, 20).at(y=0.1), plates, foot.at(z=0.13).both_sides(),
                foot.at(z=-0.13).both_sides(), cone(0.03, 0.1, skin).turn(x=-90).at(0, 0.08, -0.2), parent=root)
    part("Head", capsule((0, 0, 0), (0, 0.12, 0.1), 0.05, skin), egg(0.1, 0.09, 0.1, skin).at(0, 0.17, 0.12),
         eyes(0.048, 0.2, 0.195), tube([(-0.035, 0.15, 0.21), (0, 0.135, 0.215), (0.035, 0.15, 0.21)], 0.006, INK),
         at=(0, 0.1, 0.16), parent=body)
    return [{"Body": turn(y=25, z=8), "Head": turn(y=20)}, {"Head": move(z=-0.08) + grow(0.7)},
            {"Body": turn(y=-25, z=-8), "Head": turn(y=-20)}]


def whale(root):
    blue = mix(SKY, NIGHT, 0.55)
    body = part("Body", egg(0.19, 0.17, 0.24, blue), egg(0.175, 0.12, 0.22, PAPER).at(0, -0.06, 0.02),
                eyes(0.105, 0.045, 0.185, 0.025), egg(0.1, 0.02, 0.05, blue).turn(z=-25).at(0.23, -0.06, 0.03).both_sides(),
                at=(0, 0.2, 0), parent=root)
    part("Tail", tube([(0, 0, 0.05), (0, 0.03, -0.1), (0, 0.15, -0.18)], [0.11, 0.07, 0.03], blue, 12),
         egg(0.1, 0.045, 0.02, blue).turn(z=30).at(0.075, 0.2, -0.18).both_sides(), at=(0, 0, -0.17), parent=body)
    part("Spout", [tube([(0, 0, 0), (0.015, 0.12, 0), (0.07, 0.15, 0), (0.1, 0.11, 0)], [0.008, 0.012, 0.016, 0.02], WHITE)
                   .turn(y=72 * i) for i in range(5)], at=(0, 0.16, 0.05), parent=body)
    return [{"Body": turn(x=10), "Tail": turn(x=25), "Spout": grow(0.2)}, {"Body": move(y=0.1), "Spout": grow(1.4)},
            {"Body": turn(x=-10), "Tail": turn(x=-20)}]


def disc(radius, colour):
    return prism(star_outline(radius, radius, 8), 0, colour)


def flower():
    petals, colour = random.randint(4, 7), random.choice(BRIGHT)
    return group([disc(0.45, colour).at(y=0.65).turn(z=360 * i / petals) for i in range(petals)], disc(0.35, INK).at(z=0.02))


def star():
    return prism(star_outline(1, random.uniform(0.3, 0.55), random.randint(4, 6)), 0, random.choice((SUN, WHITE, SKY)))


def butterfly():
    wing = group(disc(0.55, random.choice(BRIGHT)).at(0.55, 0.35), disc(0.38, INK).at(0.42, -0.4, 0.02),
                 disc(0.2, INK).at(0.6, 0.4, 0.04))
    return group(wing.both_sides(), disc(0.6, INK).scale(0.2, 1, 1).at(z=0.06))


def fish():
    colour = random.choice(BRIGHT)
    return group(disc(1, colour).scale(1, 0.6, 1), prism([(0.7, 0), (1.6, -0.6), (1.6, 0.6)], 0, colour).at(z=-0.02),
                 disc(0.16, INK).at(-0.55, 0.1, 0.02), grid(0.2, 1.1, NIGHT).at(0.1, 0, 0.02))


def fir():
    return group([prism([(-w, 0), (w, 0), (0, 1)], 0, mix(LEAF, NIGHT, random.uniform(0.4, 0.9))).at(0, y, y / 20)
                  for w, y in ((0.9, -0.8), (0.7, -0.3), (0.5, 0.2))], grid(0.25, 0.5, WOOD_DARK).at(0, -1, -0.06))


def scenery(name, above, below, high, low):
    """Flat things strewn behind the figure, on a sheet of 1.5 by 1."""
    random.seed(name)
    waves = [(x / 20, 0.04 * math.sin(x / 3 + len(name)) - 0.06) for x in range(18, -19, -1)]
    things, places = [grid(2, 1.4, above), prism([(-0.9, -0.7), (0.9, -0.7)] + waves, 0, below).at(z=0.002)], []
    for _ in range(900):
        x, y, size = random.uniform(-0.7, 0.7), random.uniform(-0.46, 0.46), random.uniform(0.018, 0.058)
        if all(math.hypot(x - a, y - b) > 1.15 * (size + c) for a, b, c in places):
            places.append((x, y, size))
            things.append(random.choice(high if y > -0.06 else low)().turn(z=random.uniform(-25, 25)).scale(size).at(x, y, 0.01))
    return group(things)


def card(name, build, *looks):
    begin()
    sizer = part("Size", parent=part(name.title()))
    sizer.scale = (0.1,) * 3
    clip = Clip("Idle", 3.2, loop=True)
    for beat, poses in enumerate(build(sizer), 1):
        clip.key(0.8 * beat, poses)
    clip.commit()
    export(name, CARDS)

    sizer.scale, sizer.location = (1.3,) * 3, (0, -0.35, 0.5)
    sizer.rotation_quaternion = part("Turned", turned=(8, -22, 0)).rotation_quaternion
    part("Scenery", scenery(name, *looks), baked=True)
    render(CARDS / f"{name}.png", (0, 0, 8), (0, 0, 0), 7.15, (768, 512), samples=6)


card("fox", fox, mix(SUN, PAPER, 0.6), LEAF, (fir, fir, butterfly), (flower,))
card("owl", owl, NIGHT, TEAL, (star,), (fir, flower))
card("turtle", turtle, mix(SKY, WHITE, 0.4), mix(SUN, PAPER, 0.5), (butterfly,), (flower, fish))
card("whale", whale, mix(BERRY, PAPER, 0.55), SKY, (star, butterfly), (fish,))
(ROOT / "content/KelintaARBundles").mkdir(exist_ok=True)
shutil.copy(CARDS / "fox.glb", ROOT / "content/KelintaARBundles/fox")
