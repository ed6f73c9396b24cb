"""The two hands that show the bead technique, each with a clip for every move on one rod.

The thumb pushes lower beads to the beam; the forefinger takes them away and works the upper bead. When both kinds
move at once, the forefinger has the upper bead and the thumb the lower ones. Everything is posed for the right hand
on a rod at x = 0, and mirrored for the left.
"""

import math
import os
import sys

import numpy
from mathutils import Matrix, Vector

sys.path.insert(0, os.path.dirname(__file__))
from abacus_layout import *
from kit import *
from kit.shapes import rotation

FLESH, BLUSH, NAIL = rgb("#F9BC94"), rgb("#F5A383"), rgb("#FFD9CB")
FRAME = 1 / 30
PUSH_START = 0.4  # the game lets the beads go at this share of a clip
TOUCH_Z, LIFT = BEAD_RADIUS + 0.008, 0.07

# Where a finger joins the palm, the lengths of its bones, and its radius at each joint and at the tip.
INDEX = ((-0.088, 0.125, 0.0), (0.135, 0.1, 0.08), (0.043, 0.039, 0.035, 0.031))
THUMB = ((-0.07, -0.085, -0.012), (0.13, 0.105, 0.085), (0.066, 0.047, 0.041, 0.034))

# A pose is these numbers. Each has a comfortable value, and a distance from it that feels equally strained.
JOINTS = {"x": (0.34, 0.03), "y": (-0.2, 3), "z": (0.24, 0.03), "pitch": (-2, 4), "roll": (14, 6), "yaw": (54, 8),
          "index_spread": (4, 9), "index_bend": (10, 14), "index_curl": (22, 14),
          "thumb_spread": (46, 16), "thumb_bend": (16, 14), "thumb_curl": (8, 9)}
TUCKED_INDEX = {"index_spread": (-2, 1), "index_bend": (38, 1), "index_curl": (92, 1), "yaw": (38, 5)}
TUCKED_THUMB = {"thumb_spread": (30, 2), "thumb_bend": (12, 2), "thumb_curl": (26, 2)}


def joint_angles(pose):
    """The local rotation of every moving part."""
    return {"Palm": (pose["pitch"], pose["roll"], pose["yaw"]),
            "Index0": (-pose["index_bend"], 0, pose["index_spread"]),
            "Index1": (-pose["index_curl"], 0, 0), "Index2": (-0.7 * pose["index_curl"], 0, 0),
            "Thumb0": (-pose["thumb_bend"], 0, pose["thumb_spread"]),
            "Thumb1": (0, 0, -pose["thumb_curl"]), "Thumb2": (-8, 0, -pose["thumb_curl"])}


def fingertip(pose, name, finger):
    angles = joint_angles(pose)
    place = Matrix.LocRotScale((pose["x"], pose["y"], pose["z"]), rotation(*angles["Palm"]), None)
    place = place @ Matrix.Translation(finger[0])
    for bone, length in enumerate(finger[1]):
        place = place @ rotation(*angles[f"{name}{bone}"]).to_matrix().to_4x4() @ Matrix.Translation((0, length, 0))
    return place.translation


def reach(index=None, thumb=None):
    """The least strained pose with the fingertips on these points. A finger without one is tucked out of the way."""
    joints = JOINTS | ({} if index else TUCKED_INDEX) | ({} if thumb else TUCKED_THUMB)
    comfortable, tolerance = numpy.array(list(joints.values()), dtype=float).T
    goals = [(name, finger, Vector(point)) for name, finger, point in (("Index", INDEX, index), ("Thumb", THUMB, thumb))
             if point]

    def to_pose(strain):
        return dict(zip(joints, comfortable + strain * tolerance))

    def errors(strain):
        misses = [c * 1000 for name, finger, point in goals for c in fingertip(to_pose(strain), name, finger) - point]
        return numpy.concatenate([misses, strain])

    strain = numpy.zeros(len(joints))
    for _ in range(40):
        error = errors(strain)
        slopes = numpy.array([(errors(strain + step * 0.01) - error) / 0.01 for step in numpy.eye(len(joints))]).T
        strain -= 0.5 * numpy.linalg.lstsq(slopes, error, rcond=None)[0]
    return to_pose(strain)


def blend(first, second, share):
    return {name: first[name] + (second[name] - first[name]) * share for name in first}


REST = reach(index=(0.02, 0.02, TOUCH_Z + LIFT), thumb=(0.02, -0.22, TOUCH_Z + LIFT))


def push_keys(index=None, thumb=None):
    """Each finger is given as (slot, direction): it takes the bead in that slot one place up (1) or down (-1)."""
    def pose(travel, lift=0.0):
        def point(slot, direction):
            return 0.03, slot_y(slot) + direction * PITCH * (travel - 0.58), TOUCH_Z + lift
        return reach(index and point(*index), thumb and point(*thumb))

    touching, pushed = pose(0), pose(1)
    keys = {0.2: pose(-0.2, LIFT), 0.34: touching, 0.86: pose(1, LIFT)}
    for frame in range(11):  # in step with the beads, which close in on their place
        keys[PUSH_START + frame * FRAME] = blend(touching, pushed, 1 - (1 - SLIDING_RATE * FRAME) ** frame)
    return keys


def slide_keys():
    """A pinch on the beam, drawn across all the rods. The carrier stays at rest, so the clip makes the whole way."""
    def pinch(x, lift=0.0):
        x, y = x - HAND_OFFSET[0], HAND_OFFSET[1]
        pose = reach((0, 0.05, TOUCH_Z + lift), (0, -0.05, TOUCH_Z + lift))
        return pose | {"x": pose["x"] + x, "y": pose["y"] + y}

    far = -(RODS - 0.7) * ROD_SPACING
    start, end = pinch(ROD_SPACING / 2), pinch(far)
    keys = {(6 + frame) * FRAME: blend(start, end, frame / 15) for frame in range(16)}
    return keys | {0.78: pinch(far, LIFT)}


def moves():
    set_five, release_five = (0, -1), (1, 1)
    result = {"plus_5": push_keys(index=set_five), "minus_5": push_keys(index=release_five), "slide": slide_keys(),
              "final_pose": {0.5: REST | {"z": REST["z"] + 0.03, "index_curl": REST["index_curl"] + 10}}}
    for count in range(1, 5):
        up, down = (count + 2, 1), (6 - count, -1)
        result |= {f"plus_{count}": push_keys(thumb=up), f"minus_{count}": push_keys(index=down),
                   f"plus_{count + 5}": push_keys(set_five, up), f"minus_{count + 5}": push_keys(release_five, down),
                   f"plus_5_minus_{count}": push_keys(set_five, down),
                   f"minus_5_plus_{count}": push_keys(release_five, up)}
    return result


def bone_shape(length, base, tip, is_last):
    def colour(p):
        return mix(FLESH, BLUSH, p.y / length * 0.7) if is_last else FLESH

    def dome(radius, y, angles):
        return [(radius * math.cos(math.radians(a)), y + radius * math.sin(math.radians(a))) for a in angles]

    shape = lathe(dome(base, 0, (-90, -60, -30, 0)) + dome(tip, length, (0, 30, 60, 90)), colour, sides=12)
    nail = ball(tip * 0.68, NAIL, sides=10).scale(1, 1.25, 0.42).at(0, length - tip * 0.2, tip * 0.8)
    return group(shape, nail) if is_last else shape


def folded_finger(x, y, size, spread):
    """The three fingers that take no part are curled under the palm."""
    path = [(0, -0.03, 0), (0, 0.03, 0.003), (0, 0.075, -0.008), (0, 0.103, -0.035), (0, 0.1, -0.07), (0, 0.06, -0.095)]
    return tube(path, [0.043, 0.042, 0.04, 0.039, 0.036, 0.033], FLESH, sides=12).scale(size).turn(z=spread).at(x, y, 0)


def palm_shape(sleeve):
    def flesh_out(p):
        """Squares the ball off a little, and narrows it towards the wrist."""
        x, y, z = (math.copysign(abs(c) ** 0.72, c) for c in p)
        return 0.018 + x * 0.142 * (1 + 0.14 * y), y * 0.158, z * 0.057

    arm = group(tube([(0, 0.03, 0), (0, -0.14, 0)], [0.084, 0.088], FLESH, sides=14).scale(1, 1, 0.68).glow(),
                cylinder(0.112, 0.07, PAPER, bevel=0.018).scale(1, 1, 0.8).at(y=-0.125),
                lathe([(0, -1.1), (0.15, -1.08), (0.135, -0.26), (0.105, -0.15)], sleeve).scale(1, 1, 0.82))
    return group(ball(1, FLESH, sides=20).warp(flesh_out), folded_finger(-0.008, 0.13, 1, -2),
                 folded_finger(0.063, 0.118, 0.94, -6), folded_finger(0.124, 0.092, 0.8, -12),
                 arm.turn(x=-12, z=-14).at(0.018, -0.12, 0))


def build(name, prefix, side, sleeve, clips):
    def mirrored(point):
        return side * point[0], point[1], point[2]

    def turned(pose, joint):
        x, y, z = joint_angles(pose)[joint]
        return x, side * y, side * z

    def place(pose):
        return Vector(mirrored((pose["x"], pose["y"], pose["z"])))

    def from_rest(pose, joint):
        change = rotation(*turned(REST, joint)).inverted() @ rotation(*turned(pose, joint))
        offset = place(pose) - place(REST) if joint == "Palm" else (0, 0, 0)
        return move(*offset) + turn(*(math.degrees(angle) for angle in change.to_euler()))

    begin()
    palm = part("Palm", palm_shape(sleeve).scale(side, 1, 1), at=place(REST), turned=turned(REST, "Palm"), crease=70)
    bake([palm], reach=0.05, strength=0.35)
    for finger, (base, lengths, radii) in (("Index", INDEX), ("Thumb", THUMB)):
        parent, at = palm, mirrored(base)
        for bone, length in enumerate(lengths):
            parent = part(f"{finger}{bone}", bone_shape(length, radii[bone], radii[bone + 1], bone == 2), at=at,
                          turned=turned(REST, f"{finger}{bone}"), parent=parent, crease=70)
            at = (0, length, 0)
        part(f"{finger}Tip", at=at, parent=parent)

    made = {}
    for move_name, keys in clips.items():
        made[move_name] = clip = Clip(f"{prefix}_hand_{move_name}", 1.0)
        for time, pose in keys.items():
            clip.key(time, {joint: from_rest(pose, joint) for joint in joint_angles(pose)})
        clip.commit()
    export(name)
    return made


MOVES = moves()
build("LeftHand", "l", -1, PLUM, MOVES)
shown = build("RightHand", "r", 1, TEAL, MOVES)
for move_name in ("plus_2", "minus_3", "plus_9", "plus_6", "minus_5", "final_pose"):
    preview(move_name, eye=(0.1, -0.2, 2), target=(0.2, -0.15, 0), fov=28, size=(420, 420), clip=shown[move_name],
            time=0.4, background=NIGHT)
