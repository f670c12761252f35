"""What stands right beside the court. The pivot is at ground level."""

from drawing import (BLUE, CREAM, FESTIVE, GOLD, IRON, LAMP, LEAF, RED, SPAN, STONE, TEAL, WHITE, WOOD, Ink, across,
                     arc,
                     glow, mirrored, paint, polar, scenery, smooth, star)


@scenery
def chain_fence(d):
    steel = paint("#56617f")
    for lean in (-230, 230):
        for x in across(44, -SPAN - 230, SPAN + 230):
            d.poly(steel.faint(0.2 + lean / 23000), [(x, 10), (x + 4, 10), (x + lean + 4, 240), (x + lean, 240)])
    d.band(steel, 236, 8)
    for x in across(308):
        d.box(steel, x + 154, 0, 12, 256, 5)
    d.band(STONE, 0, 22)
    d.band(STONE.light(), 18, 7)


@scenery
def picket_fence(d):
    boards = paint("#fffaf0")
    for y in (24, 68):
        d.band(boards.dark(0.22), y, 12)
    for x in across(44):
        d.poly(boards, mirrored([(12, 0), (12, 95), (0, 112)], x))


@scenery
def ranch_fence(d):
    timber = paint("#a9774b")
    for y in (36, 80):
        d.line(timber, 13, [(x, y + d.between(-5, 5)) for x in across(220)])
    with d.batch():
        for x in across(220):
            d.block(timber.dark(0.1), x + 110, 0, 22, 118)


@scenery
def railing(d):
    iron = paint("#3d4a6b")
    for x in across(28):
        d.box(iron, x, 0, 5, 100)
    d.band(iron, 78, 5)
    d.band(iron, 98, 9)
    for x in across(280):
        d.box(iron, x, 0, 16, 118)
        d.oval(iron, x, 124, 12)
    d.band(STONE.light(0.3), 0, 20)


@scenery
def spiked_fence(d):
    iron = paint("#251b3d")
    for x in across(44):
        top = (x + d.between(-9, 9), d.between(120, 150))
        d.poly(iron, [(x - 3, 0), (x + 3, 0), (top[0] + 3, top[1]), (top[0] - 3, top[1])])
        d.gable(iron, *top, 18, 26)
    for y in (30, 100):
        d.band(iron, y, 6)


@scenery
def brick_wall(d):
    brick = paint("#b5654f")
    d.band(brick, 0, 140)
    with d.batch():
        for row in range(6):
            for x in across(56):
                if d.chance(0.4):
                    d.box(d.pick((brick.dark(0.12), brick.light(0.12))), x + row % 2 * 28, 3 + row * 22, 51, 18)
    d.band(brick.dark(0.3), 130, 8)
    d.band(brick.light(0.45), 136, 17)


@scenery
def graffiti(d):
    letters = ([(-150, 30), *smooth([(-140, 110), (-82, 105), (-85, 35), (-150, 30)])],
               smooth([(-58, 104), (-72, 25), (-18, 25), (-6, 112)]), [(22, 30), (32, 106), (68, 36), (80, 112)],
               [(118, 110), (108, 28)], [(165, 104), (116, 68), (160, 30)])
    for ink, width in ((WHITE.faint(0.8), 38), (IRON, 29), (paint("#59d3c6"), 18)):
        for stroke in letters:
            d.line(ink, width, stroke)
    d.poly(GOLD, star(205, 85, 26))


@scenery
def barrier(d):
    """Padded boards along the far sideline."""
    pad = paint("#2f5fc0")
    d.band(pad.dark(0.4), 0, 96)
    with d.batch():
        for index, x in enumerate(across(308)):
            d.box(pad.dark(0.12 * (index % 2)), x, 8, 298, 80, 8)
    for index, x in enumerate(across(308)):
        for dx in (-60, 0, 60):
            chevron = [(x + dx + px, y) for px, y in ((-22, 26), (0, 26), (22, 48), (0, 70), (-22, 70), (0, 48))]
            d.poly(pad.light(0.45), chevron if index % 2 else star(x + dx, 46, 25 - abs(dx) / 8))
    d.band(pad.light(0.3), 92, 9)


@scenery
def street_lamp(d):
    iron = paint("#343d5c")
    d.halo("#ffe9a3", 0, 372, 95)
    d.poly(iron, mirrored([(22, 0), (14, 22), (11, 80), (6, 90), (5, 335), (18, 346)]))
    d.poly(LAMP, mirrored([(15, 346), (26, 398)]))
    d.poly(iron, mirrored([(34, 396), (8, 420), (2, 436)]))


@scenery
def floodlight(d):
    d.halo("#fffbe0", 0, 610, 190)
    d.poly(IRON.light(0.2), mirrored([(13, 0), (7, 570)]))
    d.box(IRON, 0, 562, 150, 98, 12)
    for y in (588, 634):
        for x in (-46, 0, 46):
            d.oval(glow("#fffbe0"), x, y, 18)


@scenery
def bench(d):
    d.panes(IRON, 0, 0, 2, 1, (10, 105), (150, 0))
    d.panes(paint("#c9894d"), 0, 62, 1, 2, (200, 19), (0, 25))
    d.box(paint("#c9894d").dark(0.15), 0, 38, 212, 15, 6)


@scenery
def slide(d):
    d.panes(BLUE, 0, 0, 2, 1, (13, 290), (120, 0))
    d.panes(GOLD, 0, 28, 1, 4, (110, 8), (0, 34))
    d.panes(TEAL, 0, 165, 5, 1, (13, 62), (22, 0))
    d.box(WOOD, 0, 155, 140, 15)
    d.gable(RED, 0, 280, 190, 90)
    d.poly(RED.dark(), [(0, 370), (95, 280), (25, 280)])
    chute = smooth([(62, 170), (130, 170), (220, 20), (320, 20)])
    d.line(GOLD.dark(), 30, chute)
    d.line(GOLD, 17, [(x, y + 6) for x, y in chute])


@scenery
def swings(d):
    for x in (-95, -35, 35, 95):
        d.line(IRON, 3, [(x, 270), (x, 62)])
    d.panes(GOLD, 0, 52, 2, 1, (78, 13), (130, 0))
    for x in (-160, 160):
        d.line(paint("#e2544a"), 13, [(x - 48, 6), (x, 272), (x + 48, 6)])
    d.line(BLUE, 15, [(-172, 272), (172, 272)])


@scenery
def parasol(d):
    d.box(BLUE.light(0.2), 60, 0, 150, 12, 5)
    d.line(CREAM.dark(), 7, [(0, 4), (0, 215)])
    for ink, half in ((paint("#f0605a"), 130), (CREAM, 82), (paint("#f0605a"), 30)):
        d.poly(ink, arc(0, 160, half, 68))


@scenery
def lifeguard_hut(d):
    hut = paint("#58c6d6")
    d.line(CREAM.dark(0.15), 11, [(-85, 5), (-70, 150), (85, 5), (70, 150), (-85, 5)])
    d.block(hut, 0, 150, 170, 135)
    d.box(IRON.light(0.15), -10, 215, 105, 50, 6)
    d.box(CREAM, 0, 140, 240, 15)
    d.poly(RED, mirrored([(120, 282), (70, 325)]))
    d.line(WHITE, 11, arc(60, 180, 21, 21, 0, 360))
    for start in (20, 200):
        d.line(RED, 11, arc(60, 180, 21, 21, start, start + 55, 4))


@scenery
def surfboards(d):
    for index, x in enumerate((-58, 0, 58)):
        height = 200 - abs(x) / 2
        d.poly(FESTIVE[index], mirrored(smooth([(18, 0), (36, height * 0.6), (0, height)]), x))
        d.box(CREAM, x, 0, 8, height - 18)


@scenery
def hay(d):
    straw = Ink("#ebc25a")
    for x, y in ((-62, 0), (62, 0), (0, 66)):
        d.box(straw.dark(0.15), x, y, 122, 68, 12)
        d.box(straw, x - 3, y + 9, 112, 59, 12)
        d.panes(WOOD, x, y, 2, 1, (4, 68), (56, 0))


@scenery
def fountain(d):
    for side in (-1, 1):
        for reach, top in ((70, 330), (140, 290)):
            d.line(Ink("#c6efff").faint(0.8), 8, smooth([(0, 170), (side * reach * 0.4, top), (side * reach, top - 50),
                                                         (side * reach * 1.15, 50)]))
    d.block(STONE.light(0.4), 0, 40, 38, 110)
    d.poly(STONE.light(0.5), arc(0, 172, 85, 42, 180, 360))
    d.block(STONE.light(0.3), 0, 0, 380, 46)
    d.box(STONE.light(0.6), 0, 42, 404, 16, 7)


def swags(width, sag):
    return [[(x + width * i / 8, -sag * (1 - (i / 4 - 1) ** 2)) for i in range(9)] for x in across(width, end=SPAN - 1)]


@scenery
def bunting(d):
    with d.batch():
        for swag in swags(616, 75):
            d.line(CREAM, 3, swag)
            for index, (a, b) in enumerate(zip(swag, swag[1:])):
                ink = (paint("#e2544a"), WHITE, BLUE)[index % 3]
                d.poly(ink, [(a[0] + 10, a[1]), (b[0] - 10, b[1]), ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 60)])


@scenery
def string_lights(d):
    with d.batch():
        for swag in swags(440, 60):
            d.line(IRON, 3, swag)
            for index, (x, y) in enumerate(swag[1:]):
                color = ("#ffe27a", "#ff8d8d", "#8ff0b4", "#8ed0ff")[index % 4]
                d.oval(glow(color, 0.2), x, y - 12, 21)
                d.oval(glow(color), x, y - 12, 8, 11)


@scenery
def flag(d):
    def wave(x, y):
        return x + 5, y + 9 * polar(0, 0, 1, x * 1.9)[1]

    def cloth(ink, right, low, high):
        steps = range(0, right + 1, 10)
        d.poly(ink, [wave(x, low) for x in steps] + [wave(x, high) for x in reversed(steps)])

    d.box(WHITE.dark(0.15), 0, 0, 10, 520)
    d.oval(GOLD, 0, 526, 11)
    cloth(WHITE, 210, 380, 506)
    for low in range(380, 500, 36):
        cloth(RED, 210, low, low + 18)
    cloth(BLUE.dark(0.35), 90, 434, 506)
    for x in (18, 45, 72):
        for y in (453, 486):
            d.poly(WHITE, star(*wave(x, y), 10))


@scenery
def billboard(d):
    """The court-side sign. Its face is 520 by 110, centred 330 up, and the game writes on it."""
    d.panes(IRON.light(0.1), 0, 0, 2, 1, (18, 270), (400, 0))
    d.line(IRON.light(0.1), 6, [(-200, 150), (200, 255), (-200, 255), (200, 150)])
    d.box(CREAM, 0, 256, 560, 148, 24)
    d.box(paint("#2a4f9e"), 0, 268, 536, 124, 16)
    d.panes(LAMP, 0, 276, 14, 2, (7, 7), (38, 101))


@scenery
def giraffe(d):
    hide = paint("#e6a648")
    for x in (-52, -32, 28, 46):
        d.line(hide, 11, [(x, 5), (x * 0.9, 140)])
    d.poly(hide, smooth([(-60, 120), (-70, 185), (15, 205), (68, 350)]) + [(88, 345), (55, 170), (48, 120)])
    d.line(hide, 24, [(76, 352), (112, 340)])
    d.line(WOOD, 5, [(72, 362), (68, 384)])
    for x, y in ((-38, 155), (-8, 172), (0, 140), (30, 160), (36, 205), (50, 250), (64, 295)):
        d.oval(WOOD, x, y, 9 - y / 110)


@scenery
def hedge(d):
    green = paint(LEAF.color)
    for ink, height in ((green.light(0.18), 72), (green.dark(0.08), 60)):
        d.band(ink, 0, height)
        for x in across(55):
            d.oval(ink, x, height, 36, 24)
