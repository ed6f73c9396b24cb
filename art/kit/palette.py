"""The product's colours, as linear RGB vectors."""

from mathutils import Vector


def rgb(code):
    """The linear colour of an sRGB code such as "#F2703F"."""
    channels = [int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return Vector([c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels])


def mix(first, second, share):
    return first.lerp(second, min(1.0, max(0.0, share)))


PAPER = rgb("#FFF6E5")
PAPER_SHADE = rgb("#F3E3C3")
WOOD = rgb("#C98B4E")
WOOD_DARK = rgb("#7A4A2B")
INK = rgb("#3D2B24")
PERSIMMON = rgb("#F2703F")
LEAF = rgb("#4FAE62")
SKY = rgb("#5BB5E0")
TEAL = rgb("#2A9D9F")
SUN = rgb("#FFC53D")
BERRY = rgb("#E0495A")
PLUM = rgb("#8B62C4")
NIGHT = rgb("#27324D")
WHITE = rgb("#FFFFFF")
SKIN = rgb("#FBC9A0")
