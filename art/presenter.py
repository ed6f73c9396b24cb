"""Presenter.glb: the grandpa as he gives lessons. Gestures and faces move different parts, so any two play together."""

import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(__file__))
import grandpa
from grandpa_clips import REST, Act, brows, hand, hands, hop, on_hip
from kit import export, grow, move, preview, turn
from kit.palette import SKY

LENGTH = 2.4
START, END = 0.4, 2.0


def held(poses):
    return lambda act: act.hold(START, END, poses)


def swung(step, *poses, over=None):
    return lambda act: act.swing(START, END, step, *poses).hold(START, END, over or {})


def marked(mood, gesture):
    return lambda act: gesture(act).mood(mood, START + 0.1, END)


def hops(count, height, poses):
    def gesture(act):
        for index in range(count):
            hop(act, round(START + index * 1.6 / count, 3), height, round(1.6 / count, 3))
        act._keys.pop("Beard")  # which belongs to the face
        return act.hold(START, END, poses)

    return gesture


def head(**angles):
    return {"Head": turn(**angles)}


def torso(**angles):
    return {"Torso": turn(**angles)}


FIDGETS = [
    swung(0.8, head(y=30), head(y=-30)),  # looks about
    swung(0.4, hand("L", 0.14, 0.62, 0.52), hand("L", 0.14, 0.42, 0.54), over=head(x=-5)),  # strokes his beard
    held({**hands(0.7, 1.08, 0.05), **torso(x=-9), **head(x=-12)}),  # stretches
    swung(0.2, {"LegL": turn(x=-28)}, {"LegL": REST}, over=on_hip("L")),  # taps a foot
    swung(0.8, {"Body": turn(z=5)}, {"Body": turn(z=-5)}),  # sways
    swung(0.4, head(x=12), head(x=-3)),  # nods
    swung(0.4, hand("R", 0.68, 0.6, 0.3), hand("R", 0.68, 0.45, 0.3), over=head(y=-18, x=6)),  # taps his staff
    held({**torso(x=14, y=-20), **head(y=-18, x=6), **on_hip("L")}),  # peers at the abacus
    held({**hand("L", 0.8, 0.62, 0.4), **head(z=7), **torso(y=8)}),  # offers a palm
    swung(0.4, {"Body": move(y=0.07)}, {"Body": REST}, over=hand("L", 0.3, 0.2, 0.45)),  # bobs on his toes
]

JOYS = [
    marked("Hearts", swung(0.2, hands(0.42, 0.52, 0.5), hands(0.07, 0.48, 0.56))),  # claps
    marked("Stars", hops(2, 0.4, hands(0.72, 1.08, 0.12))),
    swung(0.2, hand("L", 0.6, 1.08, 0.2), hand("L", 0.6, 0.8, 0.28), over=torso(z=6)),  # pumps a fist
    swung(0.4, head(x=16), head(x=-6), over={**hand("L", 0.45, 0.65, 0.55), **torso(x=4)}),  # approves
    marked("Stars", held({**hand("R", 0.7, 1.0, 0.2), **on_hip("L"), **head(x=-12, z=-6)})),  # lifts his staff
    marked("Hearts", held({**hands(0.92, 0.7, 0.25), **torso(x=-6)})),  # opens his arms
    marked("Notes", swung(0.4, {"Body": turn(z=10), "LegL": turn(z=30), "LegR": REST},
                          {"Body": turn(z=-10), "LegL": REST, "LegR": turn(z=-30)}, over=hands(0.85, 0.8, 0.1))),
    held({**torso(x=26), **head(x=10), **hand("L", 0.1, 0.35, 0.48)}),  # bows
    marked("Stars", lambda act: act.key(0.3, {"Body": REST}).hold(1.5, LENGTH, {"Body": turn(y=360)}).hold(START, END, hands(0.9, 0.8, 0.1))),
    hops(4, 0.16, {**on_hip("L"), **head(z=8)}),
]

# He is sorry or puzzled, never cross: the pupil is only learning.
REGRETS = [
    swung(0.27, head(y=22, x=5), head(y=-22, x=5)),
    marked("Question", swung(0.16, hand("L", 0.6, 1.1, 0.12), hand("L", 0.6, 0.98, 0.16), over=head(z=-13, y=-8))),
    held({**hands(0.82, 0.55, 0.35), **head(z=10), "Torso": move(y=0.04)}),  # shrugs
    held({**torso(x=12), **head(x=16), **hand("L", 0.45, 0.0, 0.25)}),  # sighs
    swung(0.2, hand("L", 0.42, 0.8, 0.48), hand("L", 0.62, 0.8, 0.44), over=head(z=-6)),  # wags a finger
    marked("Rain", held({**hands(0.5, 0.98, 0.24), **torso(x=8)})),
    marked("Question", held({**hand("L", 0.12, 0.6, 0.52), **head(z=12, x=-8)})),  # ponders
    held({**torso(x=-10), **head(x=-8), **hand("L", 0.3, 0.75, 0.5), "Body": move(z=-0.12)}),  # starts back
    marked("Question", held({**torso(x=20, y=-22), **head(y=-14), **on_hip("L")})),  # looks closer
    swung(0.8, {**torso(z=7), **head(z=8, x=8)}, {**torso(z=-7), **head(z=-8, x=8)}, over=on_hip("L")),
]


def gestures():
    yield Act("Rest", 3, loop=True).key(1.5, {"Torso": grow(1.015, 1.025, 1.02)})
    for group, makers in (("IDLE", FIDGETS), ("POS", JOYS), ("NEG", REGRETS)):
        for number, make in enumerate(makers, 1):
            yield make(Act(f"{group}{number}", LENGTH))


def faces():
    def lips(opening):
        return {"Mouth": grow(1, opening, 1), "Beard": move(y=-0.025 * (opening - 0.7))}

    yield Act("Blink", 5, loop=True).blink(1.2).blink(4.1).blink(4.45)
    yield Act("Talk", 3, loop=True).blink(2.2).hold(0.6, 1.2, brows(0.025, -5)).swing(0.125, 2.875, 0.125, *map(lips, (1.7, 0.7, 1.3, 0.8, 1.9, 1.1, 0.6)))
    yield Act("HappyFace1", 2).beam(0.2, 1.8)
    yield Act("HappyFace2", 2).during(0.2, 1.8, {"Mouth": grow(1.35, 1.9, 1), "Eyes": grow(1.08), **brows(0.05, -10)})
    yield Act("SadFace1", 2).frown(0.2, 1.8, -22)
    yield Act("SadFace2", 2).frown(0.2, 1.8, -10).blink(1)


grandpa.build()
for name in ("HandSticks", "HandRoll"):
    bpy.data.objects.remove(bpy.data.objects[name])
clips = [clip.commit() for clip in (*gestures(), *faces())]
export("Presenter")
for clip in clips:
    preview(f"presenter-{clip.name}", (0.9, 1.9, 6), (0, 1.4, 0), 29, (180, 210), clip, clip.length / 2, SKY)
