"""Skylines and streets. The pivot is at street level."""

from drawing import (CREAM, FESTIVE, GOLD, IRON, LAMP, RED, SPAN, WHITE, WINDOW, WOOD, Ink, across, arc, glow, paint,
                     scenery)

CONCRETE = paint("#7f9bd0")


def lots(d, widths, heights, gap):
    """Middle, width and height of each building along a street."""
    x = -SPAN
    while x < SPAN:
        width = d.between(*widths)
        yield x + width / 2, width, d.between(*heights)
        x += width + d.between(*gap)


def windows(d, x, width, height, share):
    d.panes(WINDOW.faint(0.75), x - width * 0.1, 40, int(width / 38), int((height - 45) / 46), (13, 21), (26, 46),
            share)


@scenery
def skyline_far(d):
    d.band(CONCRETE, 0, 150)
    for x, width, height in lots(d, (60, 125), (220, 500), (-12, 14)):
        d.box(CONCRETE, x, 0, width, height)
        d.pick((d.box, d.box, d.gable))(CONCRETE, x, height - 1, width * 0.6, d.between(15, 55))
        if d.chance(0.3):
            d.box(CONCRETE, x, height, 5, 105)


@scenery
def skyline_blocks(d):
    with d.batch():
        towers = list(lots(d, (120, 190), (210, 470), (4, 26)))
        for x, width, height in towers:
            wall = d.pick((CONCRETE, CONCRETE.light(0.2), CONCRETE.dark(0.1)))
            d.block(wall, x, 0, width, height)
            d.box(wall.dark(0.3), x, height, width + 10, 11)
            d.box(wall.dark(0.3), x + d.between(-30, 30), height, d.between(24, 60), d.between(22, 42))
    for x, width, height in towers:
        windows(d, x, width, height, 0.72)


@scenery
def skyline_deco(d):
    towers = list(lots(d, (125, 175), (240, 470), (20, 70)))
    with d.batch():
        for x, width, height in towers:
            wall = d.pick((CONCRETE, CONCRETE.light(0.22)))
            for share, rise in ((1, 0), (0.72, 50), (0.44, 88)):
                d.block(wall, x, height + rise - 50 if rise else 0, width * share, 50 if rise else height)
            if d.chance(0.55):
                d.gable(wall, x, height + 87, width * 0.2, 110)
    for x, width, height in towers:
        d.panes(WINDOW.faint(0.55), x - width * 0.11, 30, 4, int(height / 78), (9, 58), (width / 6.5, 72), 0.88)


@scenery
def skyline_glass(d):
    for x, width, height in lots(d, (120, 180), (280, 600), (15, 75)):
        wall, left, right = d.pick((CONCRETE, CONCRETE.light(0.25), CONCRETE.dark(0.12))), x - width / 2, x + width / 2
        slant = d.between(-60, 60)
        roof = d.pick((arc(x, height - 40, width / 2, 85, 180, 0), [(left, height - slant), (right, height + slant)],
                       [(left, height - 30), (x, height + 45), (right, height - 30)]))
        d.skyline(wall, roof)
        d.poly(wall.light(0.22), [(left, 0), (left + width * 0.2, 0), (right, height - 90), (left, height - 170)])
        d.panes(WINDOW.faint(0.5), x, 35, 1, int((height - 80) / 36), (width - 26, 8), (0, 36), 0.85)


@scenery
def skyline_neon(d):
    for x, width, height in lots(d, (110, 180), (130, 330), (10, 50)):
        height *= 0.55 + abs(x) / 900
        left, right, tube = x - width / 2, x + width / 2, glow(d.pick(("#5ee7ff", "#ff74d4", "#a98bff")), 0.8)
        outline = [(left, 0), (left, height), (x, height), (x + 18, height - 26), (right, height - 26), (right, 0)]
        d.poly(paint("#2b1e63"), outline)
        d.line(tube, 4, outline)
        d.panes(tube.faint(0.45), x, 25, 3, int((height - 50) / 38), (20, 8), (32, 38), 0.65)


@scenery
def skyline_candy(d):
    """A low, many-coloured town."""
    homes = list(lots(d, (115, 165), (170, 340), (0, 8)))
    with d.batch():
        for x, width, height in homes:
            wall = d.pick(FESTIVE).light(0.38)
            d.block(wall, x, 0, width, height)
            if d.chance(0.6):
                d.gable(RED.dark(0.15), x, height, width + 18, 66)
            else:
                d.box(CREAM, x, height, width + 12, 14)
    for x, width, height in homes:
        d.panes(WINDOW, x - 12, 40, 2, int(height / 75), (24, 36), (44, 66))


@scenery
def skyline_adobe(d):
    clay = paint("#d9985c")
    for x, width, height in lots(d, (140, 230), (130, 270), (-10, 30)):
        wall = d.pick((clay, clay.light(0.22)))
        if d.chance(0.3):
            d.poly(clay.light(0.5), arc(x, height, width * 0.36, width * 0.4))
        elif d.chance(0.4):
            d.block(wall, x, height, 62, 130)
            d.gable(wall, x, height + 129, 62, 70)
        d.block(wall, x, 0, width, height)
        d.panes(wall, x, height - 1, int(width / 34), 1, (16, 16), (34, 0))
        d.panes(clay.dark(0.45), x, height - 30, int(width / 30), 1, (7, 7), (28, 0))
        for dx in (-40, 15):
            d.box(clay.dark(0.45), x + dx, height - 105, 26, 52, 12)


def sash(d, x, y):
    d.box(CREAM.dark(0.08), x, y - 7, 54, 82)
    d.box(d.pick((WINDOW, WINDOW, IRON.light(0.15))), x, y, 40, 66)
    d.box(CREAM.dark(0.08), x + 0.1, y + 31, 42, 4)


@scenery
def tenement(d):
    brick = paint("#b8604c")
    d.block(WOOD, 80, 600, 80, 75)
    d.gable(IRON, 80, 675, 96, 34)
    d.panes(IRON, 80, 560, 3, 1, (6, 42), (32, 0))
    d.box(brick, 0, 0, 400, 560)
    d.rect(brick.dark(), 165, 0, 35, 560)
    d.panes(brick.dark(0.1), -15, 20, 9, 20, (26, 9), (40, 27), 0.25)
    d.box(brick.dark(0.35), 0, 545, 428, 28)
    for y in (50, 180, 310, 440):
        for x in (-135, -20, 95):
            d.box(CREAM.dark(0.1), x, y - 7, 56, 84)
    for y in (50, 180, 310, 440):
        d.panes(WINDOW, -20, y, 3, 2, (42, 32), (115, 37))
    for y in (165, 295, 425):
        d.line(IRON, 5, [(-180, y + 42), (-180, y), (30, y), (30, y + 42), (-180, y + 42)])
        d.line(IRON, 5, [(-140, y), (-30, y - 128)])
        for x in across(30, -150, 0):
            d.line(IRON, 5, [(x, y), (x, y + 42)])


@scenery
def row_houses(d):
    brick = paint("#b45f4b")
    for index, x in enumerate(across(220)):
        wall, height = (brick, brick.light(0.2), brick.dark(0.14))[index % 3], d.pick((290, 310, 335))
        d.box(wall.dark(), x + 70, height, 30, 75)
        d.poly(IRON.light(0.18), [(x - 110, height), (x + 110, height), (x + 92, height + 52), (x - 92, height + 52)])
        d.box(wall, x, 0, 220, height)
        d.box(CREAM, x, height - 10, 224, 14)
        with d.batch():
            for ink, size, lift in ((CREAM, (44, 72), 0), (WINDOW.faint(0.9), (32, 58), 7)):
                d.panes(ink, x, 175 + lift, 3, 1, size, (66, 0))
                d.panes(ink, x + 33, 50 + lift, 2, 1, size, (66, 0))
        d.box(d.pick(FESTIVE).dark(0.35), x - 66, 0, 46, 120, 10)


def shopfront(d, x, width, height, wall, awning):
    d.box(wall, x, 0, width, height)
    d.box(wall.dark(0.25), x, height, width + 16, 20)
    d.box(wall.dark(0.3), x, 0, width - 24, 175)
    d.rect(WINDOW, x - width / 2 + 26, 42, width - 130, 120)
    d.rect(WINDOW, x + width / 2 - 84, 20, 56, 142)
    stripes, step = range(int(width / 38)), width / int(width / 38)
    with d.batch():
        for index in stripes:
            d.rect(awning if index % 2 else CREAM, x - width / 2 + index * step, 145, step, 66, 12)


@scenery
def shops(d):
    for index, (x, width, height) in enumerate(lots(d, (270, 340), (340, 430), (0, 1))):
        shopfront(d, x, width, height, FESTIVE[index % 5].light(0.45), FESTIVE[(index + 2) % 5])
        with d.batch():
            for dx in (-85, 0, 85):
                sash(d, x + dx, 245)


@scenery
def bakery(d):
    crust = Ink("#d9954a")
    shopfront(d, 0, 620, 400, paint("#f5d9b5"), RED.light(0.15))
    for y in (48, 100):
        d.box(WOOD, -40, y - 5, 480, 6)
        for x in across(66, -240, 170):
            d.poly(crust.dark(0.1 * (x % 4)), arc(x, y, 26, 30, steps=8))
    d.box(WOOD.dark(), 0, 240, 470, 130, 30)
    d.box(CREAM, 0, 250, 450, 110, 24)
    d.oval(crust, 0, 303, 115, 38)
    for x in (-55, -10, 35):
        d.line(CREAM, 8, [(x, 295), (x + 22, 325)])
    for x in (-168, 168):
        d.poly(WOOD, [(x - 22, 268), (x + 22, 268), (x + 30, 305), (x - 30, 305)])
        d.poly(RED.light(0.4), arc(x, 303, 35, 36))
        d.oval(RED, x, 342, 8)
    d.line(crust, 46, arc(0, 490, 56, 56, 0, 360, 28))
    d.line(RED.light(0.45), 30, arc(0, 492, 56, 56, 0, 360, 28))


@scenery
def house(d):
    wall = paint("#f3e2c0")
    d.block(RED.dark(0.25), 110, 250, 40, 110)
    d.block(wall, 0, 0, 340, 200)
    d.poly(RED.dark(0.12), [(-198, 195), (198, 195), (140, 320), (-140, 320)])
    d.gable(WHITE, 0, 190, 190, 112)
    d.gable(wall, 0, 189, 150, 90)
    d.oval(WINDOW, 0, 222, 19)
    d.panes(WHITE, 0, 62, 2, 1, (78, 88), (210, 0))
    for x in (-105, 105):
        d.panes(WINDOW, x, 69, 2, 2, (29, 34), (34, 39))
    d.box(Ink("#3f6f9e"), 0, 0, 62, 135, 8)
    d.oval(GOLD, 18, 66, 5)


@scenery
def overpass(d):
    concrete = paint("#a5a9b8")
    for x in (-1400, -900, -330, 330, 900, 1400):
        d.block(concrete, x, 0, 110, 560)
        d.poly(concrete.dark(0.12), [(x - 55, 520), (x + 55, 520), (x + 150, 610), (x - 150, 610)])
        d.box(GOLD.dark(0.1), x, 0, 116, 90)
        d.panes(IRON, x, 14, 1, 2, (116, 17), (0, 40))
    d.band(concrete.dark(0.35), 605, 45)
    d.band(concrete, 645, 85)
    d.band(concrete.light(), 725, 16)
    for x in across(220):
        d.box(concrete.dark(0.18), x, 645, 6, 80)
    for x in (-615, 0, 615):
        d.box(LAMP, x, 594, 80, 12, 5)


@scenery
def crane(d):
    steel = paint("#f2b63c")
    for edge in ([(-20, 4), (-20, 600), (0, 690), (20, 600), (20, 4)],
                 [(-130, 570), (400, 570), (380, 600), (-130, 600)],
                 [(20 if i % 2 else -20, 4 + i * 38) for i in range(16)],
                 [(-130 + i * 30, 600 if i % 2 else 570) for i in range(18)]):
        d.line(steel, 6, edge)
    d.line(IRON, 3, [(-120, 600), (0, 690), (290, 600), (290, 420)])
    d.box(IRON, -105, 535, 60, 45)
    d.box(RED, 290, 400, 150, 20)
