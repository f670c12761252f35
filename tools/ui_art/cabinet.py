"""The zindle cabinet: its paintwork, the playfield behind the pegs, and the moving parts."""

import random

from pen import (BLUE, BLUE_LIGHT, GOLD, GOLD_DARK, INK, ORANGE, PURPLE, PURPLE_DARK, PURPLE_LIGHT, SLATE, SNOW, STEEL,
                 WHITE, box, document, flat, line, moved, oval, polygon, radial_gradient, shape, shine, star, twinkle,
                 vertical_gradient)
from scenery import rays

PINK, TEAL = "#ff4f9a", "#3fe6d4"
SHADE = "#b9bdd6"


def rectangle(width, height):
    return polygon([(0, 0), (width, 0), (width, height), (0, height)])


def speaker(x, y, radius):
    return "".join([
        flat(oval(x, y + 7, radius + 3), INK, 0.35),
        shape(oval(x, y, radius), GOLD),
        shape(oval(x, y, radius * 0.82), "#252a5e", line(oval(x, y, radius * 0.58), SLATE, 4), outline=4),
        shape(oval(x, y, radius * 0.3), PINK, outline=4),
        flat(oval(x - radius * 0.09, y - radius * 0.1, radius * 0.08), WHITE, 0.8),
    ])


def bolt(x, y, scale, degrees):
    outline = polygon([(10, -62), (-34, 10), (-6, 10), (-14, 62), (34, -16), (6, -16), (26, -62)])
    return moved(f"translate({x} {y}) rotate({degrees}) scale({scale})", shape(outline, GOLD), shine("M8 -48L-18 0", 4))


def decal_star(x, y, radius, colour, degrees):
    return moved(f"rotate({degrees} {x} {y})", shape(star(x, y, radius, radius * 0.52), colour))


def paintwork():
    """The board and the console hide the middle 1280 by 720; the decals lie where other screens show more."""
    width, height = 1760, 1040
    stripes = [line(f"M-20 {y}H{width + 20}", colour, 22)
               for edge, step in ((128, -22), (height - 128, 22))
               for y, colour in ((edge, GOLD), (edge + step, ORANGE), (edge + 2 * step, PINK))]
    sides = [part for x, turn in ((160, -1), (width - 160, 1)) for part in (
        speaker(x, 262, 60), speaker(x, height - 262, 60), bolt(x, height / 2, 1.25, 8 * turn),
        decal_star(x - 24 * turn, 386, 24, TEAL, 14 * turn), decal_star(x + 22 * turn, 654, 24, WHITE, -10 * turn))]
    badges = [part for y in (106, height - 106) for i, x in enumerate(range(340, 1500, 180))
              for part in (shape(oval(x, y, 43), PURPLE_DARK), decal_star(x, y + 2, 31, (GOLD, TEAL, WHITE)[i % 3], 0))]
    return document(width, height, [
        radial_gradient("face", width / 2, height / 2, 1050, (0, "#ff6fc0", 1), (55, "#c23ce0", 1), (100, "#5a1fb8", 1)),
        flat(rectangle(width, height), "url(#face)"),
        flat(rays(width / 2, height / 2, 1200, 28), WHITE, 0.1),
        *(line(f"M-20 {y}H{width + 20}", INK, 76) for y in (106, height - 106)),
        *stripes, *badges, *sides,
    ])


def playfield():
    """Quiet enough for the pegs and the ball to stand out: a faint basketball among stars, under the dropper's rail."""
    width, height = 902, 648
    x, y = width / 2, 290
    scatter = random.Random(11)
    stars = [flat(twinkle(scatter.randint(20, width - 20), scatter.randint(70, 500), scatter.randint(3, 7)),
                  BLUE_LIGHT, scatter.uniform(0.12, 0.3)) for _ in range(46)]
    seams = (f"{oval(x, y, 190)}M{x - 190} {y}H{x + 190}M{x} {y - 190}V{y + 190}"
             f"M{x - 134} {y - 134}Q{x - 30} {y} {x - 134} {y + 134}M{x + 134} {y - 134}Q{x + 30} {y} {x + 134} {y + 134}")
    field = box(0, 0, width, height, 12)
    return document(width, height, [
        radial_gradient("field", x, y, 560, (0, "#3548c4", 1), (60, "#222a86", 1), (100, "#151a54", 1)),
        vertical_gradient("eave", 0, 110, (0, INK, 0.7), (100, INK, 0)),
        flat(field, "url(#field)"), flat(rays(x, y, 700, 18), BLUE, 0.05), *stars,
        flat(oval(x, y, 190), BLUE, 0.08), moved(f"rotate(-18 {x} {y})", line(seams, BLUE_LIGHT, 9, 0.1)),
        flat(field, "url(#eave)"), flat(box(0, height - 92, width, 92, 10), INK),
        line(f"M0 17H{width}", INK, 14), line(f"M0 17H{width}", STEEL, 7), shine(f"M0 15H{width}", 2),
    ])


def capsule(length):
    """A peg, drawn in white to be tinted; one of no length is round."""
    body = box(8, 8, 88 + length, 88, 44)
    face = box(20, 16, 62 + length, 60, 30)
    return document(104 + length, 104, [
        shape(body, SHADE, flat(face, WHITE), outline=11),
    ])


def ball_art():
    """The zindle ball, 128 square."""
    letter = "M46 45H82L46 83H82"
    return shape(oval(64, 64, 57), PURPLE, flat("M108 30A56 56 0 0 1 30 108A64 64 0 0 0 108 30Z", PURPLE_DARK),
                 line(oval(64, 64, 49), PURPLE_LIGHT, 7), line(letter, INK, 25), line(letter, WHITE, 14), outline=8)


def ball():
    return document(128, 128, [ball_art()])


def dropper():
    """The ball hangs in the middle of the picture, between the claws."""
    claws = "M62 58Q26 76 36 112M106 58Q142 76 132 112"
    return document(168, 208, [
        line(claws, INK, 20), line(claws, SNOW, 9),
        shape(box(24, 12, 120, 46, 18), GOLD, flat(box(26, 42, 116, 15, 7), GOLD_DARK), outline=6),
        shape(oval(50, 33, 8) + oval(118, 33, 8), STEEL, outline=4),
        shape(polygon([(70, 24), (98, 24), (84, 45)]), PINK, outline=4),
    ])


CABINET = {
    "paintwork": paintwork,
    "playfield": playfield,
    "peg": lambda: capsule(0),
    "long_peg": lambda: capsule(200),
    "ball": ball,
    "dropper": dropper,
}
