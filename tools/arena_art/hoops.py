"""The right-hand hoop, in greys for a skin to tint. The pivot is the middle of the ring; the floor is at -460."""

from court import BLACK, grey
from drawing import WHITE, arc, picture, smooth, star

hoop = picture("hoop", decimals=1)

OUTLINE = grey(0.3)
RING = (56, 12)


def outlined(d, ink, points):
    d.poly(ink, points)
    d.line(OUTLINE, 4, [*points, points[0]])


def tube(d, width, points):
    d.line(OUTLINE, width + 8, points)
    d.line(grey(0.8), width, points)
    d.line(WHITE, width * 0.45, [(x - width * 0.15, y + width * 0.15) for x, y in points])


@hoop
def stand_pole(d):
    d.oval(BLACK.faint(0.22), 335, -462, 85, 17)
    tube(d, 9, [(105, 130), (265, 28)])
    tube(d, 22, smooth([(100, 40), (200, 40), (350, 20), (350, -150), (350, -440)]))
    outlined(d, grey(0.7), [(302, -466), (398, -466), (390, -446), (310, -446)])
    d.rect(OUTLINE, 320, -452, 60, 214, 16)
    d.rect(grey(0.8), 324, -448, 52, 206, 13)
    d.rect(WHITE, 324, -448, 35, 206, 13)
    for y in (-400, -300):
        d.rect(grey(0.5), 324, y, 52, 9)


@hoop
def stand_arena(d):
    d.oval(BLACK.faint(0.22), 395, -466, 130, 20)
    tube(d, 10, [(455, -370), (362, -80)])
    tube(d, 8, [(105, 135), (338, 45)])
    outlined(d, grey(0.86), [(335, -380), (378, -380), (362, 30), (335, 56), (100, 50), (100, 24), (312, 14),
                             (330, -6)])
    d.line(WHITE, 7, [(108, 43), (330, 47)])
    outlined(d, grey(0.74), [(320, -468), (492, -468), (492, -385), (465, -352), (320, -352)])
    d.poly(grey(0.9), [(322, -376), (482, -376), (464, -354), (322, -354)])
    d.poly(WHITE, star(432, -422, 27))
    d.rect(OUTLINE, 300, -472, 74, 262, 16)
    d.rect(grey(0.8), 304, -468, 66, 254, 13)
    d.rect(WHITE, 304, -468, 45, 254, 13)
    for y in (-388, -302):
        d.rect(grey(0.62), 304, y, 66, 4)


@hoop
def stand_timber(d):
    d.oval(BLACK.faint(0.22), 340, -462, 90, 17)
    outlined(d, grey(0.78), [(335, -130), (335, -95), (205, 35), (175, 30)])
    outlined(d, grey(0.92), [(98, 24), (400, 24), (400, 58), (98, 58)])
    outlined(d, WHITE, [(326, -464), (374, -464), (370, 80), (350, 94), (330, 80)])
    d.rect(grey(0.82), 357, -461, 12, 538)
    for x, y in ((340, -400), (348, -270), (339, -150), (346, -50)):
        d.line(grey(0.72), 3, [(x, y), (x + 2, y + 70)])
    d.oval(OUTLINE, 350, 41, 6)
    outlined(d, grey(0.66), [(300, -468), (400, -468), (388, -425), (312, -425)])


def on_board(points):
    """From the board's face (-1 at its far edge to 1 at its near one, height above the ring) to the picture."""
    return [(78 + across * 43, (height - 70) * (1 + 0.05 * across) + 70 - across * 13) for across, height in points]


SQUARE = on_board([(-1, -28), (1, -28), (1, 182), (-1, 182)])
FAN = on_board([(-0.55, -30), (0.55, -30), *arc(0, 35, 1, 150, 0, 180, 20)])


def frame(d, edge):
    back = [(x + 8, y) for x, y in edge if x > 85]
    d.line(OUTLINE, 15, back)
    d.line(OUTLINE, 15, [*edge, edge[0]])
    d.line(grey(0.72), 8, back)
    d.line(WHITE, 7, [*edge, edge[0]])


@hoop
def board_glass(d):
    d.poly(WHITE.faint(0.55), SQUARE)
    for low, height in ((70, 34), (114, 10)):
        d.poly(WHITE.faint(0.5), on_board([(-1, low - 40), (1, low + 50), (1, low + 50 + height),
                                           (-1, low - 40 + height)]))


@hoop
def board_solid(d):
    d.poly(WHITE, SQUARE)
    d.poly(grey(0.9), on_board([(-1, -28), (1, -28), (1, 60), (-1, 0)]))


@hoop
def board_fan(d):
    d.poly(WHITE, FAN)
    d.poly(grey(0.9), on_board([(-0.55, -30), (0.55, -30), (1, 35), (-0.8, 5)]))


@hoop
def frame_square(d):
    frame(d, SQUARE)


@hoop
def frame_fan(d):
    frame(d, FAN)


@hoop
def target(d):
    d.line(WHITE, 5, on_board([(-0.45, 2), (0.45, 2), (0.45, 78), (-0.45, 78), (-0.45, 2)]))


BADGE = on_board([(x / 46, y + 126) for x, y in star(0, 0, 25)])


@hoop
def badge(d):
    d.poly(WHITE, BADGE)


@hoop
def badge_outline(d):
    d.line(WHITE, 6, [*BADGE, BADGE[0]])


@hoop
def rim_connector(d):
    outlined(d, grey(0.88), [(50, 5), (82, 7), (82, -27), (72, -27), (50, -6)])


@hoop
def rim_behind(d):
    d.line(OUTLINE, 12, arc(0, 0, *RING, 0, 180, 24))
    d.line(grey(0.8), 6, arc(0, 0, *RING, 0, 180, 24))


@hoop
def rim_outline(d):
    d.line(WHITE, 14, arc(0, 0, *RING, 180, 360, 24))


@hoop
def rim_front(d):
    d.line(grey(0.92), 8, arc(0, 0, *RING, 178, 362, 24))
    d.line(WHITE, 3, arc(0, 2, *RING, 200, 300, 12))


def net_strands():
    rows = [arc(0, -depth, radius, radius * 0.2, 180, 360, 10)
            for depth, radius in ((0, 53), (19, 45), (38, 37), (56, 31), (73, 28), (90, 28))]
    return [[row[column + (level + phase) % 2 * lean] for level, row in enumerate(rows)]
            for column, lean, phase in [(c, 1, 0) for c in range(0, 10, 2)] + [(c, -1, 0) for c in range(2, 11, 2)]]


@hoop
def net_cord(d):
    for ink, width in ((OUTLINE.faint(0.55), 6), (WHITE, 3.2)):
        for strand in net_strands():
            d.line(ink, width, strand)


@hoop
def net_chain(d):
    for strand in net_strands():
        d.line(OUTLINE, 4.5, strand)
    for strand in net_strands():
        for (ax, ay), (bx, by) in zip(strand, strand[1:]):
            for share in (0.17, 0.5, 0.83):
                d.oval(WHITE, ax + (bx - ax) * share, ay + (by - ay) * share, 2.1, 2.8)


@hoop
def scoreboard(d):
    d.rect(grey(0.45), -330, -45, 660, 90, 22)
    d.rect(WHITE, -327, -38, 654, 80, 19)
    d.rect(grey(0.72), -324, -35, 648, 74, 16)
