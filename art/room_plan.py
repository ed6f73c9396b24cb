"""Where things stand in the room. editions/ places its scene objects at the same points."""

BACK_WALL = -2.0
RIGHT_WALL = 6.5
GRANDPA = (-2.2, 0, -0.35)
TABLE = (-2.15, 0, 0.42)
TABLE_SIZE = (1.7, 0.52, 0.62)
BOARD = (0.6, 2.0, 0)
BOARD_FACE = (3.2, 2.1)
STOOL = (-0.8, 0, 0.45)
SHELF = (5.9, 1.12, 3.4)
