"""Bakes shading into vertex colours by casting rays, so that the game needs no shadow maps."""

import math
from dataclasses import dataclass, field

import bpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

_LIFT = 0.004
_GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))
_SHADE = Vector((0.42, 0.30, 0.30))


@dataclass
class Lamp:
    """A pool of light that fades out over `reach` metres and casts no shadow."""
    at: tuple
    colour: tuple
    reach: float


@dataclass
class Lighting:
    """Daylight for unlit scenery: a soft-edged sun, an ambient from above and below, and lamps."""
    towards_sun: tuple = (-0.45, 0.7, 0.6)
    sun: tuple = (0.52, 0.46, 0.34)
    softness: float = 0.16
    shadow_reach: float = 3.0
    above: tuple = (0.70, 0.70, 0.74)
    below: tuple = (0.56, 0.48, 0.42)
    lamps: list = field(default_factory=list)


def _disc(count):
    """Evenly spread points of the unit disc; the same on every run."""
    return [(r * math.cos(i * _GOLDEN_ANGLE), r * math.sin(i * _GOLDEN_ANGLE))
            for i in range(count) for r in [math.sqrt((i + 0.5) / count)]]


def _tree(parts):
    points, faces = [], []
    for node in parts:
        glows, base = node.data.attributes["glow"].data, len(points)
        faces += [[base + i for i in p.vertices] for p in node.data.polygons if glows[p.vertices[0]].value < 1]
        points += [node.matrix_world @ v.co for v in node.data.vertices]
    return BVHTree.FromPolygons(points, faces)


class _Shader:
    def __init__(self, occluders, lighting, reach, strength, rays):
        self.tree, self.lighting, self.reach, self.strength = _tree(occluders), lighting, reach, strength
        self.hemisphere = [Vector((x, y, math.sqrt(1 - x * x - y * y))) for x, y in _disc(rays)]
        if lighting:
            self.sun = Vector(lighting.towards_sun).normalized()
            frame = self.sun.to_track_quat("Z", "Y")
            self.sun_rays = [(frame @ Vector((x * lighting.softness, y * lighting.softness, 1))).normalized()
                             for x, y in _disc(16)]

    def light(self, point, normal):
        origin, frame = point + normal * _LIFT, normal.to_track_quat("Z", "Y")
        distances = [self.tree.ray_cast(origin, frame @ ray, self.reach)[3] for ray in self.hemisphere]
        blocked = sum(1 - (d / self.reach) ** 2 for d in distances if d is not None) / len(distances)
        ambient = Vector((1, 1, 1)).lerp(_SHADE, min(1.0, blocked * self.strength))
        return ambient * self._daylight(origin, normal) if self.lighting else ambient

    def _daylight(self, origin, normal):
        lighting = self.lighting
        light = Vector(lighting.below).lerp(Vector(lighting.above), normal.y / 2 + 0.5)
        facing = normal.dot(self.sun)
        if facing > 0:
            clear = sum(self.tree.ray_cast(origin, ray, lighting.shadow_reach)[0] is None for ray in self.sun_rays)
            light += Vector(lighting.sun) * facing * clear / len(self.sun_rays)
        for lamp in lighting.lamps:
            offset = Vector(lamp.at) - origin
            falloff = max(0.0, 1 - offset.length / lamp.reach) ** 2
            light += Vector(lamp.colour) * falloff * (0.6 + 0.4 * normal.dot(offset.normalized()))
        return light


def bake(parts, lighting=None, occluders=None, reach=0.5, strength=1.0, rays=40):
    """Darkens the parts where `occluders` (by default the parts themselves) lie within `reach` metres.

    With a Lighting the light is baked as well, which is what `baked` parts need.
    """
    bpy.context.view_layer.update()
    shader = _Shader([p for p in occluders or parts if p.data], lighting, reach, strength, rays)
    for mesh, node in {p.data: p for p in parts if p.data}.items():
        mesh.calc_normals_split()
        glows, colours = mesh.attributes["glow"].data, mesh.color_attributes["Colour"].data
        world, spin, known = node.matrix_world, node.matrix_world.to_quaternion(), {}
        for loop in mesh.loops:
            index, glow = loop.vertex_index, glows[loop.vertex_index].value
            if glow >= 1:
                continue
            key = (index, loop.normal.to_tuple(2))
            if key not in known:
                known[key] = shader.light(world @ mesh.vertices[index].co, spin @ loop.normal)
            colour = Vector(colours[loop.index].color[:3]) * known[key].lerp(Vector((1, 1, 1)), glow)
            colours[loop.index].color = (*(min(1.0, c) for c in colour), 1)
