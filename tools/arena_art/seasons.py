"""Things of the holidays. The pivot is at ground level."""

from drawing import (BLUE, CREAM, FESTIVE, GOLD, IRON, LAMP, LEAF, PINK, RED, SNOW, STONE, TEAL, WHITE, WOOD, Ink, arc,
                     glow, paint, polar, scenery, smooth, star)
from plants import conifer

ORANGE = Ink("#ee8a2c")


def gourd(d, x, size):
    d.line(LEAF.dark(), size / 5, [(x, size * 1.4), (x + size * 0.15, size * 1.78)])
    for ink, width in ((ORANGE.dark(0.16), 1), (ORANGE, 0.72), (ORANGE.light(0.14), 0.32)):
        d.oval(ink, x, size * 0.78, size * width, size * 0.78)


@scenery
def pumpkins(d):
    for x, size in ((0, 52), (76, 32), (-70, 26)):
        gourd(d, x, size)


@scenery
def lanterns(d):
    d.halo("#ffb347", 0, 45, 120)
    for x, size in ((0, 56), (88, 34)):
        gourd(d, x, size)
        for side in (-1, 1):
            d.gable(LAMP, x + side * size * 0.36, size * 0.85, size * 0.36, size * 0.32)
        grin = ((-6, 6.5), (-3, 5), (-1.5, 6), (0, 4.8), (1.5, 6), (3, 5), (6, 6.5), (3.5, 2.6), (-3.5, 2.6))
        d.poly(LAMP, [(x + dx * size / 10, y * size / 10) for dx, y in grin])


@scenery
def graves(d):
    for x, height in ((-95, 105), (100, 85)):
        d.poly(STONE.dark(0.3), [(x - 30, 0), (x + 44, 0), *arc(x + 7, height - 35, 37, 35)])
        d.poly(STONE, [(x - 37, 0), (x + 35, 0), *arc(x - 1, height - 35, 36, 35)])
        d.panes(STONE.dark(0.3), x, height - 62, 1, 2, (36, 5), (0, 16))
    d.line(STONE.dark(0.12), 20, [(0, 10), (10, 140), (7, 102), (-28, 106), (42, 98)])


@scenery
def ghost(d):
    hem = [(-52, 0), (-34, 18), (-17, 0), (0, 18), (17, 0), (34, 18), (60, -4)]
    d.poly(glow("#eaf6ff", 0.72), hem + arc(0, 95, 48, 52))
    for x, y, radius in ((-15, 105, 7), (17, 105, 7), (2, 76, 9)):
        d.oval(IRON, x, y, radius, radius * 1.4)


@scenery
def snowman(d):
    for side in (-1, 1):
        d.line(WOOD, 6, [(side * 35, 135), (side * 92, 172)])
    for y, radius in ((55, 62), (135, 46), (197, 34)):
        d.oval(Ink("#c9d9f2"), 0, y, radius)
        d.oval(SNOW, -5, y + 4, radius - 6)
    d.line(RED, 14, [(-30, 168), (28, 166), (34, 128)])
    d.box(IRON, 0, 220, 78, 9)
    d.box(IRON, 0, 224, 48, 42)
    for x, y in ((-12, 204), (11, 204), (0, 138), (0, 114)):
        d.oval(IRON, x, y, 4)
    d.poly(ORANGE, [(0, 198), (0, 187), (34, 189)])


@scenery
def presents(d):
    for x, width, height, ink in ((0, 84, 92, RED), (-74, 70, 56, TEAL), (72, 62, 64, BLUE)):
        d.block(ink, x, 0, width, height)
        d.box(ink.light(0.18), x, height - 16, width + 8, 17)
        d.box(GOLD, x, 0, 12, height + 1)
        for side in (-1, 1):
            d.oval(GOLD, x + side * 14, height + 9, 14, 9)


@scenery
def festive_tree(d):
    conifer(d, snowy=False)
    for y, half in ((120, 92), (215, 70), (305, 46)):
        d.line(glow("#ffe08a", 0.85), 6, smooth([(-half, y + 8), (0, y - 30), (half * 0.85, y + 26)]))
    with d.batch():
        for index, (x, y) in enumerate(((-85, 82), (-10, 72), (78, 88), (-45, 165), (48, 172), (-30, 258), (36, 262),
                                        (0, 360))):
            d.oval(glow(("#ff6f6f", "#7fd4ff", "#ffd45e")[index % 3]), x, y, 11)
    d.halo("#ffe9a3", 0, 462, 90)
    d.poly(glow("#ffd94f"), star(0, 462, 38))


@scenery
def candy_cane(d):
    cane = [(0, 10 + i * 18) for i in range(9)] + arc(-36, 172, 36, 36, 0, 190, 7)
    d.line(WHITE, 20, cane)
    for a, b in zip(cane[::2], cane[1::2]):
        d.line(RED, 20, [a, ((a[0] * 3 + b[0]) / 4, (a[1] * 3 + b[1]) / 4)])


@scenery
def sleigh(d):
    dusk = paint("#20204a")
    d.poly(dusk, smooth([(-150, 50), (-140, 0), (-60, 0), (-45, 38)]) + [(-75, 22), (-120, 24)])
    d.oval(dusk, -100, 36, 19)
    d.oval(dusk, -96, 62, 11)
    d.oval(dusk, -135, 54, 19)
    d.line(dusk, 4, smooth([(-150, -12), (-55, -12), (-35, 6)]))
    d.line(dusk, 2, [(-85, 42), (20, 32), (120, 52)])
    for x, y in ((20, 25), (115, 45)):
        d.oval(dusk, x, y, 27, 12)
        d.oval(dusk, x + 35, y + 23, 12, 7)
        for limb in ([(-42, -18), (-20, -3)], [(18, -3), (38, -6), (44, -18)],
                     [(18, 2), (30, 22), (20, 46), (25, 36), (36, 46)]):
            d.line(dusk, 5, [(x + dx, y + dy) for dx, dy in limb])


@scenery
def eggs(d):
    for x in (-22, 14):
        d.oval(WHITE, x, 118, 12, 40)
    for x in (-22, 14):
        d.oval(PINK.light(0.3), x, 118, 5, 28)
    d.oval(WHITE, -4, 62, 36, 32)
    for x in (-17, 9):
        d.oval(IRON, x, 72, 4)
    for index, (x, size) in enumerate(((-62, 30), (60, 33), (0, 24), (112, 22))):
        d.oval(FESTIVE[index + 1].light(0.25), x, size * 1.25, size, size * 1.28)
        d.line(WHITE, 5, [(x + size * (i - 3) * 0.3, size * (1.1 + i % 2 * 0.28)) for i in range(7)])


@scenery
def turkey(d):
    for radius, inks in ((92, (RED.dark(0.1), ORANGE)), (62, (GOLD, WOOD.light(0.2)))):
        for index, angle in enumerate(range(-6, 190, 24)):
            d.line(inks[index % 2], radius * 0.42, [(0, 75), polar(0, 75, radius, angle)])
    for x in (-16, 16):
        d.line(ORANGE, 6, [(x, 35), (x, 3), (x * 1.8, 3)])
    d.oval(WOOD.dark(0.2), 0, 68, 48, 44)
    d.line(WOOD, 38, [(0, 85), (0, 128)])
    d.oval(RED, 6, 104, 6, 14)
    d.gable(GOLD, 0, 124, 18, -16)
    for ink, radius in ((CREAM, 7), (IRON, 3)):
        for x in (-9, 9):
            d.oval(ink, x, 132, radius)


@scenery
def house_trimmings(d):
    """Snow, lights and a wreath, to be placed exactly over a house."""
    d.line(SNOW, 24, [(-140, 320), (140, 320)])
    d.line(SNOW, 16, [(-92, 196), (0, 304), (92, 196)])
    for y, half in ((188, 195), (302, 140)):
        for index, x in enumerate(range(-half, half + 1, 28)):
            d.oval(glow(("#ffe27a", "#ff8d8d", "#8ff0b4")[index % 3]), x, y, 6, 8)
    d.line(LEAF, 11, arc(0, 96, 17, 17, 0, 360))
    d.oval(RED, 0, 80, 8)
