"""Jerseys, the graphics printed on them and the clothing palette. The origin is the middle of the hips.

Figures are mirrored when they turn, so no graphic holds a letter or a digit.
"""

import colorsys

from draw import (CLOTH, Picture, blob, circle, curve, ellipse, mirrored, move, polygon, rect, rim, soften, star,
                  stroke, taper, turn, union)

FRAME = (-34, -83, 34, 9)  # shared by jerseys and graphics, so a card can stack them in one rectangle

_OPENINGS = union(blob("-8,-90! -8,-74 2,-62! 10,-74 10,-90!"), ellipse(-29, -67, 12.5, 19), ellipse(30, -67, 11, 19))
_PANEL = blob("-20,-76! -8,-79! 10,-79! 21,-76! 29,-48 27,-20 27,2! 0,4.5 -27,2! -27,-20 -29,-48")
JERSEY = soften(_PANEL - _OPENINGS, 1)
FITTED = soften(JERSEY - mirrored(blob("30,-44! 22.5,-20 27.5,1! 40,0!")), 1)
_SHADE = union(JERSEY & blob("-40,-52! -20,-52! -17,-24 -19,10! -40,10!"), rim(JERSEY, 0, -4) & rect(-40, -10, 40, 10))


def jersey(shape):
    picture = Picture(frame=FRAME).fill(shape, CLOTH.base).fill(union(_SHADE, JERSEY - FITTED) & shape, CLOTH.shade)
    return picture.line(shape, CLOTH.line)


def _badge(shape):
    """Moves an emblem drawn about the origin onto the chest."""
    return move(shape, 2, -32)


def _repeat(shape, offsets):
    return union(*(move(shape, x, y) for x, y in offsets))


def _basketball():
    seams = union(curve("0,-20 0,20"), curve("-20,0 20,0"), mirrored(ellipse(-18, 0, 11, 13)).boundary)
    return circle(0, 0, 15.5) - seams.buffer(1)


def _paw():
    toes = mirrored(union(ellipse(5.5, -10, 4.4, 6, 10), ellipse(14, -2, 4, 5.4, 28)))
    return union(toes, blob("0,-2 8,4 11,12 5,15 0,13.5 -5,15 -11,12 -8,4"))


def _skull():
    holes = union(mirrored(ellipse(6, -1, 4, 4.6)), polygon("0,3 2.4,8 -2.4,8"), mirrored(rect(2, 12, 3.6, 20)))
    return union(ellipse(0, -3, 15, 13.5), rect(-8.5, 4, 8.5, 17, 3)) - holes


GRAPHICS = {
    "classic": union(stroke("-40,-38 40,-38", 8), stroke("-40,-28 40,-28", 3)),
    "panels": mirrored(blob("17,-60! 14,-24 18,10! 40,10! 40,-60!")),
    "sash": stroke("-28,2 26,-66", 15),
    "star": _badge(star(0, 1, 20, 8.5)),
    "bolt": _badge(polygon("8,-23 -13,4 -2,4 -7,25 14,-5 3,-5")),
    "pinstripes": _repeat(rect(-1.2, -90, 1.2, 10), ((x, 0) for x in range(-25, 30, 9))),
    "flames": blob("-30,10! -30,-30! -24,-20 -17,-16! -19,-28 -13,-42! -11,-30 -5,-22! -4,-38 7,-54! 5,-39 10,-22! "
                   "16,-29 18,-42! 23,-28 21,-16! 30,-24! 30,10!"),
    "basketball": _badge(_basketball()),
    "chevrons": _repeat(polygon("-32,-56 2,-40 36,-56 36,-48 2,-32 -32,-48"), ((0, 0), (0, 15))),
    "hoops": _repeat(rect(-40, 0, 40, 7.5), ((0, y) for y in range(-54, 0, 15))),
    "crown": _badge(union(polygon("-14,8 -18,-11 -8,-2 0,-16 8,-2 18,-11 14,8"), rect(-14, 10.5, 14, 15))),
    "halves": rect(2, -90, 40, 10),
    "checks": _repeat(rect(0, 0, 11, 11),
                      ((x * 11 - 31, y * 11 - 48) for x in range(6) for y in range(3) if (x + y) % 2)),
    "paw": _badge(_paw()),
    "waves": _repeat(stroke("-34,0 -22,-4 -10,3 2,-4 14,3 26,-4 36,0", 5.5), ((0, -42), (0, -29), (0, -16))),
    "diamond": _badge(union(star(0, 0, 21, 14, 4).convex_hull - star(0, 0, 15, 10, 4).convex_hull,
                            star(0, 0, 8, 5, 4).convex_hull)),
    "tiger": union(_repeat(taper("-32,0 -16,2 -2,9", 10, 6, 0), ((0, -48), (0, -31), (0, -14))),
                   _repeat(taper("34,0 20,2 6,8", 10, 6, 0), ((0, -56), (0, -39), (0, -22)))),
    "heart": _badge(blob("0,-7! 9,-15 17,-6 11,7 0,17! -11,7 -17,-6 -9,-15")),
    "dots": _repeat(circle(0, 0, 4.2), ((x * 15 - 28 + y % 2 * 7.5, y * 12 - 54) for x in range(5) for y in range(5))),
    "wings": _badge(union(circle(0, 2, 4.5), mirrored(union(taper("6,-1 14,-8 23,-14", 7, 7, 1),
                                                           taper("8,4 15,0 22,-3", 5, 5, 1),
                                                           taper("7,9 13,7 19,6", 4, 4, 1))))),
    "sunburst": _badge(union(circle(0, 0, 8),
                             *(turn(polygon("-2,-11 2,-11 11,-56 -11,-56"), a) for a in range(22, 382, 45)))),
    "skull": _badge(_skull()),
    "peaks": union(polygon("-40,10 -40,-8 -14,-38 -3,-22 9,-32 40,-2 40,10"), circle(14, -46, 6)),
    "target": _badge(union(circle(0, 0, 18) - circle(0, 0, 13.5), circle(0, 0, 9.5) - circle(0, 0, 5),
                           circle(0, 0, 2))),
}


def graphic(design):
    """The design, and the trim round neck and arms that every jersey has in the same colour."""
    shape = union(design, _OPENINGS.buffer(4.6)) & FITTED.buffer(-1.4)
    picture = Picture(frame=FRAME).fill(shape.buffer(0.9) & FITTED.buffer(-1.4), "#201c28", 0.45)
    return picture.fill(shape, CLOTH.light).fill(shape & _SHADE, CLOTH.shade)


# The first four families hold the free kits, the two-player kits, the neutrals and the ball's orange.
NAMED_COLOURS = """
    #22c060 #2c3a64 #148048 #96e8b0 #ffffff
    #3c3c48 #666a7c #9ca2b4 #c8ccd8 #e6e8f0
    #ffd028 #fff6d8 #ff5fa8 #ff8624 #ffe2b4
    #eaf2ff #f0363e #a01c32 #2870f4 #7cbcff
""".split()
# Hue in degrees and saturation. Neighbours differ widely, as opponents are dressed in catalogue order.
FAMILIES = ((220, .9), (352, .85), (46, 1), (275, .7), (186, .85), (22, .95), (322, .8), (84, .7), (204, .95),
            (286, .95), (252, .75), (54, .9), (168, .7), (338, .9), (156, .95), (232, .45), (296, .6), (36, 1),
            (196, .5), (140, .55), (264, .95), (4, .95), (212, .2), (66, .5), (310, .95), (178, .5), (16, 1),
            (240, .85), (344, .45), (104, .6))
# Lightness and a turn of hue, ordered so that neighbours stand out on one another.
SHADES = ((.26, -4), (.55, 0), (.9, 4), (.41, -7), (.73, 9))


def clothing_colours():
    shades = (colorsys.hls_to_rgb((hue + shift) / 360 % 1, light, saturation)
              for hue, saturation in FAMILIES for light, shift in SHADES)
    return NAMED_COLOURS + ["#" + "".join(f"{round(channel * 255):02x}" for channel in rgb) for rgb in shades]


def build():
    """The kit tables and the sprites they name."""
    graphics = {f"figure/jersey/graphic-{name}": graphic(design) for name, design in GRAPHICS.items()}
    tables = {"jersey": "figure/jersey/classic", "jerseyFemale": "figure/jersey/fitted",
              "jerseyGraphics": list(graphics),
              "ballFills": ["figure/ball/fill-panels"], "clothingColors": clothing_colours()}
    return tables, {tables["jersey"]: jersey(JERSEY), tables["jerseyFemale"]: jersey(FITTED), **graphics}
