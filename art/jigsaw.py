"""Writes JigsawPieces.glb: a piece ten units wide for every code of sides (top, right, bottom, left)."""
import itertools
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import *

FLAT, CONVEX, CONCAVE = range(3)
# How far the picture that the board cuts for a piece reaches beyond each kind of side.
MARGINS = (0, 2, 1)
KNOB = [(-0.95, 0), (-0.62, 0.3)] + [(1.0 * math.cos(a), 1.1 + 0.85 * math.sin(a))
                                     for a in map(math.radians, range(200, -21, -44))] + [(0.62, 0.3), (0.95, 0)]


def outline(sides):
    """Clockwise from the top left corner, with y towards the top of the picture."""
    points = []
    for quarter, side in enumerate(sides):
        edge = [(-5, 5)] + [(x, 5 + (y if side == CONVEX else -y)) for x, y in KNOB if side != FLAT]
        for _ in range(quarter):
            edge = [(y, -x) for x, y in edge]
        points += edge
    return points


def piece(sides):
    shape = prism(outline(sides)[::-1], 0.7, lambda p: WHITE if p.z > 0.34 else WHITE * 0.3, bevel=0.09)
    node = part("Piece" + "".join(map(str, sides)), shape.turn(x=-90).at(y=0.35), baked=True)
    top, right, bottom, left = (5 + MARGINS[side] for side in sides)
    places = node.data.uv_layers.new().data
    for loop in node.data.loops:
        point = node.data.vertices[loop.vertex_index].co
        places[loop.index].uv = ((left + point.x) / (left + right), (bottom - point.z) / (top + bottom))


begin()
for code in itertools.product((FLAT, CONVEX, CONCAVE), repeat=4):
    piece(code)
export("JigsawPieces", pictured=True)
