"""What hangs in the sky. The pivot of a single thing is its middle."""

from drawing import (CREAM, FESTIVE, GOLD, IRON, RED, WHITE, WOOD, across, arc, glow, paint, polar, scenery, smooth,
                     star)


def puff(d, ink, x, y, size):
    for dx, radius in ((-1.15, 0.5), (-0.35, 0.95), (0.55, 0.7), (1.3, 0.4)):
        d.poly(ink, arc(x + dx * size, y + size * 0.2, radius * size, radius * size))
    d.box(ink, x, y - size * 0.14, size * 3.9, size * 0.46, int(size * 0.22))


@scenery
def clouds(d):
    cloud = paint("#ffffff")
    for x, y, size in ((-1330, 560, 70), (-930, 700, 62), (-480, 560, 48), (-90, 940, 66), (330, 640, 56),
                       (860, 760, 74), (1080, 500, 40), (1400, 690, 56), (-760, 1130, 70), (620, 1230, 62)):
        puff(d, cloud.faint(0.88), x, y, size)


@scenery
def streaks(d):
    for x, y, width in ((-1300, 430, 420), (-880, 690, 480), (-420, 480, 340), (60, 830, 400), (470, 560, 440),
                        (980, 740, 460), (1330, 450, 340), (-620, 1050, 520), (700, 1140, 480)):
        for dx, dy, share in ((0, 0, 1), (0.18, 22, 0.55), (-0.22, -20, 0.5)):
            d.box(paint("#ffffff").faint(0.42), x + dx * width, y + dy, width * share, 28, 14)


@scenery
def cloudbank(d):
    for height, alpha in ((250, 0.3), (130, 0.4)):
        ink = paint("#ffffff").faint(alpha)
        d.band(ink, 0, height)
        for x in across(150):
            d.oval(ink, x, height + d.between(-15, 60), d.between(90, 130))


@scenery
def stars(d):
    with d.batch():
        for _ in range(170):
            x, y, size = d.between(-1500, 1500), d.between(280, 1500), d.between(3, 7)
            d.poly(glow("#ffffff", d.pick((0.45, 0.85))), star(x, y, size * (2.2 if d.chance(0.1) else 1), 4, 0.42))


@scenery
def aurora(d):
    for color, lift in (("#8d7bff", 130), ("#52f5c0", 0)):
        wave = smooth([(x, 560 + lift + d.between(-130, 130)) for x in across(385)])
        for height in (210, 130, 65, 22):
            d.poly(glow(color, 0.08 + 1.5 / height), wave + [(x + height / 3, y + height) for x, y in wave[::-1]])


@scenery
def sun(d):
    d.halo("#fff6c9", 0, 0, 230)
    d.oval(glow("#fff6c9"), 0, 0, 88)


@scenery
def striped_sun(d):
    d.halo("#ff8fa8", 0, 0, 480)
    d.poly(glow("#ffd875"), arc(0, 0, 250, 250, 14, 166, 32))
    for color, low, high in (("#ffc072", 0, 11), ("#ffa578", -13, -4), ("#ff8a84", -26, -18), ("#ff7396", -40, -33)):
        d.poly(glow(color), arc(0, 0, 250, 250, low, high, 4) + arc(0, 0, 250, 250, 180 - high, 180 - low, 4))


@scenery
def sunburst(d):
    for angle in range(4, 180, 18):
        d.poly(paint("#ffffff").faint(0.13), [(0, 0), polar(0, 0, 2300, angle), polar(0, 0, 2300, angle + 9)])


@scenery
def moon(d):
    d.halo("#dfe8ff", 0, 0, 230)
    d.oval(glow("#f8f4da"), 0, 0, 100)
    for x, y, radius in ((-38, 30, 22), (34, -28, 28), (28, 52, 11), (-30, -48, 12), (66, 18, 8)):
        d.oval(glow("#e4dfc0"), x, y, radius)


@scenery
def crescent(d):
    d.halo("#dfe8ff", 0, 0, 160)
    d.poly(glow("#fff3c4"), arc(0, 0, 70, 70, 70, 320, 24) + arc(28, 8, 58, 58, 296, 95, 24))


@scenery
def planet(d):
    globe = paint("#ff9ecb")
    rings = [[(x, y + x * 0.28) for x, y in arc(0, 0, 250, 46, start, start + 180, 24)] for start in (0, 180)]
    d.line(CREAM.dark(), 16, rings[0])
    d.oval(globe, 0, 0, 135)
    d.poly(globe.dark(0.22), arc(0, 0, 135, 135, -130, 50, 20) + arc(-32, 27, 142, 142, 32, -112, 20))
    for y, width in ((70, 130), (28, 170)):
        d.box(globe.light(), -22, y, width, 18, 9)
    d.line(CREAM, 16, rings[1])


@scenery
def rainbow(d):
    for index, color in enumerate(("#ff7b7b", "#ffc46b", "#fff08a", "#8fe89a", "#82b6ff")):
        d.line(glow(color, 0.5), 26, arc(0, 0, 720 - index * 26, 720 - index * 26, steps=48))


@scenery
def fireworks(d):
    for x, y, radius, color in ((-960, 660, 150, "#ff7d7d"), (-470, 590, 105, "#ffffff"), (400, 660, 135, "#8ec5ff"),
                                (930, 610, 160, "#ffd76e"), (-80, 930, 150, "#ff7d7d"), (1350, 760, 110, "#ffffff")):
        with d.batch():
            for angle in range(0, 360, 20):
                reach = radius * (1 if angle % 40 else 0.72)
                d.line(glow(color, 0.7), 5, [polar(x, y, reach * 0.35, angle), polar(x, y, reach * 0.85, angle)])
                d.oval(glow(color), *polar(x, y, reach, angle), 5)


@scenery
def flurry(d):
    """Snow, embers or petals, by its paint."""
    for _ in range(170):
        d.oval(paint("#ffffff").faint(0.65), d.between(-1500, 1500), d.between(30, 1300), d.between(3, 7))


@scenery
def birds(d):
    for x, y, size in ((0, 0, 22), (-62, 28, 17), (-84, -22, 18), (-140, 8, 14)):
        for side in (-1, 1):
            d.line(paint("#44507a"), 4, smooth([(x, y), (x + side * size / 2, y + size * 0.6),
                                                (x + side * size, y + 5)]))


@scenery
def bats(d):
    wing = [(0, -12), (10, -2), (20, -8), (27, 2), (42, -2), (28, 20), (9, 8), (6, 17), (0, 10)]
    for x, y, size in ((0, 0, 1), (-100, 45, 0.7), (-150, -25, 0.8)):
        for side in (-1, 1):
            d.poly(paint("#211637"), [(x + side * dx * size, y + dy * size) for dx, dy in wing])


@scenery
def balloon(d):
    for side in (-1, 1):
        d.line(IRON, 2, [(side * 15, -70), (side * 9, -95)])
    for ink, width in ((paint("#ef6a5a"), 1), (CREAM, 0.66), (paint("#ef6a5a"), 0.28)):
        d.poly(ink, [(-16 * width, -72), (16 * width, -72), *arc(0, 10, 62 * width, 62, -35, 215, 20)])
    d.box(WOOD, 0, -112, 26, 20, 5)


@scenery
def blimp(d):
    hull = paint("#e9eef8")
    d.poly(RED, [(-80, 0), (-140, 48), (-128, 0), (-140, -48)])
    d.box(IRON, 10, -56, 60, 24, 9)
    d.oval(hull.dark(), 0, 0, 125, 42)
    d.oval(hull, 0, 6, 120, 35)
    d.box(RED, 0, -4, 170, 13, 6)


@scenery
def saucer(d):
    d.oval(glow("#a5f7ee", 0.85), 0, 18, 42, 36)
    d.oval(paint("#b9b4de").dark(0.35), 0, -14, 55, 18)
    d.oval(paint("#b9b4de"), 0, 0, 105, 22)
    for x in across(36, -72, 72):
        d.oval(glow("#fff38a"), x, -6 + abs(x) / 12, 6)


@scenery
def kites(d):
    for index, (x, y) in enumerate(((0, 0), (-150, -60))):
        d.line(WHITE, 3, smooth([(x - 12, y - 45), (x - 5, y - 80), (x - 45, y - 90), (x - 40, y - 130)]))
        d.poly(FESTIVE[index * 2], [(x + 8, y + 36), (x + 30, y), (x - 12, y - 48), (x - 26, y + 12)])
        d.poly(GOLD, [(x + 8, y + 36), (x + 30, y), (x + 2, y + 6), (x - 12, y - 48)])
