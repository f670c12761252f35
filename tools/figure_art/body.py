"""The cut-out body, the ball and the item-card pictures.

A limb hangs straight down from its joint at the origin. Its upper end has no outline and lies over the round, outlined
end of the piece above, so a joint shows neither gap nor seam at any angle.
"""

from draw import (CLOTH, INK, OUTLINE, SKIN, Picture, Tones, blob, circle, curve, ellipse, mirrored, move, rect, rim,
                  soften, stroke, taper, union)

UPPER_ARM, FOREARM, THIGH, SHIN = 46, 42, 49, 47  # bone lengths; scenes/figure/Figure.cpp builds the rig to match
SHOULDERS = ((-22, -63), (21, -63))  # near and far, from the hips

FAR_SKIN = Tones("#e4d8d6", "#ccb6b2", "#f0e8e6", SKIN.line)
FAR_CLOTH = Tones("#d8d8e2", "#b2b2c2", "#e8e8ee", CLOTH.line)
SOCK = Tones("#ffffff", "#ccd2e4", "#ffffff", INK)


def _jointed(shape, tones, shade=(5, 0)):
    joint = rect(-40, -40, 40, 0)
    body = shape - joint
    picture = Picture().fill(union(body, shape.buffer(-OUTLINE / 2)), tones.base)
    picture.fill(rim(shape, *shade) & union(body, shape.buffer(-OUTLINE / 2)), tones.shade)
    return picture.line(shape.exterior - joint, tones.line)


def upper_arm(tones):
    shape = taper(f"0,0 0,{UPPER_ARM}", 24, 24, 21.5, 21, 17)
    # The far shoulder is behind the chest, so it brings its own outline.
    picture = Picture().solid(shape, tones, (5, 0)) if tones is FAR_SKIN else _jointed(shape, tones)
    return picture.fill(ellipse(4, 4, 3, 7), tones.light).line(curve("9,15 4,19 -1,19"), tones.shade, 1.8)


def forearm(tones):
    return _jointed(taper(f"0,0 0,{FOREARM}", 17, 20, 16, 13), tones)


def open_hand(tones):
    fingers = ("-5,10 -9,23", "-2,12 -3,27", "2,12 3,27.5", "5,10 9,24")
    shape = union(ellipse(0, 8, 10, 10.5), *(taper(text, 7.5, 6.4) for text in fingers), taper("4,5 15,11", 9, 6.8))
    picture = Picture().solid(shape, tones, (3, 0), 2.6)
    return picture.line(union(curve("-4.8,18 -6,24"), curve("0,19 0,27"), curve("4.8,18 6,24")), tones.line, 1.4)


def fist(tones):
    picture = Picture().solid(union(rect(-11, 0, 10, 22, 8), taper("6,6 10,13", 9, 8)), tones, (3, 0), 2.6)
    return picture.line(union(curve("-4,16 -4,21"), curve("2,16 2,21"), curve("3,8 6,15 11,17")), tones.line, 1.5)


def armband(tones):
    top = FOREARM - 14
    picture = Picture().solid(rect(-10, top, 10, top + 14, 3.5), tones, (4, 0), 2.6)
    return picture.line(curve(f"-7,{top + 7} 7,{top + 7}"), tones.shade, 1.6)


def thigh(tones):
    return Picture().solid(taper(f"0,6 0,{THIGH}", 24, 26, 20), tones, (5, 0))


def shin(tones):
    return _jointed(taper(f"0,0 -1.5,16 0,{SHIN}", 20, 23, 17, 14), tones)


def sock():
    shape = soften(blob(f"-11,{SHIN - 23}! 9.5,{SHIN - 23}! 8,{SHIN}! -8,{SHIN}!"), 2)
    return Picture().solid(shape, SOCK, (4, 0), 2.6).line(curve(f"-8,{SHIN - 17} 7,{SHIN - 17}"), "#8f9ab8", 2)


def shorts_leg(tones):
    shape = union(circle(0, 0, 15.5), soften(blob("-15.5,-3! 15.5,-3! 18,37! 0,39 -18,37!"), 2.5))
    picture = _jointed(shape, tones, (6, 0))
    picture.fill((shape - move(shape, 0, -7)) & shape.buffer(-1.5) & rect(-30, 20, 30, 50), tones.shade)
    return picture.fill(stroke("-3,6 -4,30", 4), tones.light).line(curve("-16,30.5 0,32 16,30.5"), tones.line, 1.2, 0.5)


def pelvis():
    return Picture().solid(union(rect(-24, -14, 24, 8, 6), circle(-9, 0, 15.5), circle(9, 0, 15.5),
                                 ellipse(0, 8, 12, 11)), CLOTH)


SHOE = soften(blob("-13,-9! -3,-6 8,-11! 13,-2 26,2 35,9 35,17! -15,17! -16,4"), 2)


SHOE_FRAME = (-21, -15, 40, 21)


def shoe_fill():
    """The upper, which takes the item's main colour."""
    return Picture(frame=SHOE_FRAME).solid(SHOE, CLOTH, (5, 0))


def shoe():
    """Sole, toe cap, collar and straps, which take the item's overlay colour."""
    sole = SHOE & blob("-30,8! 0,10.5 22,11! 25,4 30,-4! 50,0! 50,30! -30,30!")
    collar = SHOE & blob("-30,-20! 6,-20! 2,-1 -8,0 -30,-4!")
    picture = Picture(frame=SHOE_FRAME)
    for piece in (sole, collar, SHOE & stroke("11,-3 6,5", 4.2), SHOE & stroke("18,0 14,6", 4.2)):
        picture.fill(piece, CLOTH.light).line(piece, CLOTH.line, 1.2)
    return picture.fill(rim(SHOE, 0, -3.4), CLOTH.shade).line(SHOE, CLOTH.line)


def chest():
    shape = union(stroke("0,-86 0,-66", 20), blob("-20,-73! -8,-79! 9,-79! 17,-75! 17,-36! -24,-36!"),
                  circle(*SHOULDERS[0], 12))
    picture = Picture().fill(shape, SKIN.base).fill(shape & ellipse(2, -82, 15, 13), SKIN.shade)
    return picture.line(shape, SKIN.line)


BALL_RADIUS = 24
BALL_FRAME = (-28, -28, 28, 28)
_BALL = circle(0, 0, BALL_RADIUS)
_SIDE_PANELS = mirrored(ellipse(-28, 0, 17.5, 21))
_SEAMS = union(curve("0,-30 0,30"), curve("-30,0 30,0"), _SIDE_PANELS.boundary) & _BALL


def _ball_leather(picture, area):
    picture.fill(area, "#dcd2d2").fill(area & circle(2, -2, 20.5), "#f6f6f6")
    return picture.fill(area & ellipse(7, -13, 8, 4.5, 28), "#ffffff")


def ball():
    return _ball_leather(Picture(frame=BALL_FRAME), _BALL).line(_SEAMS, "#40282c", 2).line(_BALL, "#40282c", 2.8)


def ball_fill():
    """Every other panel, kept clear of the seams."""
    quarters = union(rect(0, -30, 30, 0), rect(-30, 0, 0, 30))
    panels = quarters.symmetric_difference(_SIDE_PANELS) & _BALL.buffer(-1.4)
    return _ball_leather(Picture(frame=BALL_FRAME), panels - _SEAMS.buffer(1))


def ball_blocked():
    flash = Picture().fill(circle(0, 0, 33), "#ffffff", 0.4).fill(circle(0, 0, 27.5), "#ffffff")
    return flash.line(_SEAMS, "#b0b0b8", 2)


def card_shorts():
    shape = soften(mirrored(blob("0,-30! 27,-30! 33,0 37,30! 6,35! 0,6!")), 2.5)
    picture = Picture().fill(shape, CLOTH.base).fill(rim(shape, 6, -7), CLOTH.shade)
    picture.fill(shape & rect(-40, -40, 40, -20), CLOTH.shade).fill(mirrored(stroke("23,-15 29,23", 4)), CLOTH.light)
    picture.line(union(curve("-28,-20 28,-20"), mirrored(curve("0,-22 4,-14 5,-7"))), CLOTH.line, 1.8)
    return picture.line(shape, CLOTH.line)


def card_armband():
    shape = union(ellipse(0, -11, 21, 8), rect(-21, -11, 21, 11), ellipse(0, 11, 21, 8))
    picture = Picture().fill(shape, CLOTH.base).fill(rim(shape, 7, 0), CLOTH.shade)
    picture.fill(shape & stroke("-22,0 -12,6 0,8 12,6 22,0", 5), CLOTH.light)
    picture.fill(ellipse(0, -11, 16, 4.6), "#74748a").line(ellipse(0, -11, 21, 8), CLOTH.line, 1.6)
    return picture.line(shape, CLOTH.line, 2.6)


def build():
    pictures = {
        "body/chest": chest(), "body/pelvis": pelvis(), "body/sock": sock(),
        "body/shoe": shoe(), "body/shoe-fill": shoe_fill(),
        "ball/ball": ball(), "ball/fill-panels": ball_fill(), "ball/blocked": ball_blocked(),
        "card/shorts": card_shorts(), "card/armband": card_armband(),
    }
    for side, skin, cloth in (("near", SKIN, CLOTH), ("far", FAR_SKIN, FAR_CLOTH)):
        for name, draw in (("upper-arm", upper_arm), ("forearm", forearm), ("hand", open_hand), ("fist", fist),
                           ("thigh", thigh), ("shin", shin)):
            pictures[f"body/{side}-{name}"] = draw(skin)
        pictures[f"body/{side}-armband"] = armband(cloth)
        pictures[f"body/{side}-shorts"] = shorts_leg(cloth)
    return {f"figure/{name}": picture for name, picture in pictures.items()}
