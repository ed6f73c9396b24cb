"""Dad.glb: the grandpa, DedKelinta, with his staff and all his clips. His left is +X."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import *
from kit.scenery import *
from grandpa_clips import HIDDEN, LIMB, SHOULDER, all_clips, rest_arms
from sushi import chopsticks, roll

ROBE = rgb("#5570D8")
TRIM = SUN
HAIR = rgb("#FFFFFF")
BLUSH = rgb("#FF9C8F")
HEAD_CENTRE = 0.36


def on_face(shape, x, y, lift=0.0):
    """Lays a shape that faces +Z on the head, at a point measured from the head's centre."""
    z = 0.41 * (1 - (x / 0.46) ** 2 - (y / 0.41) ** 2) ** 0.5
    return shape.turn(x=-y * 130, y=x * 120).at(x, y, z + lift)


def robe():
    body = lathe([(0, -0.28), (0.47, -0.28), (0.48, -0.2), (0.45, 0), (0.43, 0.2), (0.39, 0.42), (0.31, 0.62), (0.16, 0.74),
                  (0, 0.76)], ROBE, 18)
    hem = lathe([(0.46, -0.3), (0.495, -0.28), (0.495, -0.2), (0.47, -0.18)], TRIM, 18)
    sash = lathe([(0.44, 0.02), (0.47, 0.04), (0.455, 0.19), (0.42, 0.21)], PERSIMMON, 18)
    lapel = tube([(0.2, 0.7, 0.14), (0.24, 0.52, 0.27), (0.14, 0.34, 0.38), (0.02, 0.2, 0.42)], 0.045, TRIM, 6)
    knot = group(ball(0.06, PERSIMMON, 8), [tube([(0, 0, 0), (x, -0.2, 0.04)], [0.03, 0.045], PERSIMMON, 6) for x in (-0.05, 0.08)])
    return group(body, hem, sash, lapel.both_sides(), knot.at(0.22, 0.11, 0.43)).scale(1, 1, 0.86)


def leg():
    return group(capsule((0, -0.05, 0), (0, -0.36, 0), 0.115, NIGHT), ball(0.105, WHITE, 10).scale(1, 0.7, 1.6).at(0, -0.44, 0.08),
                 box(0.22, 0.05, 0.38, WOOD_DARK, 0.02).at(0, -0.495, 0.08))


def head():
    tuft = group([ball(r, HAIR, 8).at(x, y, z) for x, y, z, r in
                  ((0.42, 0.13, -0.06, 0.11), (0.39, 0.03, -0.2, 0.14), (0.25, 0, -0.32, 0.15), (0.07, -0.02, -0.37, 0.14))])
    ear = ball(0.09, mix(SKIN, BLUSH, 0.3), 8).scale(0.7, 1.1, 0.6).at(0.46, -0.04, 0.05)
    topknot = group(ball(0.12, HAIR, 10).at(0, 0.52, -0.04), torus(0.075, 0.032, BERRY, 10).at(0, 0.42, -0.04),
                    capsule((-0.2, 0.5, -0.04), (0.2, 0.58, -0.04), 0.014, WOOD_DARK, 5))
    cheek = on_face(ball(0.075, BLUSH, 10).scale(1.1, 0.8, 0.3), 0.28, -0.07, -0.006)
    nose = ball(0.08, mix(SKIN, BLUSH, 0.55), 12).scale(1.15, 0.9, 1).at(0, -0.045, 0.43)
    moustache = tube([(0.035, -0.125, 0.43), (0.12, -0.15, 0.43), (0.22, -0.17, 0.39), (0.31, -0.13, 0.35)],
                     [0.04, 0.056, 0.042, 0.014], HAIR, 8)
    return group(ball(1, SKIN, 22).scale(0.46, 0.41, 0.41), group(tuft, ear, cheek, moustache).both_sides(), topknot, nose)


def beard():
    fall = tube([(0, -0.03, 0), (0, -0.16, 0.06), (0, -0.32, 0.12), (0.02, -0.46, 0.15), (0.06, -0.55, 0.17)],
                [0.21, 0.22, 0.16, 0.08, 0.02], HAIR, 12).scale(1.15, 1, 0.7)
    whiskers = group(ball(0.13, HAIR, 10).at(0.21, -0.01, 0.0), ball(0.105, HAIR, 8).at(0.33, 0.08, -0.08))
    return group(fall, whiskers.both_sides())


def open_eyes():
    eye = group(ball(0.075, WHITE, 12).scale(1, 1.15, 0.3), ball(0.054, INK, 12).scale(1, 1.2, 0.4).at(0, -0.004, 0.012),
                ball(0.019, WHITE, 6).at(0.016, 0.024, 0.03)).glow()
    return group(on_face(eye, -0.16, 0.06), on_face(eye, 0.16, 0.06))


def brow():
    return tube([(-0.075, -0.005, 0.01), (-0.02, 0.015, 0.01), (0.06, 0.005, -0.02), (0.13, -0.04, -0.06)],
                [0.028, 0.042, 0.036, 0.014], HAIR, 7)


def mouth():
    """Hangs from its upper lip, so that growing it opens it."""
    smile = [p[:2] for p in arc(0.09, 180, 360, 8)]
    return group(prism(smile, 0.05, rgb("#7A2530")), disc(0.042, BLUSH, 10).scale(1.1, 0.6, 1).at(0, -0.06, 0.028)).glow()


def forearm(side):
    sleeve = group(ball(0.125, ROBE, 10), lathe([(0, -0.17), (0.155, -0.2), (0.125, 0)], ROBE, 10),
                   torus(0.14, 0.028, TRIM, 10, 5).at(0, -0.195))
    # The right hand is closed, for the staff.
    fingers = [capsule((0, -LIMB, z), (0, -LIMB - 0.115 + abs(z) * 0.4, z * 1.5), 0.03, SKIN, 6) if side > 0 else
               ball(0.042, SKIN, 7).scale(1.5, 1, 0.85).at(0, -LIMB - 0.06, z) for z in (-0.05, 0, 0.05)]
    hand = group(ball(0.095, SKIN, 10).scale(0.72, 1, 1).at(0, -LIMB + 0.015), fingers,
                 capsule((0, -LIMB + 0.03, 0.04), (-0.02 * side, -LIMB - 0.01, 0.125 if side > 0 else 0.085), 0.031, SKIN, 6),
                 capsule((0, -0.16, 0), (0, -0.27, 0), 0.055, SKIN, 6))
    return group(sleeve, hand.glow(0.7))


def staff():
    """Its origin is where the hand holds it at the top grip."""
    shaft = tube([(0, -0.98, 0), (0.015, -0.5, 0), (0, 0, 0), (-0.02, 0.45, 0), (0, 0.62, 0)], [0.03, 0.034, 0.037, 0.042, 0.05], mix(WOOD, SUN, 0.3), 7)
    return group(shaft, torus(0.05, 0.025, BERRY, 8, 5).at(0, 0.6), star(0.17).at(0, 0.78).glow(0.5),
                 tube([(-0.04, 0.6, 0.03), (-0.13, 0.52, 0.04), (-0.14, 0.38, 0.04)], [0.012, 0.016, 0.028], BERRY, 5))


def moods():
    """Cartoon signs that pop up around his head."""
    def note(colour):
        return group(ball(0.06, colour, 8).scale(1.2, 0.9, 0.5), tube([(0.06, 0, 0), (0.06, 0.22, 0), (0.15, 0.16, 0)], 0.017, colour, 5))

    heart = prism([(0, -0.13), *[(x + 0.065, y) for x, y, _ in arc(0.075, -40, 150)],
                   *[(x - 0.065, y) for x, y, _ in arc(0.075, 30, 220)]], 0.04, BERRY)
    drops = [tube([(x, y, 0), (x - 0.015, y - 0.08, 0)], [0.008, 0.022], SKY, 5) for x, y in ((-0.28, -0.18), (-0.12, -0.24), (0.14, -0.2), (0.3, -0.22))]
    steam = group([ball(r, WHITE, 7).at(x, y) for x, y, r in ((0.56, 0.04, 0.05), (0.68, 0.13, 0.085), (0.8, 0.28, 0.125))])
    return {"Stars": [star(0.1 + 0.03 * (i % 2), (SUN, PERSIMMON)[i % 2]).turn(z=i * 20).at(*p) for i, p in enumerate(arc(0.85, 15, 165, 4))],
            "Hearts": [heart.scale(s).turn(z=-x * 25).at(x, y) for x, y, s in ((-0.7, 0.3, 1), (0.72, 0.42, 1.2), (0.35, 0.78, 0.8))],
            "Notes": [note(PLUM).turn(z=15).at(-0.75, 0.45), note(TEAL).turn(z=-15).at(0.65, 0.55), note(BERRY).at(-0.3, 0.78)],
            "Rain": group(cloud(8, rgb("#66738F"), rgb("#AAB6CC")).scale(0.42), drops).at(0, 0.95),
            "Steam": steam.both_sides(),
            "Question": group(tube([*arc(0.1, 170, -55, 8), (0, -0.14, 0)], 0.036, PLUM, 6), ball(0.042, PLUM, 7).at(0, -0.25)).turn(z=-15).at(0.6, 0.68)}


def build_head(torso):
    neck = part("Head", head().at(0, HEAD_CENTRE), at=(0, 0.7, 0.02), parent=torso, baked=True, crease=80)
    part("Beard", beard(), at=(0, HEAD_CENTRE - 0.28, 0.27), parent=neck, baked=True, crease=80)
    part("Eyes", open_eyes().at(0, -0.06), at=(0, HEAD_CENTRE + 0.06, 0), parent=neck, baked=True)
    part("Mouth", mouth(), at=(0, HEAD_CENTRE - 0.185, 0.425), parent=neck, baked=True)
    for name, side in (("BrowL", 1), ("BrowR", -1)):
        part(name, brow().scale(side, 1, 1), at=(0.16 * side, HEAD_CENTRE + 0.2, 0.345), parent=neck, baked=True, crease=80)
    smile = on_face(tube(arc(0.062, 10, 170), 0.016, INK, 5), 0.16, 0.035, 0.008).both_sides().glow()
    return [part("EyesShut", smile.at(0, -0.06, -0.38), at=(0, HEAD_CENTRE + 0.06, 0.38), parent=neck, baked=True)]


def build_arms(torso):
    for name, side in (("L", 1), ("R", -1)):
        upper = part(f"Arm{name}", tube([(0, 0, 0), (0, -LIMB, 0)], [0.125, 0.12], ROBE, 10), at=(SHOULDER.x * side, SHOULDER.y, 0),
                     parent=torso, crease=80)
        lower = part(f"Forearm{name}", forearm(side), at=(0, -LIMB, 0), parent=upper, crease=70)
        yield part(f"Hand{name}", at=(0, -LIMB, 0), parent=lower)


def build():
    begin()
    root = part("DedKelinta")
    body = part("Body", at=(0, 0.55, 0), parent=root)
    torso = part("Torso", robe(), parent=body, crease=60)
    part("LegR", at=(-0.19, 0, 0), parent=body, like=part("LegL", leg(), at=(0.19, 0, 0), parent=body))
    hidden = build_head(torso)
    left_hand, right_hand = build_arms(torso)
    rest_arms()
    # His head stays nearly upright, so it carries its own light, which is brighter than the game's.
    face = [node for node in root.children_recursive if node.data and node.data.materials[0].name == "Baked"]
    limbs = [node for node in root.children_recursive if node.data and node not in face]
    portrait = Lighting((-0.35, 0.55, 0.75), (0.36, 0.34, 0.3), shadow_reach=0.001, above=(0.8, 0.79, 0.82), below=(0.62, 0.58, 0.6))
    bake(face, portrait, face + limbs, reach=0.12, strength=0.4, rays=32)
    bake(limbs, reach=0.12, strength=0.4, rays=32)

    part("MiddleGrip", at=(0, 0.35, 0), parent=right_hand)
    stick = part("Staff", staff(), parent=part("TopGrip", parent=right_hand))
    part("StaffTop", at=(0, 0.8, 0), parent=stick)
    part("HandSticks", chopsticks(), parent=left_hand)
    part("HandRoll", roll(PERSIMMON), at=(0, -0.33, 0), parent=left_hand)
    hidden += [part(name, group(shape).glow(), at=(0, 1.08, 0.1), parent=body, baked=True) for name, shape in moods().items()]
    for node in hidden:
        node.scale = (HIDDEN,) * 3


if __name__ == "__main__":
    build()
    clips = [clip.commit() for clip in all_clips()]
    export("Dad")
    for clip in clips:
        for share in (0.3, 0.55):
            preview(f"grandpa-{clip.name}-{share}", (0.9, 1.9, 6), (0, 1.4, 0), 29, (260, 300), clip, clip.length * share, SKY)
