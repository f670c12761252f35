"""Faces in three-quarter view, looking toward +x. The skull is about 100 tall and centred on the origin."""

from draw import (INK, SKIN, Picture, blob, circle, curve, ellipse, move, rect, resize, rim, soften,
                  stroke, taper, turn, union)

SCALE = 0.86
FRAME = (-108, -104, 88, 92)  # every head layer shares it, so menus can stack them in one rectangle
NECK = (-3, 42)
LINE = 3.3

CROWN = "-47,-4 -36,-38 0,-52 35,-40 47,-10"
JAWS = {
    "oval": "48,14 39,38 16,51 -16,45 -39,25",
    "round": "52,16 43,39 14,50 -22,45 -43,24",
    "square": "48,12 47,34 36,50 8,53 -28,45 -41,28",
    "long": "46,14 41,40 28,57 4,56 -24,42 -40,22",
    "heart": "48,12 38,35 18,50 -12,42 -38,23",
    "heavy": "50,8 54,30 42,50 10,55 -28,48 -45,26",
    "chisel": "49,10 44,30 33,52! 8,54! -33,34! -42,16",
}
SKULL = blob(f"{CROWN} {JAWS['oval']}")
EAR = ellipse(-43, 10, 10, 12, -12)


def layer():
    return Picture(SCALE, FRAME, NECK)


def face_shape(jaw):
    return blob(f"{CROWN} {JAWS[jaw]}")


def head(jaw):
    shape = face_shape(jaw)
    picture = layer().fill(shape, SKIN.base).fill(rim(shape, 9, -5), SKIN.shade)
    picture.fill(ellipse(16, -36, 15, 6, 16), SKIN.light).fill(EAR, SKIN.base)
    return picture.fill(taper("-40,5 -46,5 -46,12 -42,16", 2, 5, 3), "#c4a6a2")


# Each eye is drawn about its own centre with the nose toward +x: (outline, iris radius).
EYES = {
    "round": ("-10,0 -6,-10 4,-11 10,-1 7,9 -5,9", 7.0),
    "wide": ("-11,-1 -6,-12 5,-12 11,-1 6,11 -6,11", 6.2),
    "keen": ("-11,-8! 0,-7 11,-1! 6,8 -5,8 -10,2", 7.0),
    "fierce": ("-12,-7! 11,1! 6,7 -4,7 -10,2", 6.0),
    "calm": ("-11,-3! 0,-4.5 11,-3! 7,7 -6,7", 7.0),
    "almond": ("-12,-2! -4,-8 5,-7 11,3! 1,7 -7,5", 6.8),
    "merry": ("-11,5! -7,-7 3,-10 10,-3 11,5! 0,4", 6.8),
}


def _pair(shape, y, gaze=0.0):
    """The near copy of a feature and its far twin, which is mirrored and foreshortened."""
    return move(shape, -2 + gaze, y), move(resize(shape, -0.8, 0.97), 32 + gaze, y)


def _eye_shapes(eyes):
    return _pair(blob(EYES[eyes][0]), 3)


def _irises(eyes, size=1.0):
    return _pair(ellipse(0, 0, EYES[eyes][1] * size * 0.92, EYES[eyes][1] * size * 1.1), 3, gaze=2.2)


def outline(jaw, eyes):
    shape = face_shape(jaw)
    picture = layer().line(union(shape, EAR), INK, LINE).line(EAR.exterior & rect(-60, -10, -38, 30), INK, LINE - 0.8)
    return picture.fill(union(*_eye_shapes(eyes)), "#ffffff")


def irises(eyes):
    whites = union(*_eye_shapes(eyes))
    iris = union(*_irises(eyes))
    picture = layer().fill(iris & whites, "#ffffff").fill(rim(iris, 0, 4) & whites, "#909090")
    return picture.fill(union(*_irises(eyes, 0.56)) & whites, "#14101a")


def _draw_lids(picture, eyes, lashes):
    for shape, outward in zip(_eye_shapes(eyes), (-1, 1)):
        picture.line(shape, INK, 1.4).fill(move(shape.buffer(0.8), 0, -3.2 if lashes else -2.2) - shape, INK)
        if lashes:
            x, y = max(shape.exterior.coords, key=lambda p: p[0] * outward - p[1] * 0.55)
            picture.fill(move(resize(taper("-2,-1 3,-2 6.5,-6", 4.5, 1), outward, 1), x, y), INK)
    for x in (2.6, 36.2):
        picture.fill(circle(x, 1.2, 2.1) & union(*_eye_shapes(eyes)), "#ffffff")


NOSES = {
    "button": "21,13 25,18 19,22",
    "broad": "21,11 28,18 24,23 17,23 12,21",
    "pointed": "19,7 29,20! 19,23",
    "hook": "18,3 26,11 28,21 18,23",
    "bulb": "19,10 27,13 27,22 17,23",
    "dainty": "21,15 24,19! 19.5,21",
}


def _band(colour, stripe=None):
    def draw(picture):
        band = stroke("-56,-10 -22,-26 16,-31 54,-24", 13) & SKULL.buffer(4.5)
        picture.fill(band, colour).fill(rim(band, 0, -3), "#000000", 0.18)
        if stripe:
            picture.fill(stroke("-56,-10 -22,-26 16,-31 54,-24", 3.5) & band, stripe)
        picture.line(band, INK, 2.8)

    return draw


def _bandana(colour):
    def draw(picture):
        for tail in ("-50,-12 -66,-14 -80,-4", "-50,-12 -62,0 -66,16"):
            picture.inked(taper(tail, 5, 12, 2), colour, 2.8)
        _band(colour)(picture)
        picture.inked(circle(-52, -12, 6), colour, 2.8)

    return draw


def _glasses(frame, lens, opacity, radius, width=3.0):
    def draw(picture):
        lenses = union(*_pair(rect(-14, -12, 14, 12, radius), 3))
        arms = union(curve("12,0 16,-2 21,0"), curve("-16,-1 -40,-3"))
        picture.fill(lenses, lens, opacity).fill(union(*_pair(stroke("-8,4 1,-8", 3.5), 3)), "#ffffff", 0.35)
        for colour, weight in ((INK, width + 1.6), (frame, width - 0.8)):
            picture.line(lenses, colour, weight).line(arms, colour, weight)

    return draw


def _goggles(lens):
    def draw(picture):
        picture.inked(stroke("-16,1 -47,-6", 7), "#39405a", 2.2)
        visor = blob("-18,-8 16,-11 50,-8 49,12 32,16 18,9 0,17 -16,12")
        picture.fill(visor, lens, 0.42).line(visor, INK, 5).line(visor, lens, 2)

    return draw


def _plaster(picture):
    strip = turn(rect(-26, 19, -8, 26, 2.5), -24, "center")
    picture.inked(strip, "#ffe9c9", 1.5).fill(circle(-17, 22.5, 2), "#d9ac80")


EXTRAS = {
    "redband": _band("#ee3b3b", "#ffffff"),
    "whiteband": _band("#f6f6fa"),
    "blueband": _band("#2b7bf0", "#ffd23c"),
    "goldband": _band("#ffc629"),
    "pinkband": _band("#ff6fae", "#ffffff"),
    "tealband": _band("#1cc7b2"),
    "bandana": _bandana("#e8402e"),
    "bluebandana": _bandana("#3560d8"),
    "glasses": _glasses("#30303c", "#cfeaff", 0.2, 5),
    "roundglasses": _glasses("#f2b632", "#cfeaff", 0.2, 11.5),
    "redglasses": _glasses("#f0405a", "#cfeaff", 0.2, 8),
    "shades": _glasses("#20202c", "#1c2038", 0.93, 7),
    "goggles": _goggles("#ffb02e"),
    "bluegoggles": _goggles("#4fd0ff"),
    "stud": lambda picture: picture.inked(circle(-43, 19, 3.2), "#e9f8ff", 1.4),
    "hoop": lambda picture: picture.line(circle(-43, 28, 7.5), INK, 5).line(circle(-43, 28, 7.5), "#ffcb30", 2.6),
    "plaster": _plaster,
    "paint": lambda picture: picture.fill(union(*_pair(rect(-8, -2, 7, 3, 1.5), 17)), INK, 0.85),
}


def nose(style, eyes, lashes, extras):
    """The untinted top layer: eyelids and glints, the nose, and whatever is worn on the face."""
    picture = layer()
    _draw_lids(picture, eyes, lashes)
    picture.fill(move(curve(NOSES[style]).convex_hull, -1.5, 1.5), "#7a2a1a", 0.16)
    picture.line(curve(NOSES[style]), INK, 2.4, 0.8)
    for extra in extras:
        EXTRAS[extra](picture)
    return picture


def _open_mouth(text, teeth, tongue=True):
    shape = blob(text)
    left, top, right, bottom = shape.bounds
    picture = layer().fill(shape, "#5a1626")
    if tongue:
        picture.fill(shape & ellipse((left + right) / 2 - 2, bottom, 9, 5), "#f0687a")
    return picture.fill(rim(shape, 0, teeth), "#ffffff").line(shape, INK, 2.4)


def _closed_mouth(*lines):
    return layer().fill(union(*(taper(text, 2.2, 3.4, 2.2) for text in lines)), INK)


def _lips(shape, parting):
    picture = layer().fill(blob(shape), "#f0f0f0").fill(ellipse(18, 37, 3.5, 1.2), "#ffffff")
    return picture.fill(taper(parting, 1.6, 2.6, 1.6), "#4a3038")


MOUTHS = {
    "grin": lambda: _open_mouth("-2,27! 16,30 33,27! 27,38 15,42 4,38", 5.5),
    "laugh": lambda: _open_mouth("1,28! 16,29 31,27! 27,39 15,45 5,40", 4),
    "beam": lambda: _open_mouth("-3,27! 15,31 33,28! 26,38 14,40 3,36", 20, tongue=False),
    "grit": lambda: _open_mouth("1,30 16,30 30,30 30,38 16,38 1,40", 20, False).line(curve("0,35 31,34"), INK, 1.1),
    "cocky": lambda: _open_mouth("-2,26! 12,31 28,32! 18,38 5,36", 20, tongue=False),
    "shout": lambda: _open_mouth("6,31 17,29 26,31 26,41 15,43 5,41", 3.5),
    "gap": lambda: _open_mouth("0,28! 16,30 32,28! 26,39 15,42 5,38", 6).fill(rect(15, 30, 17.6, 36.5), "#5a1626"),
    "smile": lambda: _closed_mouth("1,29 15,36 29,31", "-2,31 0,28 3,27"),
    "smirk": lambda: _closed_mouth("2,29 13,34 27,33", "-1,31 1,28 4,27", "13,40 20,40"),
    "stern": lambda: _closed_mouth("4,35 16,32 28,34", "12,40 20,39"),
    "lips": lambda: _lips("4,30! 14,29 17,30! 21,29 28,31! 23,38 12,38", "2,29 15,34 29,31"),
    "pout": lambda: _lips("6,33! 14,28 17,29.5! 21,28 27,33! 22,40 12,40", "5,33 16,33.5 28,33"),
}

_CHEEKS = union(ellipse(-11, 21, 8.5, 5), ellipse(39, 19, 4.5, 4))
_FRECKLES = ((-15, 18), (-9, 21), (-3, 18), (-13, 24), (3, 20), (35, 18), (40, 17), (38, 22))
MARKS = {
    "plain": lambda: layer().fill(_CHEEKS, "#f6dcd8", 0.6),
    "blush": lambda: layer().fill(_CHEEKS, "#fcb4b4", 0.75),
    "freckles": lambda: layer().fill(union(*(circle(x, y, 1.4) for x, y in _FRECKLES)), "#b8866c"),
    "cheekbones": lambda: layer().fill(union(taper("-26,15 -16,22 -11,32", 1, 5, 1), taper("42,18 38,26", 3, 1)),
                                       SKIN.shade),
    "lined": lambda: layer().line(union(*_pair(curve("-8,0 0,2 6,0"), 15), curve("6,21 -2,25 -6,33")), "#b89890", 1.8),
    "mole": lambda: layer().fill(_CHEEKS, "#fcc8c4", 0.6).fill(circle(-9, 26, 1.8), "#684844"),
    "scar": lambda: layer().line(union(curve("-22,12 -14,28"), curve("-23,19 -17,16"), curve("-20,25 -14,22")),
                                 "#c49490", 1.8),
}

# The centre line of the near brow, then its widths from temple to nose.
BROWS = {
    "flat": ("-11,1 0,-1 10,0", 4, 6, 5),
    "angry": ("-11,-3 0,-1 11,5", 3.5, 6.5, 6),
    "arched": ("-12,2 -3,-4 10,0", 2.5, 5.5, 4.5),
    "bushy": ("-12,2 -2,-2 10,2", 6, 9.5, 8),
    "raised": ("-11,2 -1,-3 9,-4", 3, 5.5, 4.5),
    "fine": ("-12,1 -3,-4 9,-1", 1.6, 3.8, 3),
    "sharp": ("-13,-1 -6,-4! 10,3", 1.6, 4.6, 3.4),
}

_LOWER_FACE = blob("-33,2! -27,3! -20,22 -4,26 16,24 36,24 46,16 60,6! 70,80! -46,80! -38,26")
_MOUTH_GAP = blob("-4,27 15,28.5 34,27 30,39 15,43.5 1,39")
_MOUSTACHE = union(taper("17,26 6,25.5 -3,30", 5, 6, 2), taper("20,26 28,25.5 35,29", 5, 5, 2))


def _chin_tuft(face, length):
    chin = face.bounds[3]
    return blob(f"3,44! 16,45 30,43! 27,{chin + length * 0.5} 17,{chin + length} 6,{chin + length * 0.5}")


BEARDS = {
    "full": lambda face: (face.buffer(4) & _LOWER_FACE) - _MOUTH_GAP,
    "big": lambda face: (union(face.buffer(4), blob("-36,26 -24,58 14,76 44,58 50,24")) & _LOWER_FACE) - _MOUTH_GAP,
    "strap": lambda face: (face.buffer(2.5) - move(resize(face, 0.92, 1), 7, -7)) & _LOWER_FACE,
    "goatee": lambda face: (blob("-6,28 16,23.5 37,27 36,48 18,59 -3,50") & face.buffer(5)) - _MOUTH_GAP,
    "tuft": lambda face: _chin_tuft(face, 9),
    "moustache": lambda face: _MOUSTACHE,
    "horseshoe": lambda face: stroke("-4,46 -3,30 6,25 18,25 30,25 36,30 35,43", 6.5),
    "chops": lambda face: face.buffer(2) & blob("-33,0! -26,0! -21,20 -9,27! -16,50! -46,34!"),
}


def brows(style, beard, jaw):
    """Brows and facial hair share a layer, so a hat never shaves anyone."""
    picture = layer()
    if beard == "stubble":
        picture.fill((face_shape(jaw).buffer(-1.5) & _LOWER_FACE) - _MOUTH_GAP, "#909090", 0.3)
    elif beard:
        shape = soften(BEARDS[beard](face_shape(jaw)), 0.8)
        picture.fill(shape, "#d0d0d0").fill(rim(shape, 3, -4), "#a6a0a6").line(shape, "#463c44", 2)
    shape = union(*_pair(taper(*BROWS[style]), -15))
    return picture.fill(shape, "#a8a8a8").line(shape, "#585058", 1)


def holiday_hat():
    cone = blob("46,-30! 30,-62 -6,-80 -48,-72 -74,-36! -50,-44! -50,-14!")
    brim = stroke("-48,-14 -20,-29 16,-35 45,-30", 18)
    picture = layer().fill(cone, "#e8323c").fill(rim(cone, 7, -7), "#b81e34").line(cone, INK, LINE)
    for fur in (brim, circle(-75, -32, 11)):
        picture.fill(fur, "#ffffff").fill(rim(fur, 2, -4), "#d2dcee").line(fur, INK, LINE)
    return picture
