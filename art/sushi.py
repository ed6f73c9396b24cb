"""The food that lies on the table and that the grandpa holds."""

from kit import *


def roll(filling):
    return group(cylinder(0.07, 0.09, rgb("#24493A"), 0.008, 10), cylinder(0.057, 0.1, WHITE, 0.006, 10),
                 cylinder(0.028, 0.108, filling, sides=7))


def chopsticks():
    """Their tips point down from the origin."""
    return tube([(0, 0.04, 0.022), (0, -0.36, 0.01)], [0.014, 0.008], SUN, 5).turn(y=90).both_sides().turn(y=90)
