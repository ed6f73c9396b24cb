"""Named clips for models of jointed rigid parts."""

from dataclasses import dataclass

import bpy
from mathutils import Vector

from .parts import FRAME_RATE
from .shapes import rotation


@dataclass(frozen=True)
class Pose:
    """How one part differs from its rest. Poses add up: `turn(x=20) + move(y=0.1)`."""
    offset: tuple = (0, 0, 0)
    angles: tuple = (0, 0, 0)
    size: tuple = (1, 1, 1)

    def __add__(self, other):
        return Pose(tuple(Vector(self.offset) + Vector(other.offset)),
                    tuple(Vector(self.angles) + Vector(other.angles)), tuple(Vector(self.size) * Vector(other.size)))

    def towards(self, other, share):
        pairs = ((self.offset, other.offset), (self.angles, other.angles), (self.size, other.size))
        return Pose(*(tuple(Vector(a).lerp(Vector(b), share)) for a, b in pairs))


def move(x=0, y=0, z=0):
    return Pose(offset=(x, y, z))


def turn(x=0, y=0, z=0):
    return Pose(angles=(x, y, z))


def grow(x, y=None, z=None):
    return Pose(size=(x, x, x) if y is None else (x, y, z))


class Clip:
    """Key poses by part name, eased into one another. A part starts and ends at rest unless keyed there.

    The exported animation's extras hold {"loop": bool, "events": [{"time", "name"}], "curves": {name: [[time, value]]}}.
    """

    def __init__(self, name, length, loop=False):
        self.name, self.length = name, length
        self.extras = {"loop": loop, "events": [], "curves": {}}
        self._keys = {}

    def key(self, time, poses):
        for name, pose in poses.items():
            self._keys.setdefault(name, {0: Pose(), self.length: Pose()})[time] = pose
        return self

    def event(self, time, name):
        self.extras["events"].append({"time": time, "name": name})
        return self

    def curve(self, name, *points):
        self.extras["curves"][name] = [list(p) for p in points]
        return self

    def pose(self, name, time):
        keys = sorted(self._keys.get(name, {0: Pose()}).items(), key=lambda key: key[0])
        for (start, first), (end, second) in zip(keys, keys[1:]):
            if time <= end:
                share = (time - start) / (end - start)
                return first.towards(second, share * share * (3 - 2 * share))
        return keys[-1][1]

    def transform(self, node, time):
        """The node's local channels at a time."""
        pose = self.pose(node.name, time)
        return {"location": node.location + Vector(pose.offset),
                "rotation_quaternion": node.rotation_quaternion @ rotation(*pose.angles),
                "scale": node.scale * Vector(pose.size)}

    def nodes(self):
        return [bpy.data.objects[name] for name in self._keys]

    def commit(self):
        """Adds the clip to the model, as one track of its name on every part that it moves."""
        frames = range(round(self.length * FRAME_RATE) + 1)
        for node in self.nodes():
            action = bpy.data.actions.new(f"{self.name}.{node.name}")
            samples = [self.transform(node, frame / FRAME_RATE) for frame in frames]
            for path in samples[0]:
                if any(sample[path] != getattr(node, path) for sample in samples):
                    _add_channel(action, path, [sample[path] for sample in samples])
            if action.fcurves:
                animation = node.animation_data or node.animation_data_create()
                animation.use_nla = False  # or Blender would play the tracks over the rest pose
                track = animation.nla_tracks.new()
                track.name = self.name
                track.strips.new(self.name, 0, action)
        bpy.context.scene[f"clip:{self.name}"] = repr(self.extras)
        return self


def _add_channel(action, path, values):
    last = len(values) - 1
    frames = [i for i in range(last + 1) if i in (0, last) or not values[i - 1] == values[i] == values[i + 1]]
    for index in range(len(values[0])):
        points = action.fcurves.new(path, index=index).keyframe_points
        for frame in frames:
            points.insert(frame, values[frame][index], options={"FAST"}).interpolation = "LINEAR"
