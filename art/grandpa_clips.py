"""The grandpa's clips. Arms are keyed by where the hands go, in the torso's space, and solved for every frame."""

import math

import bpy
from mathutils import Matrix, Vector

from kit import Clip, Pose, grow, move, turn
from kit.shapes import rotation

LIMB = 0.32
SHOULDER = Vector((0.33, 0.56, 0))
HIDDEN = 0.001
SIDES = {"L": 1, "R": -1}
REST_HANDS = {"L": Vector((0.55, 0.06, 0.2)), "R": Vector((-0.68, 0.45, 0.3))}
SHOWN = grow(1 / HIDDEN)
REST = Pose()


def solve_arm(name, hand, wrist=(0, 0, 0)):
    """Local rotations of the three joints of an arm. The right hand keeps the staff upright unless `wrist` turns it."""
    side = SIDES[name]
    reach = hand - Vector((SHOULDER.x * side, SHOULDER.y, 0))
    along, half = reach.normalized(), min(reach.length / 2, LIMB * 0.995)
    pole = Vector((0.8 * side, -0.7, -0.35))
    outwards = (pole - along * pole.dot(along)).normalized()
    bend, hinge = outwards * math.sqrt(LIMB ** 2 - half ** 2), along.cross(outwards)

    def bone(direction):
        up = -direction.normalized()
        return Matrix((hinge, up, hinge.cross(up))).transposed().to_quaternion()

    upper, lower = bone(along * half + bend), bone(along * half - bend)
    hand_turn = lower.inverted() @ rotation(*wrist) if name == "R" else rotation(*wrist)
    return {f"Arm{name}": upper, f"Forearm{name}": upper.inverted() @ lower, f"Hand{name}": hand_turn}


def rest_arms():
    for name, hand in REST_HANDS.items():
        for joint, quaternion in solve_arm(name, hand).items():
            bpy.data.objects[joint].rotation_quaternion = quaternion


class Act(Clip):
    """A clip whose keys "L" and "R" place the hands."""

    def nodes(self):
        arms = [f"{joint}{name}" for name in SIDES if name in self._keys for joint in ("Arm", "Forearm", "Hand")]
        return [bpy.data.objects[name] for name in [*self._keys, *arms] if name not in SIDES]

    def transform(self, node, time):
        if node.name[:-1] not in ("Arm", "Forearm", "Hand"):
            return super().transform(node, time)
        name = node.name[-1]
        pose = self.pose(name, time)
        return {"rotation_quaternion": solve_arm(name, REST_HANDS[name] + Vector(pose.offset), pose.angles)[node.name]}

    def hold(self, start, end, poses):
        return self.key(start, poses).key(end, poses)

    def swing(self, start, end, step, *poses):
        """Goes round the poses, one every `step` seconds."""
        for i in range(round((end - start) / step) + 1):
            self.key(round(start + i * step, 3), poses[i % len(poses)])
        return self

    def during(self, start, end, poses, ease=0.15):
        """Holds the poses, and rests until just before and from just after."""
        rest = dict.fromkeys(poses, REST)
        return self.key(max(0, start - ease), rest).key(min(self.length, end + ease), rest).hold(start, end, poses)

    def beam(self, start, end):
        self.during(start, end, {"Eyes": grow(0.5, 0.05, 0.5), "EyesShut": SHOWN}, 0.04)
        return self.during(start, end, {"Mouth": grow(1.25, 1.6, 1), **brows(0.035, -8)})

    def frown(self, start, end, slant=24):
        return self.during(start, end, {"Mouth": turn(z=180) + move(y=-0.085) + grow(0.85, 0.6, 1),
                                        "Eyes": grow(1, 0.72, 1), **brows(-0.04 if slant > 0 else 0, slant)}, 0.07)

    def blink(self, time):
        return self.during(time, time + 0.04, {"Eyes": grow(1, 0.08, 1)}, 0.07)

    def mood(self, name, start, end):
        self.during(start, end, {name: SHOWN})
        return self.swing(start + 0.2, end - 0.2, 0.25, {name: SHOWN + grow(1.1) + turn(z=5)}, {name: SHOWN + turn(z=-5)})


def hand(name, x, y, z, wrist=REST):
    """`x` counts outwards from the middle of the body."""
    return {name: move(*(Vector((x * SIDES[name], y, z)) - REST_HANDS[name])) + wrist}


def hands(x, y, z):
    return {**hand("L", x, y, z), **hand("R", x, y, z)}


def brows(lift, slant):
    return {"BrowL": move(y=lift, z=-lift * 0.5) + turn(z=slant), "BrowR": move(y=lift, z=-lift * 0.5) + turn(z=-slant)}


def on_hip(name):
    return hand(name, 0.47, 0.17, 0.13)


def idle():
    act = Act("Idle", 6, loop=True).blink(1.2).blink(4.1).blink(4.45)
    act.swing(0, 6, 1.5, {"Torso": REST, "Beard": REST}, {"Torso": grow(1.015, 1.025, 1.02), "Beard": turn(x=-4)})
    return act.hold(1.4, 2.4, {"Head": turn(y=16, z=-3)}).hold(3.8, 4.8, {"Head": turn(y=-6, z=4)})


def wave():
    act = Act("Wave", 2.2).beam(0.3, 1.8).hold(0.35, 1.8, {"Head": turn(z=9), "Torso": turn(z=5)})
    return act.swing(0.35, 1.85, 0.25, hand("L", 0.62, 1.05, 0.22), hand("L", 0.88, 0.86, 0.18))


def hop(act, start, height, air=0.5):
    crouch = {"Body": move(y=-0.08) + grow(1.07, 0.88, 1.07), "LegL": REST, "LegR": REST, "Beard": REST}
    flight = {"Body": move(y=height) + grow(0.97, 1.04, 0.97), "LegL": turn(z=28), "LegR": turn(z=-28), "Beard": turn(x=-18)}
    return act.key(start, crouch).key(start + air / 2, flight).key(start + air, crouch)


def fireworks():
    act = Act("Happy0", 2.8).beam(0.3, 2.4).event(1.15, "HappyTop")
    act.key(0.3, hand("R", 0.6, 0.55, 0.5)).key(0.9, hand("R", 0.72, 0.7, 0.5, turn(z=360)))
    act.hold(1.15, 2.2, {**hand("R", 0.7, 0.98, 0.2, turn(z=352)), **hand("L", 0.75, 1.0, 0.15), "Head": turn(x=-12, z=-6)})
    return hop(act.key(2.8, {"R": turn(z=360)}), 0.9, 0.22)


def cheer():
    act = Act("Happy1", 2.4).beam(0.25, 2.05).mood("Stars", 0.5, 1.95)
    act.swing(0.25, 2.05, 0.3, hands(0.6, 0.55, 0.3), hands(0.72, 1.08, 0.12))
    for start in (0.25, 0.85, 1.45):
        hop(act, start, 0.42, 0.6)
    return act


def applause():
    act = Act("Happy2", 2.4).beam(0.25, 2.05).mood("Hearts", 0.45, 2.0)
    act.swing(0.3, 2.1, 0.15, hands(0.42, 0.52, 0.5), hands(0.07, 0.48, 0.56))
    return act.swing(0.3, 2.1, 0.45, {"Torso": turn(z=7), "Head": turn(z=8)}, {"Torso": turn(z=-7), "Head": turn(z=-8)})


def shake_head(act, start, end):
    return act.swing(start, end, 0.22, {"Head": turn(x=5, y=24), "Beard": turn(z=-10)}, {"Head": turn(x=5, y=-24), "Beard": turn(z=10)})


def thump():
    act = shake_head(Act("Angry0", 2.2).frown(0.2, 1.9), 0.3, 1.84).hold(0.3, 1.85, on_hip("L"))
    return act.swing(0.3, 1.8, 0.25, hand("R", 0.68, 0.75, 0.32), hand("R", 0.68, 0.44, 0.32))


def despair():
    act = Act("Angry1", 2.6).frown(0.2, 2.3, -22).mood("Rain", 0.45, 2.2).hold(0.45, 2.1, hands(0.5, 0.98, 0.24))
    return act.swing(0.45, 2.1, 0.55, {"Torso": turn(x=8, z=7), "Head": turn(x=6, z=5)}, {"Torso": turn(x=8, z=-7), "Head": turn(x=6, z=-5)})


def stamp():
    act = Act("Angry2", 2.3).frown(0.2, 2.0, 30).mood("Steam", 0.4, 1.9)
    return act.swing(0.3, 1.9, 0.2,
                     {"Body": turn(z=7) + move(y=0.06), "LegL": turn(x=-55), "LegR": REST, **hand("L", 0.6, 0.6, 0.35), **hand("R", 0.62, 0.15, 0.15)},
                     {"Body": turn(z=-7) + move(y=0.06), "LegL": REST, "LegR": turn(x=-55), **hand("R", 0.6, 0.6, 0.35), **hand("L", 0.62, 0.15, 0.15)})


def puzzle():
    act = Act("Angry3", 2.5).frown(0.2, 2.2, 12).mood("Question", 0.5, 2.1).hold(0.4, 2.1, {"Head": turn(z=-13, y=-8), "Torso": turn(z=4)})
    return act.swing(0.45, 2.05, 0.16, hand("L", 0.6, 1.1, 0.12), hand("L", 0.6, 0.98, 0.16))


def dance(index, length, step, *poses):
    """Loops for as long as the music lasts."""
    act = Act(f"Dance{index}", length, loop=True).beam(0, length).swing(0, length, step, *poses)
    return act.swing(0, length, 0.4, {"Notes": SHOWN + turn(z=10)}, {"Notes": SHOWN + turn(z=-10) + grow(1.12)})


def disco():
    def point(up, other, lean):
        return ({**hand(up, 0.78, 1.05, 0.15), **on_hip(other), "Body": turn(z=-9 * lean) + move(x=-0.1 * lean, y=0.05), "Head": turn(y=20 * lean, x=-8),
                 f"Leg{up}": turn(z=26 * lean), f"Leg{other}": turn(z=9 * lean)},
                {**hand(up, 0.1, 0.2, 0.5), **on_hip(other), "Body": turn(z=8 * lean) + move(x=0.08 * lean, y=-0.04), "Head": turn(y=-14 * lean, x=8),
                 f"Leg{up}": turn(z=-8 * lean), f"Leg{other}": turn(z=-16 * lean)})

    return dance(0, 3.2, 0.4, *point("L", "R", 1) * 2, *point("R", "L", -1) * 2)


def kicks():
    def kick(name, other):
        side = SIDES[name]
        return {"Body": move(x=-0.12 * side, y=0.26) + turn(z=10 * side), f"Leg{name}": turn(x=-50, z=65 * side), f"Leg{other}": REST,
                **hands(0.93, 0.75, 0.1), "Head": turn(z=-10 * side)}

    squat = {"Body": move(y=-0.1) + grow(1.07, 0.86, 1.07), "LegL": turn(z=18), "LegR": turn(z=-18), **hands(0.12, 0.36, 0.52), "Head": REST}
    return dance(1, 1.6, 0.4, squat, kick("L", "R"), squat, kick("R", "L"))


def twirl():
    def sway(name, other):
        side = SIDES[name]
        return {**hand(name, 0.92, 0.78, 0.1), **hand(other, 0.55, 1.12, 0.2), "Torso": turn(z=-13 * side), "Head": turn(z=-8 * side)}

    act = dance(2, 3.2, 0.4, sway("L", "R"), sway("R", "L"))
    act.swing(0, 1.6, 0.4, {"Body": REST}, {"Body": move(0.2, 0.12)}, {"Body": REST}, {"Body": move(-0.2, 0.12)})
    return act.hold(2.8, 3.2, {"Body": turn(y=360)})


def eat_sushi():
    act = Act("EatSushi", 5.2).beam(3.5, 4.1).mood("Hearts", 3.5, 4.3)
    for time, name in ((0.05, "SetSticksPosition"), (0.6, "TakeSticks"), (0.95, "SetRollPosition"), (1.35, "TakeRoll"),
                       (1.7, "SetBowlPosition"), (2.1, "ApplySauce"), (3.0, "SwallowSushi"), (4.0, "SetSticksPosition"),
                       (4.7, "PutDownSticks")):
        act.event(time, name)
    act.curve("LeftHandIK", *[(round(time + offset, 2), weight) for time in (0.6, 1.35, 2.1, 4.7)
                              for offset, weight in ((-0.35, 0), (-0.05, 1), (0.05, 1), (0.35, 0))])
    stoop = {"Torso": turn(x=20, y=-8), "Head": turn(x=6, y=14), **hand("L", 0.42, 0.55, 0.5), **hand("R", 0.68, 0.55, 0.2, turn(x=-20))}
    upright = {"Torso": REST, "Head": turn(x=-4), "R": REST}
    act.hold(0.45, 2.3, stoop).hold(2.7, 4.1, upright).hold(4.55, 4.8, stoop)
    act.key(2.7, hand("L", 0.46, 0.62, 0.58, turn(x=-40))).key(3.0, hand("L", 0.28, 0.7, 0.52, turn(x=-55))).hold(3.4, 4.1, hand("L", 0.62, 0.5, 0.35))
    act.during(2.7, 2.95, {"Mouth": grow(1.2, 2, 1), **brows(0.04, -6)})
    return act.swing(3.0, 4.05, 0.15, {"Beard": REST}, {"Beard": move(y=-0.035)}).key(4.2, {"Beard": REST})


def all_clips():
    return [make() for make in (idle, wave, fireworks, cheer, applause, thump, despair, stamp, puzzle, disco, kicks, twirl, eat_sushi)]
