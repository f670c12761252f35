"""Hairstyles. Each is drawn as two layers: what lies over the face, and what hangs behind the head and shoulders."""

import math
from typing import NamedTuple

from draw import (HAIR, NOTHING, along, blob, circle, curve, ellipse, move, polygon, rect, rim, soften, stroke, taper,
                  turn, union)
from faces import EAR, LINE, SKULL, layer


class Style(NamedTuple):
    front: tuple = ()  # outlined shapes, back to front
    behind: tuple = ()
    strands: tuple = ()  # lines combed into the front shapes
    strands_behind: tuple = ()
    shaved: object = NOTHING  # scalp showing through
    curly: bool = False


# Hairlines run from the far temple across the forehead to the front of the near ear.
STRAIGHT = "60,-25! 16,-31 -19,-28! -22,-14! -27,-9! -27,7! -34,7!"
ROUNDED = "60,-16! 38,-29 10,-33 -16,-26 -27,-10 -29,5! -35,5!"
PEAK = "60,-22! 38,-35 19,-27! -4,-35 -21,-27 -26,-10 -27,9! -34,9!"
PARTED = "60,-6! 40,-20 25,-37! 4,-23 -20,-14 -30,6! -36,4!"
SWEPT = "60,-10! 30,-19 4,-26 -12,-37! -22,-20 -29,6! -35,4!"
FRINGE = "60,-17! 30,-21! 27,-28! 24,-21! -4,-21! -7,-29! -10,-21! -24,-18! -28,10! -35,6!"
RAGGED = "60,-14! 41,-26! 36,-17! 24,-29! 14,-19! 5,-30! -8,-20! -13,-28! -24,-14! -28,8! -35,4!"


def scalp(hairline):
    return blob(f"{hairline} -44,4! -46,24! -100,24! -100,-110! 100,-110!") - EAR


def cap(thickness, hairline, *tufts):
    """Hair that follows the skull, swelling toward the crown."""
    mass = union(SKULL.buffer(1.5), move(SKULL.buffer(thickness * 0.7), -1, -thickness * 0.5) & rect(-99, -99, 99, -8))
    return soften(union(mass.convex_hull, *tufts) & scalp(hairline), 0.8)


def shaved(hairline=STRAIGHT):
    return SKULL & scalp(hairline)


def curls(shape, radius):
    """Gives a shape a scalloped edge."""
    return union(shape, *(circle(x, y, radius) for x, y in along(shape.buffer(-radius * 0.4).exterior, radius * 1.55)))


def braid(text, width):
    knots = along(curve(text), width * 0.62)
    return tuple(circle(x, y, width / 2 * (1 - 0.25 * i / len(knots))) for i, (x, y) in enumerate(knots))[::-1]


def ropes(width, *texts):
    return tuple(stroke(text, width) for text in texts)


def spray(x, y, inner, outer, angles, width, droop):
    """Short locks springing from around (x, y); angles are clockwise from straight up."""
    def lock(angle):
        dx, dy = math.sin(math.radians(angle)), -math.cos(math.radians(angle))
        middle = (inner + outer) / 2
        return stroke(f"{x + dx * inner},{y + dy * inner} {x + dx * middle},{y + dy * middle} "
                      f"{x + dx * outer},{y + dy * outer + droop * abs(dx)}", width)

    return tuple(lock(angle) for angle in angles)


COMBED_BACK = ("28,-36 6,-48 -22,-48", "0,-34 -22,-38 -42,-28", "-24,-18 -36,-20 -48,-14")
COMBED_UP = ("32,-33 22,-46 4,-55", "6,-35 -2,-46 -8,-54", "-22,-24 -26,-38 -18,-52")
FROM_PARTING = ("20,-44 -6,-36 -30,-18", "12,-54 -20,-46 -42,-22", "30,-44 40,-34 47,-22")
ROWS = ("42,-27 32,-44 12,-53", "24,-31 12,-45 -12,-52", "5,-32 -10,-43 -30,-44", "-13,-28 -28,-33 -43,-28",
        "-25,-14 -37,-18 -49,-12")


def _rows():
    return ropes(9.5, *ROWS)


def _framing(outline, hairline):
    """Hair that hangs past the ears and frames the face."""
    return soften(blob(outline) - blob(f"{hairline} -27,30 -18,60! -18,99! 44,99! 44,50! 47,20"), 1)


STYLES = {
    "bald": lambda: Style(),
    "buzz": lambda: Style(shaved=shaved(PEAK)),
    "waves": lambda: Style([cap(3, STRAIGHT)], strands=(
        "-14,-36 2,-39 18,-37 34,-35", "-30,-30 -22,-42 -4,-46 18,-45", "-42,-14 -38,-30 -30,-42")),
    "fade": lambda: Style([curls(blob("-34,-36 -24,-56 8,-62 38,-52 43,-34 10,-34"), 6)], shaved=shaved(), curly=True),
    "flattop": lambda: Style([soften(blob("-47,-22! -48,-72! 46,-74! 46,-27! 16,-31 -19,-28!"), 5)], shaved=shaved(),
                             strands=("-30,-66 -30,-54", "-10,-67 -10,-58", "30,-67 30,-56")),
    "hightop": lambda: Style([soften(blob("-44,-26! -46,-70! 48,-95! 45,-28! 16,-31 -19,-28!"), 6)], shaved=shaved(),
                             strands=("-42,-36 -20,-41", "-42,-45 -26,-49")),
    "afro": lambda: Style([curls(ellipse(-6, -30, 63, 55), 11) & scalp(ROUNDED)], [curls(ellipse(-6, -22, 61, 50), 11)],
                          curly=True),
    "curls": lambda: Style([curls(blob("-50,-8 -46,-44 -4,-63 40,-52 49,-28 14,-32 -18,-28 -32,-10"), 8.5) - EAR],
                           shaved=shaved(), curly=True),
    "cornrows": lambda: Style(_rows(), ropes(8, "-44,0 -56,18 -56,38", "-38,10 -46,28 -44,46"), shaved=shaved(ROUNDED)),
    "locs": lambda: Style(
        [cap(6, ROUNDED), *ropes(12, "10,-54 40,-46 55,-16", "4,-56 -38,-48 -60,-6", "10,-50 -28,-36 -46,-8",
                                 "14,-44 -14,-32 -29,-2")],
        ropes(13, "44,-24 58,8 56,40", "-44,-30 -68,4 -72,42", "-40,-20 -56,16 -58,54", "-34,0 -43,28 -43,58")),
    "twists": lambda: Style([cap(4, STRAIGHT) & rect(-99, -99, 99, -22),
                             *spray(0, -18, 28, 53, (-75, 66, -54, 46, -33, 26, -12, 7), 12, 7),
                             *spray(6, -8, 29, 46, (-44, 40, -20, 18, 0), 11.5, 4)], shaved=shaved()),
    "pineapple": lambda: Style([*spray(-8, -46, 4, 40, (-86, 78, -58, 50, -28, 24, -2), 11, 14),
                                cap(4, ROUNDED) & rect(-99, -99, 99, -22)], strands=COMBED_UP, shaved=shaved()),
    "mohawk": lambda: Style([blob("32,-30! 48,-62! 30,-58! 30,-88! 10,-70! -2,-96! -14,-72! -36,-88! -36,-62! -62,-66! "
                                  "-48,-44! -68,-34! -44,-26! -18,-44 6,-29!")], shaved=shaved(PEAK)),
    "frohawk": lambda: Style([curls(blob("30,-34 32,-62 0,-76 -38,-62 -54,-30 -42,-32 -16,-46 6,-33"), 7)],
                             shaved=shaved(), curly=True),
    "spiky": lambda: Style([cap(6, RAGGED, polygon(
        "46,-20 64,-42 44,-44 54,-70 28,-58 26,-84 6,-62 -10,-86 -18,-60 -44,-74 -40,-48 -68,-48 -50,-28 -68,-14 "
        "-46,-6"))], strands=("22,-40 27,-56", "-2,-40 -6,-60", "-22,-34 -34,-52")),
    "quiff": lambda: Style([cap(6, STRAIGHT, blob("-36,-42 -6,-66 30,-76 60,-76! 60,-50 42,-28 0,-30"))],
                           strands=("0,-36 24,-46 46,-62", "-18,-40 4,-56 30,-66", "-42,-16 -34,-32 -24,-44")),
    "sidepart": lambda: Style([cap(9, "60,-20! 34,-25 6,-29 -15,-36! -23,-20 -27,7! -34,7!",
                                   blob("-18,-50 10,-66 44,-56 55,-30 20,-26"))],
                              strands=("-15,-36 -20,-46 -28,-51", "-8,-43 20,-46 46,-34", "-8,-53 16,-57 36,-51")),
    "slick": lambda: Style([cap(10, PEAK, polygon("-40,-44 -66,-30 -52,-24 -66,-8 -50,-6 -58,12 -40,6"))],
                           strands=COMBED_BACK),
    "mop": lambda: Style([cap(14, RAGGED, blob("-50,-30 -63,-2! -54,-4! -58,14! -40,4!"),
                              taper("-6,-60 -8,-72 -20,-78", 10, 1))],
                         strands=("-4,-54 -18,-44 -26,-28", "6,-54 8,-44 6,-34", "18,-52 32,-42 39,-30")),
    "bowl": lambda: Style([soften(blob("-56,-10! -46,-46 0,-63 43,-47 55,-20! 10,-23 -24,-19"), 3)], shaved=shaved(),
                          strands=("-22,-21 -21,-34", "4,-24 4,-36", "30,-23 28,-35")),
    "crew": lambda: Style([blob("-44,-24! -36,-48 -12,-60! -10,-66! 4,-61! 12,-69! 20,-60! 34,-66! 36,-54! 50,-54! "
                                "45,-28! 14,-32 -19,-28!")], shaved=shaved(),
                          strands=("14,-38 20,-50", "-6,-38 -2,-50")),
    "mullet": lambda: Style([cap(10, RAGGED)],
                            [blob("-46,-20 -60,14 -76,44! -60,42! -64,58! -46,50! -40,62! -8,44 0,0")],
                            strands=COMBED_BACK[:2], strands_behind=("-54,20 -58,36", "-44,28 -48,44")),
    "topknot": lambda: Style([blob("40,-30! 30,-50 0,-58 -30,-48 -40,-32! -12,-30 14,-33")],
                             [ellipse(-26, -64, 17, 15)],
                             strands=COMBED_BACK[:2], shaved=shaved()),
    "surfer": lambda: Style([_framing("-64,34! -58,0 -48,-44 0,-62 42,-48 56,-8 62,28! 44,22! -22,30! -42,40! -48,30!",
                                      "47,-6! 38,-22 22,-38! 2,-24 -22,-10")], [rect(-48, -10, 44, 40, 12)],
                            strands=FROM_PARTING),
    "horseshoe": lambda: Style([curls(blob("-30,-6 -32,-24 -46,-30 -55,-10 -50,4"), 5) - EAR],
                               [curls(ellipse(44, -16, 9, 12), 5)]),
    "ponytail": lambda: Style([cap(7, SWEPT)], [taper("-42,-34 -68,-34 -78,-2 -72,38", 14, 30, 22, 1)],
                              strands=("-10,-44 16,-42 42,-26", "-20,-30 -34,-32 -46,-28"),
                              strands_behind=("-62,-36 -76,-16 -74,14",)),
    "highpony": lambda: Style([cap(5, ROUNDED)], [taper("-16,-54 -36,-78 -68,-66 -80,-24 -92,10", 14, 30, 26, 1),
                                                 ellipse(-20, -56, 12, 8, -30)],
                              strands=COMBED_UP, strands_behind=("-34,-78 -62,-70 -76,-36",)),
    "bun": lambda: Style([cap(6, PARTED)], [circle(-12, -69, 22)], strands=FROM_PARTING,
                         strands_behind=("-26,-62 -20,-78 -4,-82", "-12,-60 -6,-72 4,-72")),
    "lowbun": lambda: Style([cap(8, SWEPT), taper("-27,-10 -28,12 -22,30", 7, 6, 1)], [circle(-60, 14, 21)],
                            strands=("-10,-44 16,-42 42,-26", "-18,-40 -38,-30 -48,-12"),
                            strands_behind=("-60,0 -72,12 -64,26",)),
    "twinbuns": lambda: Style([cap(6, FRINGE)], [circle(-42, -53, 20), circle(36, -57, 18)],
                              strands=("4,-56 6,-42", "-30,-44 -36,-28"),
                              strands_behind=("-54,-48 -48,-62 -36,-64", "30,-66 42,-66 47,-54")),
    "puffs": lambda: Style([cap(4, ROUNDED)], [curls(circle(-52, -48, 24), 8), curls(circle(44, -54, 21), 8)],
                           strands=("12,-34 8,-46 0,-55",), curly=True),
    "puff": lambda: Style([cap(4, ROUNDED)], [curls(ellipse(-18, -63, 38, 28, -18), 9)], strands=COMBED_UP, curly=True),
    "bob": lambda: Style([_framing("-24,40! -54,34 -60,-6 -44,-48 0,-62 42,-48 57,-6 56,28 42,38!",
                                   "46,-20! 28,-21! 25,-29! 22,-21! -24,-19!")], [rect(-46, -10, 48, 42, 14)],
                         strands=("-34,-36 -46,-6 -42,24", "-4,-22 -6,-38")),
    "wedge": lambda: Style([_framing("-20,48! -50,24 -58,-12 -42,-48 0,-63 44,-48 58,-6 48,42! 40,10!",
                                     "46,-8! 20,-21 -10,-36! -24,-12")], [rect(-40, -10, 46, 32, 14)],
                           strands=("-6,-46 24,-40 48,-18", "-20,-44 -42,-14 -36,20")),
    "pixie": lambda: Style([cap(11, "60,-8! 38,-21! 35,-15! 10,-24 -10,-35! -22,-18 -25,12! -35,4!",
                                polygon("-44,-36 -64,-34 -52,-22 -62,-8 -46,-4"), taper("-14,-56 -24,-68", 12, 1))],
                           strands=("-8,-46 18,-42 40,-28", "-4,-55 22,-53 42,-42", "-20,-40 -36,-26")),
    "long": lambda: Style([_framing("-26,66! -56,62! -58,0 -44,-46 0,-61 42,-47 55,-6 56,50! 44,44!",
                                    "47,-4! 38,-22 20,-38! 0,-24 -23,-10")], [rect(-52, -10, 52, 66, 14)],
                          strands=(*FROM_PARTING, "-44,-4 -44,24 -42,52")),
    "wavy": lambda: Style([cap(12, SWEPT)],
                          [blob("-44,-40 -64,-12 -62,10 -76,32 -68,50 -72,68! "
                                "-40,68 0,50 44,58 62,42 55,22 61,0 48,-36")],
                          strands=("-8,-46 18,-44 44,-26", "-20,-42 -38,-30 -48,-10"),
                          strands_behind=("-56,14 -64,34 -56,54", "-44,32 -48,46 -44,60")),
    "ringlets": lambda: Style([curls(blob("-54,-8 -46,-46 0,-62 44,-48 52,-22 22,-34 -12,-30 -32,-10"), 9) - EAR],
                              [curls(blob("-52,-34 -72,14 -60,52 0,44 54,46 62,6 48,-34"), 10)], curly=True),
    "plait": lambda: Style([cap(7, PARTED)], [taper("-76,54 -80,66 -76,80", 8, 13, 1),
                                             *braid("-46,-8 -64,16 -75,52", 23)], strands=FROM_PARTING),
    "plaits": lambda: Style([cap(7, PARTED)], [taper("-58,60 -60,76", 13, 1), *braid("-46,10 -54,32 -58,58", 19),
                                              taper("55,54 58,70", 12, 1), *braid("44,6 52,28 55,52", 18)],
                            strands=FROM_PARTING),
    "pigtails": lambda: Style([cap(7, RAGGED)], [taper("-44,-28 -68,-34 -80,-8 -74,20", 10, 25, 19, 1),
                                                taper("40,-34 62,-40 71,-16 66,10", 10, 22, 16, 1)],
                              strands=("4,-56 6,-40", "-14,-44 -32,-36 -44,-28")),
    "boxbraids": lambda: Style(_rows(),
                               [*ropes(9, "44,-24 55,10 54,56", "-38,-42 -68,-6 -78,52", "-40,-32 -61,6 -68,62",
                                       "-40,-20 -53,14 -58,68", "-38,0 -45,30 -48,70", "-32,20 -37,44 -38,66")],
                               shaved=shaved(ROUNDED)),
    "braidcrown": lambda: Style([cap(6, ROUNDED), *braid("-46,-14 -30,-42 6,-53 42,-38", 21)]),
    "undercut": lambda: Style([blob("-26,-36! -22,-58 14,-68 50,-52 62,-14 54,22! 44,-12 18,-24")],
                              shaved=shaved(ROUNDED),
                              strands=("-14,-44 20,-42 50,-16", "-10,-56 24,-56 48,-38")),
}


def _draw(picture, shapes, strands, curly, tones):
    for shape in shapes:
        picture.fill(shape, tones[0]).fill(rim(shape, 4, -5), tones[1])
        inner = shape.buffer(-6)
        if not inner.is_empty:
            left, top, right, bottom = inner.bounds
            window = ellipse((left + right) / 2 + 6, top, (right - left) * 0.34, 22)
            picture.fill(soften(rim(inner, -1, 6) & window, 1.6), HAIR.light)
        picture.line(shape, HAIR.line, LINE if shape.area > 900 else 2.4)
    inside = union(*shapes).buffer(-2)
    picture.fill(union(NOTHING, *(taper(text, 0.8, 2.6, 0.8) for text in strands)) & inside, "#767078")
    if curly:
        room = inside.buffer(-3)
        coils = (move(turn(curve("-4,0 0,3.5 4,0"), x * 3 + y * 5), x + y % 36 / 2, y)
                 for x in range(-80, 70, 19) for y in range(-90, 60, 18))
        picture.line(union(NOTHING, *(coil for coil in coils if room.contains(coil))), "#8a848c", 2)
    return picture


def front(name):
    """None when the style has nothing in this layer."""
    style = STYLES[name]()
    picture = layer().fill(style.shaved, "#a8a4a8", 0.62)
    if style.front:
        _draw(picture, style.front, style.strands, style.curly and not style.strands, (HAIR.base, HAIR.shade))
    return picture if picture.paths else None


def behind(name):
    style = STYLES[name]()
    if not style.behind:
        return None
    return _draw(layer(), style.behind, style.strands_behind, style.curly, ("#dad6da", "#aaa2aa"))
