"""Walls, roofs and crowds. The pivot is at floor level; walls reach past the top of the tallest view."""

from drawing import (CREAM, FESTIVE, GOLD, IRON, SPAN, WHITE, WINDOW, Ink, across, arc, glow, mirrored, paint, scenery,
                     star)

SKIN_TONES = tuple(Ink(color) for color in ("#f2c49b", "#c98d5f", "#8a5a3b"))
HAIR = (Ink("#33263a"), Ink("#33263a"), Ink("#9a6236"))
CEILING = 1700


def spectators(d, y, seats, team):
    """One row, drawn part by part so that each colour is a single path."""
    shirts = (team.light(0.25), team.light(0.25), CREAM.dark(0.1), FESTIVE[0].dark(0.1), FESTIVE[1].dark(0.1))
    people = [(x + d.between(-6, 6), y + d.between(-4, 6), d.pick(SKIN_TONES)) for x in seats if d.chance(0.9)]
    with d.batch():
        for x, seat, skin in people:
            if d.chance(0.16):
                for side in (-1, 1):
                    d.poly(skin, [(x + side * dx, seat + dy) for dx, dy in ((12, 24), (21, 22), (33, 68), (24, 70))])
    with d.batch():
        for x, seat, _ in people:
            d.poly(d.pick(shirts), mirrored([(22, y - 4), (20, seat + 24), (11, seat + 33)], x))
    with d.batch():
        for x, seat, _ in people:
            d.oval(d.pick(HAIR), x, seat + 50, 16)
    with d.batch():
        for x, seat, skin in people:
            d.oval(skin, x, seat + 44, 14, 13)


@scenery
def stands(d):
    seats = paint("#3558a8")
    for row in reversed(range(4)):
        y = row * 64
        d.band(seats.dark(0.3 + row * 0.06), 0, y + 82)
        d.band(seats.dark(0.1 + row * 0.06), y + 70, 12)
        spectators(d, y + 14, [x + row % 2 * 14 for x in across(55) if abs(abs(x) - 440) > 60], seats)
        for x in (-440, 440):
            d.panes(seats.light(0.2), x + 7, y + 4, 1, 2, (84, 23), (0, 32))


@scenery
def bleacher(d):
    seats = paint("#4a78c9")
    for row in reversed(range(3)):
        d.box(IRON.light(0.25 - row * 0.08), 0, 0, 470, row * 52 + 44)
        d.box(seats, 0, row * 52 + 36, 490, 12)
        spectators(d, row * 52 + 50, [x + row % 2 * 20 for x in across(62, -196, 180)], seats)


@scenery
def ribbon_board(d):
    strip = paint("#ffb347")
    d.band(IRON.dark(0.55), 0, 50)
    for x in across(220):
        d.box(strip.faint(0.85), x, 17, 130, 16, 7)
        d.poly(strip.faint(0.85), star(x + 110, 24, 17))


@scenery
def trusses(d):
    steel = paint("#46528a")
    for y in (0, 330, 660):
        d.line(steel, 6, [(x, y + i % 2 * 70) for i, x in enumerate(across(70))])
        d.band(steel, y - 5, 11)
        d.band(steel, y + 65, 11)


@scenery
def spotlights(d):
    lamps = ((-1300, 260), (-900, 330), (-420, 200), (420, -200), (900, -330), (1300, -260))
    for x, lean in lamps:
        beam = glow(("#9fe0ff", "#ffd7f2", "#fff3b8")[abs(x) % 7 % 3], 0.13)
        d.poly(beam, [(x - 24, 0), (x + 24, 0), (x + lean + 210, -790), (x + lean - 210, -790)])
    with d.batch():
        for x, _ in lamps:
            d.poly(IRON.dark(), mirrored([(42, 0), (24, 56)], x))
            d.oval(glow("#fffbe0"), x, 0, 38, 13)


@scenery
def pennants(d):
    for index, x in enumerate((-1330, -1010, -840, -480, -310, 310, 480, 840, 1010, 1330)):
        cloth = paint("#d24a4a") if index % 2 else CREAM.dark(0.08)
        d.poly(cloth, mirrored([(52, 0), (52, -140), (0, -178)], x))
        d.poly(GOLD.dark(0.08), star(x, -66, 31))
        d.box(GOLD.dark(0.08), x, -122, 60, 7)
        d.box(GOLD.dark(0.08), x, -5, 120, 9)


@scenery
def gym_wall(d):
    wall = paint("#e6d9c0")
    d.band(wall, 0, CEILING)
    for y in range(250, 900, 46):
        d.band(wall.dark(0.04), y, 3)
    d.band(wall.dark(0.14), 0, 215)
    d.band(FESTIVE[4].dark(0.1), 215, 34)
    d.band(GOLD, 258, 12)
    d.band(wall.dark(0.3), 860, CEILING - 860)
    with d.batch():
        for x in across(440, -1320, 1320):
            d.box(wall.dark(0.28), x, 425, 290, 225)
            d.panes(WINDOW, x, 437, 4, 3, (61, 62), (68, 69))
            d.box(wall.dark(0.09), x + 220, 270, 46, 590)


@scenery
def timber_hall(d):
    """Open between its arches, so that the landscape placed before it shows through."""
    timber = paint("#c48e56")
    for x in across(560, -1680, 1680):
        d.poly(timber.light(0.3), [*arc(x, 480, 240, 240, 180, 0, 20), (x + 281, 480), (x + 281, CEILING),
                                   (x - 281, CEILING), (x - 281, 480)])
    for x in across(560, -1680, 1680):
        d.box(WHITE.faint(0.7), x, 130, 6, 590)
        d.box(WHITE.faint(0.7), x, 478, 480, 6)
    with d.batch():
        for x in across(560, -1680, 1680):
            d.line(timber.dark(0.1), 26, arc(x, 480, 246, 246, steps=20))
            d.block(timber, x + 280, 0, 92, CEILING)
    for y in (790, 1080):
        d.band(timber.dark(0.22), y, 48)
    d.band(timber.dark(0.08), 0, 135)
    for x in across(44):
        d.box(timber.dark(0.2), x, 0, 4, 130)
    d.band(timber.light(0.2), 128, 18)


@scenery
def panel_wall(d):
    wall = paint("#dfe6f0")
    for x in across(308):
        d.rect(wall.faint(0.3), x + 8, 24, 292, 330, 14)
        d.rect(wall.faint(0.3), x + 8, 370, 292, 560, 14)
    d.rect(wall.dark(0.15), -SPAN, 0, 2 * SPAN, 14)
