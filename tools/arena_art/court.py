"""The floor and its markings, in greys for a skin to tint. Every picture's pivot is the world's origin.

A place on the floor is (x, depth): x as on the line the players run along, depth from -1 at the far sideline to 1
at the near one.
"""

from drawing import PICTURES, SPAN, WHITE, Ink, arc, mirrored, mix, picture, star

court = picture("court", decimals=1)

FLOOR_Y, BACK_EDGE_Y, FRONT_Y, BOTTOM_Y = -310, -140, -610, -1400
HOOP_X, BASELINE_X, FREE_THROW_X = 615, 840, 470
THREE_POINT_X = HOOP_X - 940
CIRCLE = (125, 0.36)
LINE = (4.5, 0.018)  # Half a line's thickness, along and across the court.
BLACK = Ink("#000000")


def grey(level):
    return Ink(mix("#000000", "#ffffff", level))


def project(points):
    scales = ((x, 1 / (1 - 0.135 * depth)) for x, depth in points)
    return [(x * scale, FLOOR_Y - 920 * (scale - 1)) for x, scale in scales]


def patch(d, ink, left, right, far, near):
    d.poly(ink, project([(left, far), (right, far), (right, near), (left, near)]))


def ring(d, x, radii, start, end, depth=0):
    outer = arc(x, depth, radii[0] + LINE[0], radii[1] + LINE[1], start, end, 48)
    inner = arc(x, depth, radii[0] - LINE[0], radii[1] - LINE[1], end, start, 48)
    d.poly(WHITE, project(outer + inner))


def flecks(d, ink, count, size):
    for _ in range(count):
        (x, y), = project([(d.between(-820, 820), d.between(-0.95, 0.95))])
        radius = d.between(0.4, 1) * size
        d.oval(ink, x, y, radius, radius * 0.28)


@court
def floor_wood(d):
    patch(d, grey(0.95), -BASELINE_X, BASELINE_X, -1, 1)
    with d.batch():
        for row in range(16):
            x, far = -BASELINE_X, -1 + row / 8
            while x < BASELINE_X:
                end = min(x + d.between(110, 300), BASELINE_X)
                patch(d, grey(d.pick((0.88, 0.92, 0.96, 1))), x, end, far, far + 0.125)
                x = end
    for row in range(1, 16):
        patch(d, BLACK.faint(0.07), -BASELINE_X, BASELINE_X, -1 + row / 8, -0.99 + row / 8)


@court
def floor_tiles(d):
    patch(d, grey(1), -BASELINE_X, BASELINE_X, -1, 1)
    for row in range(6):
        for column in range(row % 2, 16, 2):
            left = -BASELINE_X + column * 105
            patch(d, grey(0.925), left, left + 105, -1 + row / 3, -1 + (row + 1) / 3)


@court
def floor_asphalt(d):
    patch(d, grey(0.95), -BASELINE_X, BASELINE_X, -1, 1)
    flecks(d, grey(0.92), 22, 60)
    flecks(d, grey(1), 110, 7)
    flecks(d, grey(0.86), 110, 6)


@court
def floor_smooth(d):
    patch(d, grey(1), -BASELINE_X, BASELINE_X, -1, 1)
    for left in range(-BASELINE_X, BASELINE_X, 240):
        patch(d, grey(0.955), left + 60, left + 180, -1, 1)


def ground(draw):
    """Files the ground as two opaque pictures. Only tall views reach the front one, so others never rasterise it."""
    def part(bottom, top):
        def draw_part(d):
            d.random.seed(draw.__name__)
            draw(d)
            d.crop(-SPAN, bottom, SPAN, top)
        return draw_part, 0

    PICTURES[f"court/{draw.__name__}"] = part(FRONT_Y - 10, BACK_EDGE_Y)
    PICTURES[f"court/{draw.__name__}_front"] = part(BOTTOM_Y, FRONT_Y)
    return draw


def apron(d):
    d.band(grey(0.94), BOTTOM_Y, BACK_EDGE_Y - BOTTOM_Y)
    d.band(grey(0.88), BACK_EDGE_Y - 26, 26)
    d.band(grey(0.78), BACK_EDGE_Y - 11, 11)


def border(d):
    patch(d, grey(0.7), -BASELINE_X - 66, BASELINE_X + 66, -1.1, 1.21)
    patch(d, grey(0.82), -BASELINE_X - 66, BASELINE_X + 66, -1.2, 1.15)


@ground
def side_paved(d):
    apron(d)
    for x in range(-1890, 1891, 180):
        near = min(3.7, (1 - abs(x) / SPAN) / 0.135)
        if near > -1.5:
            d.line(grey(0.87), 3, project([(x, -1.5), (x, near)]))
    for depth in (-1, -0.35, 0.3, 0.9, 1.45, 1.95, 2.4, 2.8, 3.15, 3.45):
        d.band(grey(0.87), project([(0, depth)])[0][1], 3)
    border(d)


@ground
def side_soft(d):
    apron(d)
    with d.batch():
        for _ in range(190):
            y = d.between(BOTTOM_Y + 40, BACK_EDGE_Y - 45)
            radius = d.between(14, 46) * (0.6 - y / 500)
            d.oval(grey(d.pick((0.89, 1))), d.between(-1380, 1380), y, radius, radius * 0.13)
    border(d)


@ground
def side_plain(d):
    apron(d)
    border(d)


@court
def keys(d):
    for side in (-1, 1):
        patch(d, WHITE, side * FREE_THROW_X, side * BASELINE_X, -0.36, 0.36)
    for side in (-1, 1):
        d.poly(grey(0.86), project(arc(side * FREE_THROW_X, 0, side * 85, 0.36, 90, 270, 24)))


@court
def gloss(d):
    for left, width in ((-700, 130), (-545, 35), (-170, 190), (45, 45), (470, 110), (605, 30)):
        d.poly(WHITE, project([(left + 120, -1), (left + 120 + width, -1), (left + width - 90, 1), (left - 90, 1)]))


@court
def cracks(d):
    for x, depth in ((-690, 0.8), (-420, -0.75), (-150, 0.85), (260, -0.85), (390, 0.7), (640, -0.6)):
        points = [(x + step * 24, depth + d.between(-0.08, 0.08)) for step in range(7)]
        d.line(WHITE, 2.5, project(points))
        d.line(WHITE, 2.5, project([points[3], (x + 80, depth * 0.8), (x + 112, depth * 0.76)]))


def three_point_edge(side, grow=(0, 0)):
    """The arc of the hoop at one end. It reaches past the centre, because the court is short."""
    bend_x, depth = 330, 0.86 + grow[1]
    bend = arc(bend_x, 0, bend_x - THREE_POINT_X + grow[0], depth, 90, 270, 64)
    return [(x * side, y) for x, y in [(BASELINE_X, depth), *bend, (BASELINE_X, -depth)]]


def three_point_arc(d, side):
    d.poly(WHITE, project(three_point_edge(side, (7, 0.022)) + three_point_edge(side, (-7, -0.022))[::-1]))
    numeral = arc(0, -0.065, 15, 0.065, 200, 450, 10) + arc(0, 0.065, 17, 0.065, -90, 160, 10)
    d.line(WHITE, 5, project([(x + side * (THREE_POINT_X - 33), y) for x, y in numeral]))


@court
def arc_right(d):
    three_point_arc(d, 1)


@court
def arc_left(d):
    three_point_arc(d, -1)


@court
def arc_fill(d):
    """Only the tip, past mid-court: the rest of the two areas is nearly the whole floor, and costly to blend."""
    d.poly(WHITE, project([(min(x, 0), depth) for x, depth in three_point_edge(1) if x < 20]))


@court
def circle_half(d):
    d.poly(WHITE, project(arc(-0.5, 0, *CIRCLE, -90, 90, 32)))


@court
def half_court_line(d):
    ring(d, 0, CIRCLE, 0, 360)
    for side in (-1, 1):
        patch(d, WHITE, -LINE[0], LINE[0], side * CIRCLE[1], side)


@court
def baseline(d):
    patch(d, WHITE, BASELINE_X - LINE[0], BASELINE_X + LINE[0], -1 - LINE[1], 1 + LINE[1])
    patch(d, WHITE, FREE_THROW_X - LINE[0], FREE_THROW_X + LINE[0], -0.36, 0.36)
    ring(d, FREE_THROW_X, (85, 0.36), 90, 270)
    for side in (-1, 1):
        patch(d, WHITE, FREE_THROW_X, BASELINE_X, side * 0.36 - LINE[1], side * 0.36 + LINE[1])
        for x in (560, 640, 720):
            patch(d, WHITE, x - 4, x + 4, side * 0.36, side * 0.45)


@court
def sideline(d):
    """The near one, around its own middle. The scene shrinks a copy for the far side."""
    (half, _), = project([(BASELINE_X + LINE[0], 1)])
    d.box(WHITE, 0, -3, half * 2, 6)


def lay_flat(points):
    return project([(x, -y * CIRCLE[1] / CIRCLE[0]) for x, y in points])


@court
def logo_star(d):
    d.poly(WHITE, lay_flat(star(0, -4, 98)))


@court
def logo_sun(d):
    d.poly(WHITE, lay_flat(star(0, 0, 98, tips=12, waist=0.66)))


@court
def logo_bolt(d):
    d.poly(WHITE, lay_flat([(30, 95), (-62, -14), (-8, -14), (-30, -95), (62, 18), (8, 18)]))


@court
def logo_crown(d):
    d.poly(WHITE, lay_flat([(-60, -55), (60, -55), (80, 50), (36, 5), (0, 75), (-36, 5), (-80, 50)]))


@court
def logo_leaf(d):
    lobes = [(5, -90), (5, -45), (52, -56), (44, -34), (90, 8), (72, 14), (78, 46), (48, 38), (26, 18), (36, 74),
             (17, 64)]
    d.poly(WHITE, lay_flat(mirrored([*lobes, (0, 100)])))


@court
def logo_flake(d):
    for tip in star(0, 0, 88, tips=3, waist=1):
        d.line(WHITE, 6, lay_flat([(0, 0), tip]))
    d.poly(WHITE, lay_flat(star(0, 0, 62, tips=6, waist=0.55)))


@court
def logo_ball(d):
    for seam in (arc(0, 0, 84, 84, 0, 360, 40), [(-84, 0), (84, 0)], [(0, -84), (0, 84)],
                 arc(-105, 0, 70, 78, -48, 48), arc(105, 0, 70, 78, 132, 228)):
        d.line(WHITE, 4, lay_flat(seam))
