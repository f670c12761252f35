"""Single buildings and structures that give a place away. The pivot is at ground level."""

from drawing import (BLUE, CREAM, FESTIVE, GOLD, IRON, LAMP, RED, SNOW, STONE, WHITE, WINDOW, WOOD, across, arc,
                     mirrored, paint, polar, scenery, smooth)


@scenery
def spire_tower(d):
    wall = paint("#c9bfae")
    for width, low, high in ((230, 0, 170), (170, 170, 520), (124, 520, 600), (80, 600, 650), (36, 650, 715)):
        d.block(wall, 0, low, width, high - low + 1)
    d.gable(wall, 0, 714, 16, 120)
    d.panes(WINDOW.faint(0.75), -12, 30, 4, 8, (10, 56), (26, 70))


@scenery
def needle(d):
    shell = paint("#e8ecf5")
    for side in (-1, 0, 1):
        d.line(shell.dark(0.12 * (side + 1)), 13, smooth([(side * 70, 5), (side * 2, 370), (side * 45, 560)]))
    d.box(shell, 0, 190, 100, 14, 6)
    d.poly(shell.dark(), mirrored([(45, 550), (125, 585)]))
    d.box(WINDOW, 0, 585, 180, 26)
    d.box(shell, 0, 580, 270, 11, 5)
    d.poly(GOLD, mirrored([(110, 610), (30, 642), (5, 650), (1, 730)]))


@scenery
def statue(d):
    copper = paint("#6cc7ad")
    for width, low, high in ((300, 0, 55), (170, 55, 100), (120, 100, 215), (146, 205, 228)):
        d.block(STONE.light(0.35), 0, low, width, high - low)
    d.line(copper, 22, [(-22, 420), (-52, 475), (-58, 535)])
    d.poly(copper, [(-52, 228), (52, 228), (38, 350), (42, 425), (0, 445), (-38, 425), (-36, 340)])
    d.poly(copper.dark(), [(10, 228), (52, 228), (38, 350), (42, 425), (-20, 330)])
    d.poly(copper.light(), [(34, 350), (64, 358), (74, 415), (44, 408)])
    for angle in range(10, 171, 32):
        d.poly(copper, [polar(0, 468, 16, angle - 28), polar(0, 468, 56, angle), polar(0, 468, 16, angle + 28)])
    d.oval(copper.light(0.15), 0, 462, 20, 24)
    d.box(copper.dark(), -58, 535, 36, 12, 4)
    d.poly(GOLD, smooth([(-58, 547), (-82, 562), (-54, 598)]) + smooth([(-54, 598), (-36, 560), (-58, 547)]))


def clock(d, y, radius):
    d.oval(CREAM, 0, y, radius)
    d.line(IRON, 4, [(0, y + radius * 0.7), (0, y), (radius * 0.5, y - 4)])


@scenery
def clock_hall(d):
    brick = paint("#b85a48")
    d.block(brick, 0, 0, 760, 210)
    d.poly(IRON.light(0.2), mirrored([(395, 210), (345, 268)]))
    d.box(WHITE, 0, 203, 790, 12)
    d.block(brick.light(0.1), 0, 0, 150, 360)
    d.block(WHITE, 0, 360, 124, 105)
    d.block(WHITE, 0, 465, 76, 85)
    d.panes(WHITE, 0, 352, 1, 1, (168, 14), (0, 0))
    d.poly(IRON.light(0.3), mirrored([(48, 550), (30, 585), (8, 600), (1, 690)]))
    d.box(IRON, 0, 478, 30, 56, 14)
    d.oval(IRON, 0, 414, 41)
    clock(d, 414, 35)
    for x in (-230, 230):
        d.panes(WINDOW, x, 35, 4, 2, (32, 54), (66, 88))
    d.box(WINDOW, 0, 220, 54, 95, 24)
    d.box(WHITE, 0, 0, 66, 125, 10)


@scenery
def bell(d):
    bronze = paint("#c98f45")
    d.block(STONE.light(), 0, 0, 330, 50)
    d.panes(IRON, 0, 50, 2, 1, (20, 270), (270, 0))
    d.oval(bronze.dark(0.45), 0, 100, 18)
    half = smooth([(116, 108), (70, 145), (66, 270), (20, 288), (0, 288)])
    d.poly(bronze, mirrored(half))
    d.poly(bronze.dark(), half + [(x * 0.5, y) for x, y in half[::-1]])
    d.box(bronze.light(), 0, 102, 240, 17, 8)
    d.box(bronze.light(), 0, 238, 116, 7)
    d.line(IRON, 5, [(-22, 105), (-14, 140), (-28, 165), (-12, 200), (-18, 222)])
    d.box(WOOD, 0, 284, 310, 46, 14)


@scenery
def capitol(d):
    marble = paint("#f1f0f7")
    d.block(marble.dark(0.06), 0, 0, 900, 170)
    d.box(marble, 0, 165, 920, 16)
    d.box(marble.dark(0.3), 0, 180, 230, 150)
    d.panes(marble, 0, 180, 8, 1, (15, 150), (31, 0))
    d.poly(marble, arc(0, 335, 112, 140))
    d.poly(marble.dark(0.14), arc(0, 335, 112, 140, 0, 90) + arc(0, 335, 55, 140, 90, 0))
    d.box(marble, 0, 322, 256, 18)
    d.box(marble, 0, 468, 36, 48)
    d.gable(GOLD, 0, 515, 24, 55)
    d.box(marble.dark(0.35), 0, 20, 300, 150)
    d.panes(marble, 0, 20, 8, 1, (19, 150), (41, 0))
    d.gable(marble.light(), 0, 168, 360, 78)
    for x in (-305, 305):
        d.panes(WINDOW, x, 30, 5, 2, (20, 42), (50, 66))


def deck(d, steel, half):
    d.box(steel.dark(0.25), 0, 105, half * 2, 16)
    d.box(steel, 0, 119, half * 2, 12)


@scenery
def suspension_bridge(d):
    steel = paint("#d9573f")
    cable = [(x, 150 + 290 * (abs(x) / 450) ** 2 if abs(x) <= 450 else 130 + 310 * ((1100 - abs(x)) / 650) ** 1.5)
             for x in across(50, -1100, 1100)]
    for x, y in cable:
        d.line(steel, 3, [(x, 125), (x, y)])
    d.line(steel, 9, cable)
    for x in (-450, 450):
        d.panes(steel.dark(0.1), x, 0, 2, 1, (19, 460), (50, 0))
        d.panes(steel.dark(0.1), x, 210, 1, 3, (60, 22), (0, 110))
        d.block(STONE, x, 0, 100, 45)
    deck(d, steel, 1560)


@scenery
def cable_bridge(d):
    steel = paint("#eef1f8")
    for x in (-380, 380):
        for index in range(1, 8):
            d.line(steel, 4, [(x - index * 54, 128), (x, 330 + index * 24), (x + index * 54, 128)])
    for x in (-380, 380):
        d.line(steel.dark(0.1), 22, [(x - 62, 10), (x - 70, 120), (x, 340), (x, 520), (x, 340), (x + 70, 120),
                                     (x + 62, 10)])
        d.gable(steel.dark(0.1), x, 520, 22, 50)
    deck(d, steel, 1560)


@scenery
def arch_bridge(d):
    steel = paint("#f7c52e")
    for x in (-1040, 0, 1040):
        upper, lower = arc(x, 110, 520, 270, steps=18), arc(x, 110, 490, 215, steps=18)
        with d.batch():
            for point in lower[2:-2]:
                d.line(steel.dark(0.1), 4, [point, (point[0], 120)])
            d.line(steel.dark(0.1), 4, [(upper if i % 2 else lower)[i] for i in range(19)])
            d.line(steel, 13, upper)
            d.line(steel, 13, lower)
        d.block(STONE, x + 520, 0, 90, 110)
    d.block(STONE, -1560, 0, 90, 110)
    deck(d, steel, 1560)


@scenery
def ferris_wheel(d):
    steel, hub = paint("#f4f1fb"), (0, 360)
    for radius in (290, 245, 110):
        d.line(steel, 10, arc(*hub, radius, radius, 0, 360, 48))
    for angle in range(0, 360, 30):
        d.line(steel, 6, [hub, polar(*hub, 290, angle)])
    d.line(steel.dark(0.22), 18, [(-150, 8), hub, (150, 8)])
    d.oval(RED, *hub, 30)
    for angle in range(0, 360, 10):
        d.oval(LAMP, *polar(*hub, 267, angle), 6)
    for index in range(12):
        x, y = polar(*hub, 290, index * 30)
        d.box(FESTIVE[index % 4], x, y - 58, 58, 58, 18)
        d.box(WINDOW, x, y - 32, 42, 19, 6)


@scenery
def coaster(d):
    track = smooth([(-600, 60), (-420, 90), (-260, 480), (-60, 40), (150, 350), (330, 50), (480, 200), (620, 40)], 4)
    for x, y in track[::3]:
        d.line(WHITE.dark(0.1), 4, [(x, 2), (x, y)])
    d.line(paint("#e8588a"), 13, track)


@scenery
def big_top(d):
    cloth = paint("#e2544a")
    d.line(IRON, 4, [(0, 280), (0, 350)])
    d.poly(GOLD, [(0, 350), (52, 335), (0, 318)])
    with d.batch():
        for index, x in enumerate(across(50, -200, 150)):
            ink = cloth if index % 2 else CREAM
            d.rect(ink.dark(0.15), x * 0.92, 0, 46, 140)
        for index, x in enumerate(across(50, -200, 150)):
            d.poly(cloth if index % 2 else CREAM, [(0, 290), (x * 0.4, 205), *arc(x + 25, 135, 25, 20, 180, 360, 6),
                                                   (x * 0.4 + 20, 205)])
    d.gable(IRON, 0, 0, 100, 115)


@scenery
def lighthouse(d):
    d.halo("#fff0b0", 0, 420, 130)
    d.poly(STONE.dark(), [(-170, 0), (-95, 50), (85, 58), (180, 0)])
    for index in range(5):
        low = 50 + index * 68
        d.poly(paint("#e2544a") if index % 2 else WHITE, mirrored([(60 - index * 5, low), (55 - index * 5, low + 69)]))
    d.poly(IRON.faint(0.16), [(25, 50), (60, 50), (35, 390), (14, 390)])
    d.box(LAMP, 0, 398, 50, 48)
    d.box(IRON, 0, 388, 100, 13, 5)
    d.gable(paint("#e2544a"), 0, 444, 80, 46)


@scenery
def sailboat(d):
    d.poly(WHITE, smooth([(0, 175), (62, 95), (72, 32)]) + [(0, 32)])
    d.poly(paint("#f28a5c"), [(-8, 155), (-8, 32), (-70, 32)])
    d.poly(IRON.light(0.1), [(-80, 24), (88, 24), (60, 0), (-60, 0)])


@scenery
def turbine(d):
    d.poly(WHITE.dark(0.1), mirrored([(16, 0), (7, 470)]))
    for angle in (75, 195, 315):
        d.poly(WHITE, [(0, 470), polar(0, 470, 55, angle - 20), polar(0, 470, 220, angle),
                       polar(0, 470, 50, angle + 8)])
    d.oval(WHITE.dark(), 0, 470, 15)


@scenery
def solar_panel(d):
    d.panes(STONE.dark(), 0, 0, 2, 1, (10, 60), (130, 0))
    d.poly(WHITE, [(-128, 40), (98, 40), (132, 145), (-94, 145)])
    for row in range(2):
        for column in range(4):
            x, y = -118 + column * 54 + row * 16, 46 + row * 49
            d.poly(BLUE.dark(0.3), [(x, y), (x + 49, y), (x + 63, y + 44), (x + 14, y + 44)])


@scenery
def barn(d):
    boards, roof = paint("#cb4a40"), [(-205, 195), (-135, 320), (0, 385), (135, 320), (205, 195)]
    d.block(STONE.light(0.4), 255, 0, 125, 380)
    d.panes(STONE, 255, 70, 1, 4, (125, 5), (0, 75))
    d.poly(BLUE.dark(0.15), arc(255, 380, 67, 62))
    d.skyline(boards, [(x * 0.93, y) for x, y in roof])
    d.panes(boards.dark(0.12), 0, 0, 10, 1, (4, 215), (38, 0))
    d.line(WHITE, 19, roof)
    d.box(boards.dark(0.25), 0, 0, 180, 165)
    d.line(WHITE, 9, [(-90, 5), (-90, 165), (90, 165), (90, 5), (0, 165), (-90, 5), (0, 5), (-90, 165), (0, 165),
                      (0, 5),
                      (90, 165)])
    d.box(WHITE, 0, 232, 74, 74)
    d.panes(WINDOW, 0, 240, 2, 2, (26, 26), (32, 32))


@scenery
def windpump(d):
    d.line(IRON.light(0.2), 6, [(-55, 3), (0, 380), (55, 3), (-42, 90), (31, 170), (-20, 245), (12, 300)])
    d.poly(RED, [(0, 380), (135, 408), (120, 380), (135, 352)])
    for angle in range(0, 360, 30):
        d.poly(WHITE.dark(0.1), [(0, 380), polar(0, 380, 82, angle), polar(0, 380, 82, angle + 19)])
    d.oval(IRON, 0, 380, 11)


@scenery
def pyramid(d):
    stone = paint("#d6b57e")
    for level in range(6):
        half, y = 380 - level * 52, level * 58
        d.poly(stone, mirrored([(half, y), (half - 18, y + 58)]))
        d.poly(stone.dark(0.18), [(half * 0.6, y), (half, y), (half - 18, y + 58), (half * 0.6 - 12, y + 58)])
        d.box(stone.light(), 0, y + 50, half * 2 - 26, 9)
    d.poly(stone.light(0.35), mirrored([(75, 0), (42, 348)]))
    d.panes(stone.dark(0.12), 0, 12, 1, 16, (72, 5), (0, 21))
    d.block(stone, 0, 348, 140, 80)
    d.box(stone.light(), 0, 422, 160, 18)
    d.box(stone.dark(0.6), 0, 348, 40, 54)


@scenery
def log_cabin(d):
    logs = paint("#a56a3e")
    for x, y, radius in ((150, 450, 20), (175, 495, 27), (215, 545, 35)):
        d.oval(WHITE.faint(0.35), x, y, radius)
    d.block(STONE, 140, 250, 56, 160)
    d.box(SNOW, 140, 402, 70, 20, 9)
    d.gable(logs.dark(0.2), 0, 208, 450, 175)
    with d.batch():
        for row in range(7):
            d.box(logs.dark(0.14 * (row % 2)), 0, row * 30, 470, 32, 15)
            for x in (-205, 205):
                d.oval(logs.light(0.45), x, row * 30 + 16, 13)
    d.line(logs.dark(0.45), 26, [(-262, 188), (0, 385), (262, 188)])
    d.line(SNOW, 34, [(-264, 210), (0, 408), (264, 210)])
    d.box(logs.dark(0.5), 0, 0, 84, 160, 10)
    d.panes(logs.dark(0.5), 0, 68, 2, 1, (84, 84), (240, 0))
    for x, y in ((-120, 76), (120, 76), (0, 245)):
        d.panes(LAMP, x, y, 2, 2, (31, 31), (37, 37))


@scenery
def manor(d):
    wall = paint("#40305e")
    for x, width, height, lean in ((-170, 130, 330, -25), (175, 110, 400, 22), (0, 270, 270, 0), (10, 100, 450, -12)):
        d.block(wall, x, 0, width, height)
        d.poly(wall.dark(0.45), [(x - width / 2 - 24, height - 5), (x + width / 2 + 24, height - 5),
                                 (x + width / 6, height + 60), (x + lean, height + 160), (x - width / 6, height + 60)])
    for x, y in ((-175, 230), (-175, 110), (170, 300), (170, 150), (5, 365), (-70, 160), (70, 160)):
        d.box(LAMP, x, y, 34, 58, 14)
    d.box(wall.dark(0.6), 0, 0, 76, 120, 30)
