"""Shared tools of the model scripts. Run a script with `blender -b -P art/NAME.py [-- --preview DIR]`.

Everything is written in the game's own axes: metres, Y up, models face +Z, angles in degrees.

    sys.path.insert(0, os.path.dirname(__file__))
    from kit import *

    begin()
    stool = part("Stool", cylinder(0.3, 0.08, WOOD, bevel=0.02).at(0, 0.4, 0))
    cat = part("Cat", ball(0.15, PERSIMMON), at=(0, 0.6, 0), parent=stool)
    bake([stool, cat])
    Clip("Hop", 1.0).key(0.5, {"Cat": move(0, 0.2, 0)}).commit()
    export("Stool")
    preview("stool", eye=(1, 1, 2), target=(0, 0.4, 0))
"""

from .baking import Lamp, Lighting, bake
from .clips import Clip, Pose, grow, move, turn
from .output import export, preview, render
from .palette import *
from .parts import begin, part
from .shapes import (Shape, ball, box, capsule, cone, cylinder, grid, group, lathe, prism, rounded_outline,
                     star_outline, text, torus, tube)
