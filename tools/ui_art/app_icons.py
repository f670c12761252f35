"""The two programs' icons, for the desktop's menus and the window: each a rounded tile, 128 square."""

from cabinet import ball_art
from pen import (BLUE, BLUE_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, INK, ORANGE, PURPLE, WHITE, box,
                 document, flat, line, moved, oval, radial_gradient, shape, twinkle, vertical_gradient)
from pictures import placed
from scenery import ball_in_net

SIZE = 128
TILE = box(6, 6, 116, 116, 26)


def tile(gradient, *inside):
    """The tile, its fill a gradient named "tile"."""
    return [gradient, shape(TILE, "url(#tile)", *inside)]


def dunkora():
    """The logo's ball dropping into its net, under the lights of the hall."""
    return document(SIZE, SIZE, tile(
        radial_gradient("tile", 64, 40, 96, (0, "#4c86ea", 1), (55, "#1d4496", 1), (100, "#0f2462", 1)),
        radial_gradient("glow", 64, 50, 48, (0, WHITE, 0.35), (100, WHITE, 0)),
        flat(oval(64, 50, 48), "url(#glow)"),
        flat(twinkle(24, 34, 9), GOLD_LIGHT), flat(twinkle(104, 58, 7), GOLD_LIGHT), flat(twinkle(28, 94, 5), BLUE_LIGHT),
        moved("translate(64 15) scale(0.28) translate(-688 -1)", *ball_in_net()),
    ))


# The board's rows of pegs take the colours of the cabinet's, top to bottom.
PEG_ROWS = ((28, "#ff8fc4"), (46, ORANGE), (64, GOLD), (82, GREEN))
SLOTS = (GREEN, PURPLE, ORANGE, BLUE, PURPLE, GREEN)


def peg(x, y, colour):
    return shape(oval(x, y, 5.2), colour, flat(oval(x - 1.5, y - 1.6, 1.9), WHITE, 0.8), outline=2)


def zindle():
    """The peg board in its gold cabinet, the zindle ball bouncing down it."""
    field = box(14, 14, 100, 100, 18)
    ball_x, ball_y, ball_scale = 66, 54, 0.3
    # The pegs that the ball hides are left out, so that none peeps past its edge.
    places = [(x + (9 if row % 2 else 0), y, colour) for row, (y, colour) in enumerate(PEG_ROWS)
              for x in range(23, 106, 18)]
    pegs = [peg(x, y, colour) for x, y, colour in places
            if x < 108 and (x - ball_x) ** 2 + (y - ball_y) ** 2 > (61 * ball_scale + 2) ** 2]
    width = 100 / len(SLOTS)
    slots = [flat(box(14 + i * width + 1, 96, width - 2, 18, 3), colour) for i, colour in enumerate(SLOTS)]
    walls = "".join(f"M{14 + i * width:g} 90V112" for i in range(1, len(SLOTS)))
    return document(SIZE, SIZE, tile(
        radial_gradient("tile", 64, 40, 96, (0, GOLD_LIGHT, 1), (45, GOLD, 1), (100, GOLD_DARK, 1)),
        radial_gradient("field", 64, 50, 70, (0, "#3548c4", 1), (60, "#222a86", 1), (100, "#151a54", 1)),
        vertical_gradient("slot", 96, 114, (0, WHITE, 0.25), (100, INK, 0.2)),
        shape(field, "url(#field)", *slots, flat(box(14, 96, 100, 18, 3), "url(#slot)"), line(walls, WHITE, 2.4),
              *pegs, outline=4),
        *(flat(oval(x, y, 2.6), WHITE) for x, y in ((10, 40), (10, 64), (10, 88), (118, 40), (118, 64), (118, 88))),
        placed(ball_x, ball_y, ball_scale, ball_art()),
    ))


APP_ICONS = {"dunkora": dunkora, "zindle": zindle}
