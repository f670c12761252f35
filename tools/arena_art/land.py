"""Ground, water and rock. The pivot is at ground level."""

from drawing import (GOLD, LEAF, SNOW, SPAN, STONE, WHITE, Ink, across, arc, glow, mirrored, paint, scenery, smooth)


def mountain(d, rock, x, width, height, snowy):
    def outline(shares):
        return [(x + dx * width, dy * height) for dx, dy in shares]

    spine = [(0, 1), (0.07, 0.78), (-0.03, 0.6), (0.14, 0.36), (0.06, 0)]
    right = [(1, 0), (0.56, 0.44), (0.44, 0.5), (0.24, 0.75)]
    d.poly(rock, outline([(-1, 0), *right, (0, 1), (-0.26, 0.72), (-0.38, 0.67), (-0.6, 0.36)]))
    d.poly(rock.dark(0.2), outline(spine + right))
    if snowy:
        d.poly(SNOW, outline([(0, 1), (-0.26, 0.72), (-0.38, 0.67), (-0.2, 0.6), (-0.12, 0.69), (-0.03, 0.6),
                              (0.07, 0.78)]))
        d.poly(Ink("#c3d3f2"), outline([*spine[:3], (0.12, 0.68), (0.2, 0.58), (0.25, 0.66), (0.34, 0.625),
                                        (0.24, 0.75)]))


def mountain_range(d, snowy):
    for x, height in ((-860, 640), (330, 700), (1380, 600), (-1380, 520), (-260, 500), (880, 530)):
        mountain(d, paint("#7787b8"), x, height * 0.95, height, snowy)


@scenery
def peaks(d):
    mountain_range(d, snowy=True)


@scenery
def ridge(d):
    mountain_range(d, snowy=False)


def roll(d, ink, low, high, step):
    crest = smooth([(x, high if i % 2 else low) if d.chance(0.6) else (x, d.between(low, high))
                    for i, x in enumerate(across(step))])
    d.skyline(ink.light(0.18), crest)
    d.skyline(ink, [(x, y - 8 - (y - low) * 0.1) for x, y in crest])


@scenery
def hills(d):
    roll(d, paint("#6cbb63").light(0.15), 170, 400, 385)
    roll(d, paint("#6cbb63").dark(0.06), 70, 230, 440)


@scenery
def knolls(d):
    """Low ground right behind the court: lawn, sand or snow, by its paint."""
    roll(d, paint("#74c25e"), 45, 110, 280)


@scenery
def dunes(d):
    sand = paint("#f0bf74")
    for x, height in ((-1150, 330), (150, 300), (1250, 350), (-500, 220), (720, 200), (-1500, 170)):
        windward = smooth([(x - 750, 0), (x - 300, height * 0.4), (x - 90, height), (x, height)])
        lee = smooth([(x, height), (x + 200, height * 0.45), (x + 600, 0)])
        d.poly(sand, windward + lee)
        d.poly(sand.dark(0.15), lee + smooth([(x + 60, 0), (x + 130, height * 0.3), (x - 60, height * 0.65),
                                              (x, height)]))


@scenery
def mesas(d):
    rock = paint("#d2714a")
    for x, half, height in ((-1350, 170, 400), (-830, 210, 500), (-480, 38, 430), (130, 130, 330), (430, 30, 380),
                            (900, 240, 470), (1420, 110, 360)):
        foot = height * 0.42
        side = [(half + 260, 0), (half + 70, foot * 0.75), (half + 22, foot), (half + 8, height - 45),
                (half - 8, height - 38),
                (half - 12, height)]
        d.poly(rock, mirrored(side, x))
        for share in (0.55, 0.7, 0.83):
            d.box(rock.light(0.16), x, height * share, half * 2 + 14, 12)
        d.poly(rock.dark(0.2), [(x + dx, y) for dx,
                                y in side + [(half * 0.45, height), (half * 0.55, foot), (half, 0)]])


@scenery
def fields(d):
    for ink, low, high in ((LEAF.light(0.3), 220, 320), (paint("#ecc65c"), 140, 240), (LEAF.light(0.12), 70, 150)):
        roll(d, ink, low, high, 616)
        for x in across(90):
            d.line(ink.dark(0.08), 9, [(x, 5), (x * 0.9, low - 20)])


@scenery
def water(d):
    sea = paint("#36aee0")
    for ink, height in ((sea.dark(0.12), 200), (sea, 160), (sea.light(0.14), 95)):
        d.skyline(ink, smooth([(x, height + (d.between(-9, 9) if height < 200 else 0)) for x in across(140)], 2))
    for _ in range(60):
        x, y = d.between(-1480, 1480), d.between(20, 188)
        d.line(sea.light(0.55), 4, [(x, y), (x + d.between(15, 90 - y * 0.3), y)])


@scenery
def shore(d):
    edge = smooth([(x, 55 + d.between(-22, 22)) for x in across(220)])
    d.skyline(WHITE.faint(0.85), [(x, y + 13) for x, y in edge])
    d.skyline(paint("#f6dda0").dark(0.08), edge)
    d.skyline(paint("#f6dda0"), [(x, y - 12) for x, y in edge])


@scenery
def lava(d):
    for color, height in (("#e8431f", 150), ("#ff7a24", 105), ("#ffad3b", 45)):
        d.skyline(glow(color), smooth([(x, height + d.between(-14, 14)) for x in across(140)], 2))
    for _ in range(34):
        d.oval(Ink("#5c1f25"), d.between(-1450, 1450), d.between(30, 125), d.between(20, 70), 7)


@scenery
def volcano(d):
    rock = paint("#5b3547")
    for x, y, radius in ((10, 560, 60), (70, 630, 80), (170, 700, 100), (310, 750, 110), (60, 730, 70)):
        d.oval(rock.faint(0.5), x, y, radius)
    d.halo("#ff8a3c", 0, 500, 260)
    slope = smooth([(620, 0), (230, 200), (85, 500)])
    d.poly(rock, mirrored(slope))
    d.poly(rock.dark(0.25), slope + [(30, 500), (90, 230), (150, 0)])
    for flow in ([(-45, 495), (-50, 380), (-130, 290), (-120, 180)],
                 [(15, 495), (30, 400), (-15, 300), (40, 190), (15, 80)]):
        d.line(glow("#ff7d2b"), 17, smooth(flow))
    d.oval(glow("#ffb640"), 0, 500, 86, 15)


@scenery
def spires(d):
    rock = paint("#6a4a8c")
    with d.batch():
        for x in across(140):
            height, half, lean = d.between(120, 260) + abs(x) * d.between(0.05, 0.3), d.between(60,
                                                                                                110), d.between(-40, 40)
            right = [(x + half, 0), (x + half * 0.4, height * 0.45), (x + lean, height)]
            d.poly(rock, [*right, (x - half * 0.45, height * 0.55), (x - half, 0)])
            d.poly(rock.dark(0.2), [*right, (x + 8, height * 0.4), (x + 20, 0)])


@scenery
def cave_roof(d):
    rock = paint("#3c1c2e")
    for ink, drop in ((rock.light(0.08), 70), (rock, 0)):
        edge = [(x, 820 - drop - (d.between(50, 130) + abs(x) * d.between(0, 0.2) if i % 2 else d.between(-15, 15)))
                for i, x in enumerate(across(55))]
        d.skyline(ink, edge, base=1700)


@scenery
def crystals(d):
    gem = paint("#8fe6f7")
    for x, height, lean in ((-62, 150, -0.45), (66, 175, 0.4), (0, 270, 0.04), (-28, 90, -0.2)):
        def facet(points):
            return [(x + dx + y * lean, y) for dx, y in points]
        d.poly(gem, facet([(-24, 0), (24, 0), (34, height * 0.76), (0, height), (-34, height * 0.76)]))
        d.poly(gem.dark(0.22), facet([(6, 0), (24, 0), (34, height * 0.76), (0, height), (9, height * 0.72)]))
        d.poly(gem.light(0.55), facet([(-34, height * 0.76), (9, height * 0.72), (0, height)]))


@scenery
def platform(d):
    rock = paint("#7d55c7")
    d.poly(rock.dark(0.25), [(-170, 0), (170, 0), (125, -75), (80, -85), (20, -190), (-40, -100), (-75, -120),
                             (-135, -60)])
    d.poly(rock.dark(0.42), [(50, 0), (170, 0), (125, -75), (80, -85), (20, -190)])
    d.box(rock, 0, -22, 370, 42, 20)
    d.box(glow("#f3a6ff"), 0, 8, 350, 13, 6)


@scenery
def island(d):
    green = paint("#43a877")
    crest = smooth([(-420, 0), (-260, 70), (-130, 260), (0, 90), (130, 170), (260, 40), (400, 0)])
    d.poly(green, crest)
    d.poly(green.dark(0.15), smooth([(-130, 0), (-140, 150), (-100, 190), (0, 90), (130, 120), (260, 30), (390, 0)]))
    d.box(GOLD.light(0.5), 0, -5, 880, 13, 6)


@scenery
def road(d):
    d.band(paint("#8cc46a"), 0, 220)
    d.band(paint("#8cc46a").light(0.15), 150, 70)
    for ink, half in ((WHITE.dark(0.1), 470), (Ink("#666c86"), 440)):
        d.poly(ink, mirrored([(half, 0), (half / 22, 220)]))
    for low, high in ((8, 60), (88, 124), (146, 168), (184, 196), (206, 213)):
        d.poly(GOLD, mirrored([(14 - low / 17, low), (14 - high / 17, high)]))


@scenery
def walkway(d):
    d.band(paint("#7cc763"), 0, 170)
    d.band(paint("#7cc763").light(0.15), 110, 60)
    d.poly(Ink("#efdcb2"), smooth([(-420, 0), (-60, 60), (120, 100), (-120, 140), (0, 170)])
           + smooth([(50, 170), (0, 142), (380, 105), (260, 50), (200, 0)]))


@scenery
def rocks(d):
    rock = paint(STONE.color)
    for x, size in ((0, 1), (85, 0.55), (-80, 0.4)):
        def stone(points):
            return [(x + dx * size, y * size) for dx, y in points]
        d.poly(rock, stone([(-75, 0), (-58, 62), (-10, 95), (48, 72), (78, 0)]))
        d.poly(rock.dark(), stone([(15, 0), (12, 55), (48, 72), (78, 0)]))
        d.poly(rock.light(), stone([(-58, 62), (-10, 95), (48, 72), (12, 55)]))


@scenery
def rock_arch(d):
    rock = paint("#d9804f")
    outer = smooth([(330, 0), (290, 250), (220, 470), (-120, 500), (-270, 330), (-340, 0)])
    inner = smooth([(-190, 0), (-170, 270), (-50, 400), (130, 370), (170, 150), (150, 0)])
    d.poly(rock.dark(), outer + [(x * 0.85, y * 0.92) for x, y in inner])
    d.poly(rock, outer + inner)


@scenery
def neon_grid(d):
    d.band(paint("#2a1657"), 0, 170)
    for x in across(140):
        d.line(glow("#f55fd0", 0.55), 3, [(x * 0.55, 170), (x, 0)])
    for y in (40, 85, 120, 147, 168):
        d.line(glow("#f55fd0", 0.55), 3, [(-SPAN, y), (SPAN, y)])


@scenery
def dome_base(d):
    hull = paint("#c9c6ea")
    d.line(hull, 7, [(170, 40), (170, 290)])
    d.oval(glow("#ff8ad1"), 170, 295, 12)
    d.box(hull.dark(), 70, 0, 330, 55, 14)
    for x, radius in ((0, 165), (235, 85)):
        d.poly(glow("#8ff0e6", 0.55), arc(x, 45, radius, radius, steps=24))
        for share in (1, 0.62, 0.2):
            d.line(hull, 5, arc(x, 45, radius * share, radius, steps=24))
        d.box(hull, x, 25, radius * 2 + 24, 28, 12)
