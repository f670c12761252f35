"""The large pictures: logo, coach, light effects and the two menu backgrounds."""

import random

from pen import (BLUE, BLUE_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, INK, ORANGE, ORANGE_DARK, RED, SNOW, STEEL, WHITE, box,
                 document, flat, line, moved, oval, polar, polygon, radial_gradient, shape, shine, star, twinkle,
                 vertical_gradient)
from pictures import ball, placed

BACKDROP_WIDTH, BACKDROP_HEIGHT = 1680, 960
BACKDROP = polygon([(0, 0), (BACKDROP_WIDTH, 0), (BACKDROP_WIDTH, BACKDROP_HEIGHT), (0, BACKDROP_HEIGHT)])


def rays(x, y, length, count):
    step = 360 / count
    return "".join(polygon([(x, y), polar(x, y, length, i * step), polar(x, y, length, (i + 0.5) * step)])
                   for i in range(count))


def ball_in_net():
    """The logo's O, and the app's icon: a ball dropping into a net, 200 wide from (588, 1) to (788, 353)."""
    net = ("M622 250Q646 290 646 338M754 250Q730 290 730 338"
           "M622 250L702 338L734 300L688 250L642 300L674 338L754 250M646 338L660 322M730 338L716 322")
    return [
        line("M640 58L630 30M688 48V14M736 58L746 30", INK, 26), line("M640 58L630 30M688 48V14M736 58L746 30", GOLD, 11),
        line(net, INK, 30), placed(688, 166, 1.62, flat(oval(64, 64, 62), INK), ball()), line(net, WHITE, 7),
        line("M612 246H764", INK, 42), line("M612 246H764", RED, 20), shine("M618 242H690", 5, 0.5),
    ]


def logo():
    """The name in fat strokes; its O is a ball dropping into a net."""
    letters = ("M70 130V270H92C176 270 176 130 92 130Z"
               "M212 130V226C212 286 292 286 292 226V130"
               "M352 270V130L432 270V130"
               "M492 130V270M566 130L500 204M522 184L570 270"
               "M806 270V130H836C898 130 898 208 836 208H806M842 208L882 270"
               "M936 270L976 130H998L1038 270M950 244H1024")
    word = [
        moved("translate(0 18)", line(letters, INK, 78)), line(letters, INK, 78),
        moved("translate(0 15)", line(letters, ORANGE_DARK, 46)), line(letters, "url(#face)", 46), *ball_in_net(),
    ]
    face = vertical_gradient("face", 110, 290, (0, WHITE, 1), (35, GOLD_LIGHT, 1), (100, "#ffb21e", 1))
    return document(1130, 400, [face, moved("translate(40 26) skewX(-7) rotate(-3 560 200)", *word)])


def coach():
    skin, skin_dark, grey = "#c9875a", "#a8683f", "#e8edf7"
    head = "M102 130C102 60 258 60 258 130V204C258 262 224 286 180 286C136 286 102 262 102 204Z"
    jacket = "M20 414C22 330 64 300 132 284H228C296 300 338 330 340 414Z"
    moustache = "M180 208C160 196 128 206 122 234C146 240 168 234 180 224C192 234 214 240 238 234C232 206 200 196 180 208Z"
    return document(360, 420, [
        shape(jacket, BLUE_DARK, flat("M276 302C318 322 338 354 340 414H290Z", "#155bb0"),
              line("M112 298C66 316 44 346 40 408M248 298C294 316 316 346 320 408", WHITE, 9),
              line("M78 366V412M282 366V412M180 340V412", INK, 5), outline=6),
        shape("M138 250H222V300L180 342L138 300Z", skin_dark, outline=6),
        shape("M134 270L180 340L140 338L110 292ZM226 270L180 340L220 338L250 292Z", BLUE, outline=6),
        line("M146 336L178 374L214 336", GOLD, 6),
        shape("M176 368H222V382L196 388A20 20 0 1 1 176 368Z", SNOW, flat(oval(175, 388, 7), STEEL)),
        shape(oval(98, 178, 19, 25) + oval(262, 178, 19, 25), skin, line("M92 170Q100 178 96 188M268 170Q260 178 264 188", skin_dark), outline=6),
        shape(head, skin, flat("M238 120H258V204C258 262 224 286 180 286C222 270 240 240 238 120Z", skin_dark),
              flat("M102 120H258V148Q180 128 102 148Z", skin_dark),
              flat("M102 124H120L116 176H102ZM258 124H240L244 176H258Z", grey), outline=6),
        shape(oval(149, 174, 16, 15) + oval(211, 174, 16, 15), WHITE, outline=4),
        flat(oval(153, 175, 8.5, 10) + oval(215, 175, 8.5, 10), INK), flat(oval(156, 171, 3) + oval(218, 171, 3), WHITE),
        shape("M126 158Q144 140 170 150L168 160Q148 154 128 166ZM234 154Q216 136 190 148L192 158Q212 150 232 162Z", grey, outline=4),
        shape("M146 228H214C210 272 150 272 146 228Z", "#7a2030", flat("M148 228H212L208 245H152Z", WHITE), flat(oval(180, 256, 14, 5), "#f0707a")),
        shape(moustache, grey),
        shape("M168 186C154 212 170 214 180 214C190 214 206 212 192 186", skin),
        shape(oval(180, 24, 12, 8), ORANGE_DARK),
        shape("M96 126C90 52 130 24 180 24C230 24 270 52 264 126Z", ORANGE,
              flat("M214 28C252 42 268 74 264 126H238C242 80 234 50 214 28Z", ORANGE_DARK), shine("M114 80Q120 54 144 43", 7, 0.5),
              shape(star(180, 68, 25, 12), WHITE, outline=4), outline=6),
        shape("M80 136C100 88 260 88 280 136C284 148 270 148 258 142C214 124 146 124 102 142C90 148 76 148 80 136Z", ORANGE_DARK, outline=6),
    ])


def pompom():
    strands = "".join(line(polygon([polar(44, 44, 12, a), polar(44, 44, 30, a + 8)]), GOLD_DARK, 2.5)
                      for a in range(0, 360, 36))
    return document(88, 88, [shape(star(44, 44, 40, 31, 15), GOLD, strands, flat(star(40, 40, 20, 12, 9), GOLD_LIGHT),
                                   outline=3)])


def skirt():
    return document(100, 64, [
        shape("M26 4H74L96 48Q50 72 4 48Z", ORANGE, flat("M40 4L28 57L40 59L46 4ZM58 4L62 59L75 57L64 4Z", ORANGE_DARK),
              line("M10 42Q50 63 90 42", WHITE, 5), outline=3)])


def glow():
    fade = radial_gradient("fade", 128, 128, 126, (0, WHITE, 1), (30, WHITE, 0.62), (65, WHITE, 0.17), (100, WHITE, 0))
    return document(256, 256, [fade, flat(oval(128, 128, 126), "url(#fade)")])


def crowd(chance):
    """Rows of dim spectators, smaller towards the back."""
    rows = []
    for y, size, colour in ((470, 11, "#20499a"), (512, 13, "#1c418d"), (560, 15, "#18387e"), (614, 18, "#142f6d")):
        people = ""
        for seat in range(BACKDROP_WIDTH // (size * 3) + 1):
            x, top = seat * size * 3 + chance.randint(-2, 2), y + chance.randint(-6, 6)
            people += oval(x, top, size * 0.8) + box(x - size * 1.3, top + size * 0.9, size * 2.6, 80, size)
        rows.append(flat(people, colour))
    return "".join(rows)


def hall_backdrop():
    """A blue hall under floodlights."""
    lamps = (170, 500, 840, 1180, 1510)
    beams = [flat(polygon([(x - 34, 0), (x + 34, 0), (x + (840 - x) * 0.3 + 190, 720), (x + (840 - x) * 0.3 - 190, 720)]), "url(#beam)")
             for x in lamps]
    court = "M840 690V960M-40 900L250 716H1430L1720 900" + oval(840, 820, 250, 62) + "M170 766C470 760 440 900 -40 930M1510 766C1210 760 1240 900 1720 930"
    return document(BACKDROP_WIDTH, BACKDROP_HEIGHT, [
        vertical_gradient("wall", 0, 690, (0, "#16307a", 1), (65, "#2658b8", 1), (100, "#1d4496", 1)),
        vertical_gradient("beam", 0, 720, (0, "#9fd8ff", 0.2), (100, "#9fd8ff", 0)),
        vertical_gradient("floor", 690, 960, (0, "#2c66c9", 1), (100, "#173a8a", 1)),
        radial_gradient("corners", 840, 480, 1000, (45, "#080e30", 0), (100, "#080e30", 0.6)),
        flat(BACKDROP, "url(#wall)"), crowd(random.Random(7)),
        flat("M0 650H1680V692H0Z", "#10265c"), line("M0 650H1680", BLUE, 3, 0.35),
        flat("M0 690H1680V960H0Z", "url(#floor)"), line(court, "#9fd8ff", 5, 0.22), *beams, flat(BACKDROP, "url(#corners)"),
    ])


def showcase_backdrop():
    """Violet rays and sparkles, for prizes and duels."""
    chance = random.Random(3)
    sparkles = [flat(twinkle(chance.randint(30, 1650), chance.randint(30, 930), chance.randint(6, 18)), WHITE, chance.uniform(0.1, 0.35))
                for _ in range(46)]
    return document(BACKDROP_WIDTH, BACKDROP_HEIGHT, [
        radial_gradient("wall", 840, 480, 980, (0, "#7a45d6", 1), (50, "#46289c", 1), (100, "#1c1450", 1)),
        radial_gradient("rays", 840, 480, 980, (0, WHITE, 0.14), (100, WHITE, 0.01)),
        flat(BACKDROP, "url(#wall)"), flat(rays(840, 480, 1100, 18), "url(#rays)"), *sparkles,
    ])


SCENERY = {
    "logo": logo,
    "coach": coach,
    "pompom": pompom,
    "skirt": skirt,
    "glow": glow,
    "sparkle": lambda: document(64, 64, [flat(twinkle(32, 32, 29), WHITE)]),
    "bubble_tail": lambda: document(48, 48, [flat("M46 4V42Q22 46 2 36Q28 28 34 4Z", WHITE)]),
    "background_hall": hall_backdrop,
    "background_showcase": showcase_backdrop,
}
