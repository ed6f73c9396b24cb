"""The measures that the abacus and the hands share; src/abacus/model/AbacusLayout.qml holds the same ones.

The origin is the middle of the beam, on the rods' axis.
"""

RODS = 7
ROD_SPACING = 0.165
PITCH = 0.068
BEAM = 0.04
BEAD_RADIUS = 0.074
BAR = 0.085
SLIDING_RATE = 10

# A resting hand waits this far outside its rod, and below it.
HAND_OFFSET = (0.26, 0.1)


def slot_y(slot):
    """0 and 1 are the upper bead's places, 2 to 6 those of the lower beads."""
    nearest = (BEAM + PITCH) / 2
    return nearest + (1 - slot) * PITCH if slot < 2 else -nearest - (slot - 2) * PITCH
