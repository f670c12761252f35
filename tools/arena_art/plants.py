"""Trees and smaller plants. The pivot is at the root."""

from drawing import FESTIVE, GOLD, LEAF, PINK, SNOW, WOOD, across, arc, glow, mirrored, paint, polar, scenery, smooth

FOLIAGE, NEEDLES = paint("#52b05a"), paint("#2f8564")


def crown(d, clumps):
    for ink, shift, scale in ((FOLIAGE.dark(0.2), 0, 1), (FOLIAGE, 0.14, 0.84)):
        for x, y, radius in clumps:
            d.oval(ink, x - radius * shift * 0.6, y + radius * shift, radius * scale)
    for x, y, radius in clumps[::2]:
        d.oval(FOLIAGE.light(0.2), x - radius * 0.25, y + radius * 0.42, radius * 0.42, radius * 0.3)


@scenery
def oak(d):
    d.poly(WOOD.dark(0.1), mirrored(smooth([(38, 0), (17, 30), (14, 260)])))
    for side in (-1, 1):
        d.line(WOOD.dark(0.1), 15, smooth([(0, 130 + side * 15), (side * 55, 180), (side * 75, 260)]))
    crown(d, [(-115, 275, 76), (118, 280, 74), (-70, 365, 84), (0, 290, 82), (15, 420, 82), (88, 365, 76)])


@scenery
def poplar(d):
    d.box(WOOD.dark(0.1), 0, 0, 18, 120)
    half = smooth([(0, 70), (85, 85), (66, 290), (18, 440), (0, 445)])
    d.poly(FOLIAGE, mirrored(half))
    d.poly(FOLIAGE.dark(0.18), half + [(x * 0.3, y) for x, y in half[::-1]])


@scenery
def bush(d):
    crown(d, [(-70, 38, 42), (72, 36, 40), (-20, 62, 54), (32, 50, 50)])


@scenery
def treeline(d):
    for ink, height in ((FOLIAGE.light(0.12), 170), (FOLIAGE.dark(0.1), 90)):
        d.band(ink, 0, height)
        for x in across(95):
            d.oval(ink, x, height + d.between(-15, 50), d.between(55, 80))


def conifer(d, snowy):
    d.box(WOOD.dark(), 0, 0, 30, 80)
    for y, half in ((55, 135), (150, 108), (240, 80), (325, 52)):
        top = y + 105 + half * 0.5
        hem = arc(0, y + 14, half, 20, 180, 360, 8)
        d.poly(NEEDLES, [*hem, (0, top)])
        d.poly(NEEDLES.dark(), [*hem[5:], (0, top)])
        if snowy:
            d.line(SNOW, 15, arc(0, y + 18, half * 0.93, 19, 180, 360, 8))
    if snowy:
        d.gable(SNOW, 0, 405, 50, 56)


@scenery
def pine(d):
    conifer(d, snowy=False)


@scenery
def snowy_pine(d):
    conifer(d, snowy=True)


@scenery
def pineline(d):
    for ink, tall in ((NEEDLES.light(0.14), 250), (NEEDLES, 160)):
        d.band(ink, 0, tall * 0.35)
        for x in across(70):
            height = tall * d.between(0.75, 1.25)
            half = [(62, 0.2), (26, 0.5), (42, 0.48), (14, 0.76), (26, 0.74), (0, 1)]
            d.poly(ink, mirrored([(dx, y * height) for dx, y in half], x))


@scenery
def palm(d):
    trunk = smooth([(0, 0), (-15, 220), (70, 470)])
    d.poly(WOOD.light(0.2), [(x - 20 + y / 45, y) for x, y in trunk] + [(x + 20 - y / 45, y) for x, y in trunk[::-1]])
    for y in range(40, 440, 45):
        x = min(trunk, key=lambda point: abs(point[1] - y))
        d.line(WOOD, 4, [(x[0] - 16 + y / 50, x[1] + 2), (x[0] + 16 - y / 50, x[1] - 2)])
    for ink, angles in ((FOLIAGE.dark(0.22), (-22, 48, 128, 205)), (FOLIAGE, (10, 85, 168))):
        for angle in angles:
            tip, (x, y) = polar(70, 435, 215, angle), polar(70, 470, 125, angle)
            bulge = 35 if 60 < angle < 110 else 0
            d.poly(ink, smooth([(70, 470), (x - bulge * 1.6, y + 85 - bulge), tip])
                   + smooth([tip, (x + bulge, y - 8), (70, 462)]))
    for x in (54, 82):
        d.oval(WOOD.dark(), x, 452, 15)


@scenery
def cactus(d):
    limbs = ([(0, 22), (0, 310)], smooth([(0, 120), (-78, 110), (-76, 230)]), smooth([(0, 165), (74, 155), (72, 265)]))
    for ink, width, shift in ((FOLIAGE.dark(0.22), 46, 0), (FOLIAGE, 30, -6), (FOLIAGE.light(), 5, -9)):
        for limb in limbs:
            d.line(ink, width, [(x + shift, y) for x, y in limb])
    d.oval(PINK, 4, 335, 11)


@scenery
def bare_tree(d):
    def branch(x, y, angle, length, width):
        end = polar(x, y, length, angle)
        d.line(paint("#3a2c4d"), width, smooth([(x, y), polar(x, y, length / 2, angle + d.between(-25, 25)), end], 2))
        if width > 6:
            for turn in (-34, 30):
                branch(*end, angle + turn + d.between(-12, 12), length * 0.7, round(width * 0.58))

    d.gable(paint("#3a2c4d"), 0, 0, 90, 110)
    with d.batch():
        branch(0, 18, 92, 180, 38)


@scenery
def acacia(d):
    for reach, top in ((-140, 300), (20, 340), (150, 290)):
        d.line(WOOD.dark(0.3), 16, smooth([(0, 8), (-5, 150), (reach * 0.6, 200), (reach, top)]))
    for x, y, half in ((-150, 295, 120), (160, 285, 115), (10, 340, 180)):
        d.oval(FOLIAGE.dark(), x, y, half, 20)
        d.poly(FOLIAGE, arc(x, y, half, 48))


@scenery
def mushroom(d):
    cap = paint("#d862d6")
    for x, height, radius in ((0, 330, 135), (125, 150, 70)):
        d.line(cap.light(0.7), radius / 4, smooth([(x, 12), (x - 40, height * 0.5), (x, height)]))
        d.oval(cap.dark(0.4), x, height, radius, radius * 0.17)
        d.poly(cap, arc(x, height, radius, radius * 0.75))
        for dx, dy, size in ((-0.55, 0.25, 0.12), (-0.05, 0.5, 0.15), (0.5, 0.26, 0.13)):
            d.oval(glow("#c9fff0"), x + dx * radius, height + dy * radius, size * radius)


@scenery
def flowerbed(d):
    for x in across(55):
        d.poly(LEAF.dark(0.08), arc(x, 0, 45, d.between(35, 62), steps=8))
    with d.batch():
        for x in across(34):
            d.oval(d.pick((paint("#f283ae"), paint("#f283ae").light(0.7), FESTIVE[1])), x, d.between(16, 52), 7)


@scenery
def corn(d):
    with d.batch():
        for x in across(44, -176, 176):
            height = d.between(160, 215)
            d.line(paint("#9cb545"), 6, [(x, 3), (x + 5, height)])
            for side, y in ((-1, 50), (1, 80), (-1, 115), (1, 140)):
                d.line(paint("#9cb545"), 6, smooth([(x + 2, y), (x + side * 22, y + 38), (x + side * 42, y + 18)], 2))
            d.oval(GOLD, x + 12, height * 0.6, 8, 21)
