"""Coloured primitives. Each is centred on the origin unless it says otherwise; round ones stand along Y.

A colour is a palette vector, or a function of the vertex position (before any placing) that returns one.
"""

import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"


def rotation(x=0, y=0, z=0):
    """Turns about X, then Y, then Z."""
    return Euler([math.radians(a) for a in (x, y, z)]).to_quaternion()


class Shape:
    """Loose coloured geometry. Placing returns a copy, so one shape can be stamped many times."""

    def __init__(self, points=(), faces=(), colour=None):
        self.points = [Vector(p) for p in points]
        self.faces = [tuple(f) for f in faces]
        self.colours = [colour(p) if callable(colour) else colour for p in self.points]
        self.glows = [0.0] * len(self.points)
        self.smooth = [True] * len(self.faces)

    def warp(self, function):
        """Moves every point through a function."""
        result = group(self)
        result.points = [Vector(function(p.copy())) for p in self.points]
        return result

    def at(self, x=0, y=0, z=0):
        return self.warp(lambda p: p + Vector((x, y, z)))

    def turn(self, x=0, y=0, z=0):
        quaternion = rotation(x, y, z)
        return self.warp(lambda p: quaternion @ p)

    def scale(self, x, y=None, z=None):
        factors = Vector((x, x, x) if y is None else (x, y, z))
        result = self.warp(lambda p: p * factors)
        return result.inside_out() if factors.x * factors.y * factors.z < 0 else result

    def both_sides(self):
        """The shape with its mirror image across X."""
        return group(self, self.scale(-1, 1, 1))

    def inside_out(self):
        result = group(self)
        result.faces = [f[::-1] for f in self.faces]
        return result

    def faceted(self):
        result = group(self)
        result.smooth = [False] * len(self.faces)
        return result

    def glow(self, amount=1.0):
        """Keeps the colour from being shaded by the bake; a full glow casts no shadow either."""
        result = group(self)
        result.glows = [amount] * len(self.points)
        return result

    def without(self, *directions):
        """Drops the faces that look along any of the directions, for sides that nobody sees."""
        def hidden(face):
            a, b, c = (self.points[i] for i in face[:3])
            normal = (b - a).cross(c - b).normalized()
            return any(normal.dot(Vector(d)) > 0.5 for d in directions)

        result = group(self)
        kept = [i for i, face in enumerate(self.faces) if not hidden(face)]
        result.faces = [self.faces[i] for i in kept]
        result.smooth = [self.smooth[i] for i in kept]
        return result


def group(*shapes):
    """Joins shapes, and lists of them, into one."""
    result = Shape()
    for shape in shapes:
        if not isinstance(shape, Shape):
            shape = group(*shape)
        base = len(result.points)
        result.faces += [tuple(base + i for i in face) for face in shape.faces]
        result.points += shape.points
        result.colours += shape.colours
        result.glows += shape.glows
        result.smooth += shape.smooth
    return result


def _from_bmesh(mesh, colour):
    mesh.verts.index_update()
    shape = Shape([v.co for v in mesh.verts], [[v.index for v in f.verts] for f in mesh.faces], colour)
    mesh.free()
    return shape


def _bevel(mesh, edges, width, steps):
    if width > 0:
        bmesh.ops.bevel(mesh, geom=edges, offset=width, segments=steps, profile=0.5, affect="EDGES",
                        clamp_overlap=True)


def box(width, height, depth, colour, bevel=0.0, steps=1, cell=None):
    """A box. `cell` cuts it into pieces about that long, which gives baked light vertices to land on."""
    mesh = bmesh.new()
    size = (width, height, depth)
    bmesh.ops.create_cube(mesh, size=1, matrix=Matrix.Diagonal((*size, 1)))
    _bevel(mesh, mesh.edges[:], bevel, steps)
    for axis, length in enumerate(size if cell else ()):
        pieces = max(1, round(length / cell))
        normal = Vector([float(i == axis) for i in range(3)])
        for i in range(1, pieces):
            bmesh.ops.bisect_plane(mesh, geom=mesh.verts[:] + mesh.edges[:] + mesh.faces[:],
                                   plane_co=normal * length * (i / pieces - 0.5), plane_no=normal)
    return _from_bmesh(mesh, colour)


def grid(width, height, colour, cell=1000.0):
    """A sheet that faces +Z, cut into cells."""
    columns, rows = max(1, round(width / cell)), max(1, round(height / cell))
    points = [(width * (c / columns - 0.5), height * (r / rows - 0.5), 0)
              for r in range(rows + 1) for c in range(columns + 1)]
    corners = [r * (columns + 1) + c for r in range(rows) for c in range(columns)]
    return Shape(points, [(i, i + 1, i + columns + 2, i + columns + 1) for i in corners], colour)


def _skin(rings, colour):
    """The surface through rings of points; a ring of one point closes an end."""
    points, faces, previous = [], [], None
    for ring in rings:
        current = list(range(len(points), len(points) + len(ring)))
        points += ring
        for i in range(max(len(previous), len(current)) if previous else 0):
            quad = [r[k % len(r)] for r, k in ((previous, i), (previous, i + 1), (current, i + 1), (current, i))]
            faces.append(list(dict.fromkeys(quad)))
        previous = current
    return Shape(points, faces, colour)


def lathe(profile, colour, sides=16):
    """Spins (radius, y) pairs, listed from the bottom up, about Y."""
    angles = [math.tau * i / sides for i in range(sides)]
    return _skin([[(r * math.sin(a), y, r * math.cos(a)) for a in angles] if r > 1e-6 else [(0, y, 0)]
                  for r, y in profile], colour)


def cylinder(radius, height, colour, bevel=0.0, sides=16):
    top = height / 2
    wall = [(radius, -top), (radius, top)]
    if bevel:
        wall = [(radius - bevel, -top), (radius, bevel - top), (radius, top - bevel), (radius - bevel, top)]
    return lathe([(0, -top), *wall, (0, top)], colour, sides)


def cone(radius, height, colour, sides=12):
    """Stands on the origin."""
    return lathe([(0, 0), (radius, 0), (0, height)], colour, sides)


def ball(radius, colour, sides=12):
    rings = max(3, sides * 2 // 3)
    angles = [math.pi * i / rings for i in range(rings + 1)]
    return lathe([(radius * math.sin(a), -radius * math.cos(a)) for a in angles], colour, sides)


def torus(radius, thickness, colour, sides=16, ring_sides=6):
    angles = [math.tau * i / ring_sides for i in range(ring_sides + 1)]
    return lathe([(radius - thickness * math.cos(a), -thickness * math.sin(a)) for a in angles], colour, sides)


def tube(path, radius, colour, sides=8):
    """A round-ended pipe through points. `radius` is one number, or one for each point."""
    path = [Vector(p) for p in path]
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(path)
    rings, frame = [], rotation()
    for i, (point, r) in enumerate(zip(path, radii)):
        along = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
        frame = (frame @ Vector((0, 1, 0))).rotation_difference(along) @ frame
        circle = [frame @ Vector((math.sin(math.tau * k / sides), 0, math.cos(math.tau * k / sides))) * r
                  for k in range(sides)]
        if i == 0:
            rings += [[point - along * r * 0.9], [point - along * r * 0.6 + c * 0.72 for c in circle]]
        rings.append([point + c for c in circle])
        if i == len(path) - 1:
            rings += [[point + along * r * 0.6 + c * 0.72 for c in circle], [point + along * r * 0.9]]
    return _skin(rings, colour)


def capsule(start, end, radius, colour, sides=8):
    return tube([start, end], radius, colour, sides)


def prism(outline, depth, colour, bevel=0.0):
    """An anticlockwise outline of (x, y) points, made `depth` thick along Z; a depth of 0 gives a flat decal."""
    count = len(outline)
    if not depth:
        return Shape([(x, y, 0) for x, y in outline], [range(count)], colour)
    mesh = bmesh.new()
    front, back = ([mesh.verts.new((x, y, z)) for x, y in outline] for z in (depth / 2, -depth / 2))
    caps = [mesh.faces.new(front), mesh.faces.new(back[::-1])]
    for i in range(count):
        mesh.faces.new((front[i], back[i], back[(i + 1) % count], front[(i + 1) % count]))
    mesh.normal_update()
    _bevel(mesh, [edge for cap in caps for edge in cap.edges], bevel, 1)
    return _from_bmesh(mesh, colour)


def rounded_outline(width, height, radius, steps=4):
    corners = ((1, 1), (-1, 1), (-1, -1), (1, -1))
    return [(sx * (width / 2 - radius) + radius * math.cos(a), sy * (height / 2 - radius) + radius * math.sin(a))
            for quarter, (sx, sy) in enumerate(corners)
            for a in [math.pi / 2 * (quarter + i / steps) for i in range(steps + 1)]]


def star_outline(outer, inner, points=5):
    """With equal radii this is a circle."""
    return [(-r * math.sin(math.pi * i / points), r * math.cos(math.pi * i / points))
            for i, r in enumerate([outer, inner] * points)]


def text(body, size, colour, depth=0.0, weight=0.0):
    """Digits or signs in the product's typeface, facing +Z. Words belong in labels, which are translated."""
    curve = bpy.data.curves.new("text", "FONT")
    curve.body, curve.size, curve.extrude, curve.offset, curve.resolution_u = body, size, depth / 2, weight, 2
    curve.font = bpy.data.fonts.load(FONT, check_existing=True)
    holder = bpy.data.objects.new("text", curve)
    mesh = bmesh.new()
    mesh.from_mesh(holder.to_mesh())
    bpy.data.objects.remove(holder)
    shape = _from_bmesh(mesh, colour).without((0, 0, -1))
    middle = [(min(p[axis] for p in shape.points) + max(p[axis] for p in shape.points)) / 2 for axis in (0, 1)]
    return shape.at(-middle[0], -middle[1], 0)
