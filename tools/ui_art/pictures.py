"""The coloured icons, 128 pixels square: currencies, tabs, stats, supplies and prizes."""

from pen import (BLUE, BLUE_DARK, BLUE_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, GREEN_DARK, GREEN_LIGHT, INK,
                 ORANGE, ORANGE_DARK, ORANGE_LIGHT, PURPLE, PURPLE_DARK, PURPLE_LIGHT, RED, RED_DARK, RED_LIGHT,
                 SKIN, SKIN_DARK, SLATE, SNOW, STEEL, WHITE, box, flat, line, moved, oval, polar, polygon, shape,
                 shine, star, tube, twinkle)

CRESCENT = "M106 32A53 53 0 0 1 32 106A60 60 0 0 0 106 32Z"
BOLT = "M76 8L24 72H56L48 120L104 50H70Z"
DROP = "M64 10C78 34 102 56 102 80A38 38 0 0 1 26 80C26 56 50 34 64 10Z"


def placed(x, y, scale, *art):
    """A whole icon, scaled and centred on (x, y)."""
    return moved(f"translate({x} {y}) scale({scale}) translate(-64 -64)", *art)


def tilted(degrees, *art):
    return moved(f"rotate({degrees} 64 64)", *art)


def ball(outline=5):
    seams = "M64 11V117M11 64H117M27 26C52 46 52 82 27 102M101 26C76 46 76 82 101 102"
    return shape(oval(64, 64, 53), ORANGE, flat(CRESCENT, ORANGE_DARK),
                 line("M22 52A44 44 0 0 1 52 22", ORANGE_LIGHT, 7), tilted(20, line(seams, INK, outline - 1)),
                 outline=outline)


def cash():
    note = box(12, 36, 104, 56, 7)
    dollar = "M71 56C66 51 56 53 57 59C58 65 71 62 71 69C71 76 60 77 56 71M64 49V79"
    front = shape(note, GREEN, line(box(21, 45, 86, 38, 4), GREEN_DARK, 3), flat(oval(64, 64, 21), GREEN_LIGHT),
                  line(dollar, GREEN_DARK, 5), flat(oval(32, 64, 4) + oval(96, 64, 4), GREEN_LIGHT))
    return moved("translate(0 12)", tilted(-4, shape(note, GREEN_DARK))) + moved("translate(0 -6)", tilted(-14, front))


def gold():
    return shape(oval(64, 64, 53), GOLD, flat(CRESCENT, GOLD_DARK), flat(oval(64, 64, 38), GOLD_DARK),
                 flat(oval(65, 66, 35), "#ffb81f"), flat(star(64, 69, 28, 14), GOLD_DARK),
                 flat(star(64, 65, 28, 14), GOLD_LIGHT), shine("M20 54A45 45 0 0 1 50 21"))


def zindle():
    letter = "M46 44H82L46 84H82"
    return shape(oval(64, 64, 53), PURPLE, flat(CRESCENT, PURPLE_DARK), line("M21 54A44 44 0 0 1 50 22", PURPLE_LIGHT, 7),
                 tilted(-8, tube(letter, WHITE, 12))) + flat(twinkle(108, 20, 16), GOLD_LIGHT)


def faceted_star(colour, dark, light, waist=31):
    facets = "".join(polygon([(64, 68), polar(64, 68, 58, a), polar(64, 68, waist, a + 36)]) for a in range(0, 360, 72))
    return shape(star(64, 68, 58, waist), colour, flat(facets, dark, 0.6), line(f"M{83 - waist} 45L61 27", light, 4))


def trophy(colour=GOLD, dark=GOLD_DARK, light=GOLD_LIGHT):
    return (tube("M34 26H16C14 50 24 60 42 62M94 26H112C114 50 104 60 86 62", dark, 6)
            + shape("M56 74H72C72 88 76 94 84 100H44C52 94 56 88 56 74Z", dark)
            + shape("M30 12H98V38C98 66 82 80 64 80C46 80 30 66 30 38Z", colour,
                    flat("M84 12H98V38C98 66 82 80 64 80C78 70 84 56 84 38Z", dark), shine("M40 22V42"),
                    flat(star(63, 44, 17, 8), light))
            + shape(box(34, 98, 60, 21, 5), "#8a4b2a", flat(box(50, 104, 28, 9, 2), light)))


def lock():
    return (tube("M42 58V40A22 22 0 0 1 86 40V58", SNOW, 10)
            + shape(box(22, 54, 84, 63, 12), GOLD, flat("M22 100H106V105Q106 117 94 117H34Q22 117 22 105Z", GOLD_DARK),
                    shine("M32 66V80"), flat(oval(64, 78, 10), INK), line("M64 82V98", INK, 9)))


def home():
    return (shape(box(84, 20, 16, 30, 2), RED_DARK)
            + shape("M24 60L64 24L104 60V114H24Z", "#fff1d6", flat("M24 60L64 24L104 60V74L64 40L24 74Z", "#e5c79c"))
            + tube("M15 63L64 19L113 63", RED, 12) + shape("M50 114V88A14 14 0 0 1 78 88V114Z", BLUE))


def jersey(colour=BLUE, dark=BLUE_DARK):
    cloth = "M36 12H50C52 32 76 32 78 12H92C92 36 96 46 104 52V116H24V52C32 46 36 36 36 12Z"
    return shape(cloth, colour, flat("M92 40Q96 48 104 52V116H24V106H92Z", dark),
                 line("M46 15C50 38 78 38 82 15", WHITE, 5), line("M49 58H77L59 92", WHITE, 10))


def figure(colour, skin, hair):
    return (shape("M22 118C22 88 40 78 64 78C88 78 106 88 106 118Z", colour, line("M47 82Q64 106 81 82", WHITE, 6))
            + shape(oval(64, 48, 31, 34), skin, flat("M33 42C32 6 96 4 95 42Q64 30 33 42Z", hair),
                    line("M35 40Q64 29 93 40", WHITE, 8), flat(oval(53, 54, 4, 5) + oval(75, 54, 4, 5), INK),
                    line("M55 67Q64 74 73 67", INK, 4)))


def gamepad():
    body = ("M38 32H90C108 32 114 56 118 84C120 104 102 108 92 94L84 84H44L36 94C26 108 8 104 10 84"
            "C14 56 20 32 38 32Z")
    return shape(body, SNOW, shine("M26 46Q30 40 40 40H88", 5, 1), line("M38 50V72M27 61H49", SLATE, 9),
                 shape(oval(97, 56, 7), RED, outline=3), shape(oval(82, 67, 7), BLUE, outline=3))


def tour():
    return (shape("M10 56L44 46L84 56L118 46V108L84 118L44 108L10 118Z", GREEN,
                  flat("M44 46L84 56V118L44 108Z", GREEN_LIGHT), line("M22 102Q40 80 62 92T106 80", WHITE, 4))
            + shape("M64 92C52 72 36 58 36 37A28 28 0 0 1 92 37C92 58 76 72 64 92Z", RED,
                    flat("M64 92C74 66 88 46 78 13C104 30 92 58 64 92Z", RED_DARK))
            + shape(oval(64, 37, 11), WHITE, outline=4))


def duffel(colour, dark, trim, emblem):
    body = "M32 42H96C112 42 119 58 119 78C119 98 114 110 98 110H30C14 110 9 98 9 78C9 58 16 42 32 42Z"
    return (tube("M40 46C40 8 88 8 88 46", trim, 6)
            + shape(body, colour, flat("M10 92Q64 100 118 92Q114 110 98 110H30Q14 110 10 92Z", dark),
                    shine("M18 66Q20 55 27 52", 4), line("M46 53H82", dark, 4),
                    shape("M33 42H44Q38 76 42 110H31Q27 76 33 42ZM95 42H84Q90 76 86 110H97Q101 76 95 42Z", trim,
                          outline=3), emblem))


def shoe():
    return (shape("M16 92C12 66 18 50 18 32Q34 42 50 26C58 48 74 60 98 66C114 70 118 80 118 92Z", RED,
                  flat("M16 92C13 74 15 60 17 50Q36 64 34 92Z", RED_DARK),
                  flat("M92 92Q90 74 100 67Q118 72 118 92Z", WHITE), line("M56 46L47 54M67 56L59 65M80 63L73 72", WHITE, 5))
            + shape(box(11, 88, 110, 17, 8), WHITE, line("M20 100H112", SNOW, 5)))


def target():
    return (shape(oval(60, 68, 50), RED) + flat(oval(60, 68, 36), WHITE) + flat(oval(60, 68, 24), RED)
            + flat(oval(60, 68, 11), WHITE) + shape("M88 40L88 22L103 8L105 23L120 25L106 40Z", BLUE)
            + line("M60 68L100 28", INK, 7))


def shield():
    return (shape("M64 9Q84 22 110 22C112 70 100 102 64 119C28 102 16 70 18 22Q44 22 64 9Z", SNOW)
            + flat("M64 22Q46 32 29 33C29 68 38 92 64 106Z", BLUE)
            + flat("M64 22Q82 32 99 33C99 68 90 92 64 106Z", BLUE_DARK) + flat(star(64, 62, 20, 9), WHITE))


def oxygen():
    return (shape(box(54, 18, 20, 20, 2), STEEL) + shape(box(42, 8, 44, 12, 6), RED)
            + shape("M34 60C34 24 94 24 94 60V110Q94 120 84 120H44Q34 120 34 110Z", GREEN,
                    flat("M78 36Q94 42 94 60V110Q94 120 84 120H80Z", GREEN_DARK), flat("M34 64H94V102H34Z", WHITE),
                    shine("M44 54Q46 45 53 43"), line(oval(56, 82, 9, 11), GREEN_DARK, 6),
                    line("M73 86C73 79 84 80 82 87L74 96H84", GREEN_DARK, 4)))


def grip():
    return (shape(box(42, 12, 20, 20, 4), WHITE) + shape("M28 46C28 22 76 22 76 46Z", SNOW)
            + shape(box(24, 44, 56, 75, 7), RED, flat("M67 44H80V116H67Z", RED_DARK), flat("M24 62H80V102H24Z", GOLD),
                    line("M39 71L50 82L39 93M55 71L66 82L55 93", INK, 6))
            + line("M74 18L110 10M76 23L114 28M88 36L108 46", BLUE_LIGHT, 6))


def chalk():
    puff = "M32 56C14 44 28 24 42 30C44 8 76 6 82 26C100 18 114 44 96 56Z"
    return (shape(puff, WHITE, line("M56 38Q66 30 74 40", SNOW, 4))
            + shape("M32 60H96C114 90 110 118 86 118H42C18 118 14 90 32 60Z", PURPLE,
                    flat("M84 60H96C114 90 110 118 86 118H66C96 112 96 86 84 60Z", PURPLE_DARK),
                    line(oval(61, 93, 13), WHITE, 5), flat(oval(61, 93, 5), WHITE))
            + shape(box(24, 52, 80, 17, 8), PURPLE_LIGHT) + flat(oval(16, 22, 5) + oval(110, 16, 6), WHITE))


def protein():
    wrapper = "M52 40H112L118 48L112 56L118 64L112 72L118 80L112 88H52Z"
    return tilted(38, shape(box(8, 44, 56, 40, 7), "#8a4b2a", line("M25 46V82M10 64H46", "#5c2d18", 4)),
                  shape(wrapper, ORANGE, flat("M52 78H116L112 88H52Z", ORANGE_DARK), placed(84, 64, 0.34, flat(BOLT, WHITE))),
                  shape("M42 36L58 40V88L42 92L47 78L40 64L47 50Z", SNOW))


def drink():
    bottle = "M50 32H78C80 42 92 44 92 58V110Q92 120 82 120H46Q36 120 36 110V58C36 44 48 42 50 32Z"
    return (shape(box(57, 7, 14, 16, 4), WHITE)
            + shape(bottle, BLUE, flat("M78 40Q92 46 92 58V110Q92 120 82 120H78Z", BLUE_DARK),
                    flat("M36 64H92V104H36Z", WHITE), placed(64, 84, 0.32, flat(BOLT, ORANGE)), shine("M44 56Q45 49 52 46"))
            + shape(box(46, 19, 36, 15, 4), ORANGE))


def stopwatch():
    return (tube("M64 26V14M53 13H75M96 36L103 29", RED, 6)
            + shape(oval(64, 73, 46), BLUE, flat(oval(64, 73, 35), WHITE), flat("M64 73V38A35 35 0 0 1 95 90Z", BLUE_LIGHT))
            + line("M64 48V73L81 83", INK, 7))


def video():
    stripes = "".join(f"M{x} 22h13l-9 20h-13Z" for x in (32, 60, 88))
    return (shape(box(14, 48, 100, 64, 8), PURPLE, shape("M52 62L84 80L52 98Z", WHITE, outline=3))
            + moved("rotate(-8 14 46)", shape(box(13, 24, 100, 20, 4), SLATE, moved("translate(0 2)", flat(stripes, WHITE)))))


def crown():
    return (shape("M22 98L12 42L42 62L64 24L86 62L116 42L106 98Z", GOLD, flat("M64 24L86 62L116 42L106 98H64Z", GOLD_DARK, 0.5))
            + shape(box(20, 92, 88, 18, 6), GOLD_DARK) + shape(oval(14, 40, 7) + oval(64, 22, 8) + oval(114, 40, 7), GOLD_LIGHT)
            + shape("M64 60L74 73L64 86L54 73Z", RED, outline=4))


def medal(colour, dark, light):
    return (shape("M74 8H104L76 60H48Z", BLUE_DARK) + shape("M24 8H54L80 60H52Z", BLUE)
            + shape(oval(64, 82, 37), colour, flat(oval(64, 82, 27), dark), flat(star(64, 83, 22, 11), light)))


def hoop():
    net = "M38 72L50 116M90 72L78 116M55 72L82 100L64 116L46 100L73 72M42 84L55 72M86 84L73 72"
    return (shape(box(10, 12, 108, 70, 9), WHITE, line(box(42, 36, 44, 34, 2), RED, 6))
            + line(net, INK, 10) + line(net, SNOW, 4) + tube("M34 70H94", ORANGE, 7))


def whistle():
    return (line(oval(20, 46, 11), STEEL, 6)
            + shape("M52 38H118V60L86 68A35 35 0 1 1 52 38Z", SNOW, flat("M86 68A35 35 0 0 1 22 92C52 104 78 84 76 58L118 52V60Z", STEEL),
                    flat("M68 38H84V50H68Z", INK), shape(oval(50, 72, 12), STEEL, outline=4))
            + line("M76 24V12M92 26L100 16M60 26L53 16", GOLD, 6))


def hand():
    palm = ("M42 70V20A10 10 0 0 1 62 20V52C66 44 79 46 79 56C84 49 95 52 95 62C101 56 110 60 110 70V84"
            "C110 102 100 106 98 118H50C44 104 28 92 18 76C12 64 28 58 42 78Z")
    return shape(palm, WHITE, flat("M110 80C110 102 100 106 98 118H50L46 110C76 112 102 106 110 80Z", SNOW),
                 line("M62 52V68M79 56V70M95 62V73", INK, 4))


def up_arrow(colour, dark):
    return shape("M64 10L114 64H86V116H42V64H14Z", colour, flat("M64 10L114 64H86V116H70V56H88Z", dark, 0.7), shine("M36 54L58 30"))


SILVER = ("#d9e3f5", "#9aa9c9", WHITE)
BRONZE = ("#e69553", "#b5622c", "#ffd0a1")
STANDARD_BAG = duffel(BLUE, BLUE_DARK, WHITE, placed(64, 79, 0.31, ball(9)))

PICTURES = {
    "cash": cash(),
    "gold": gold(),
    "zindle": zindle(),
    "xp": faceted_star(BLUE, BLUE_DARK, BLUE_LIGHT, waist=39),
    "star": faceted_star(GOLD, GOLD_DARK, GOLD_LIGHT),
    "star_empty": faceted_star(SLATE, "#36436e", STEEL),
    "trophy": trophy(),
    "trophy_silver": trophy(*SILVER),
    "trophy_bronze": trophy(*BRONZE),
    "medal": medal(GOLD, GOLD_DARK, GOLD_LIGHT),
    "medal_silver": medal(*SILVER),
    "medal_bronze": medal(*BRONZE),
    "crown": crown(),
    "lock": lock(),
    "ball": ball(),
    "hoop": hoop(),
    "whistle": whistle(),
    "clock": stopwatch(),
    "video": video(),
    "hand": hand(),
    "tab_home": home(),
    "tab_players": placed(86, 56, 0.72, figure(BLUE, SKIN, "#7a4422")) + placed(48, 70, 0.9, figure(ORANGE, "#b9774a", INK)),
    "tab_supplies": placed(86, 66, 0.8, tilted(14, oxygen())) + placed(46, 64, 0.96, tilted(-10, drink())),
    "tab_deals": duffel(RED, RED_DARK, WHITE, shape(star(64, 80, 18, 9), GOLD, outline=3)),
    "tab_two_player": placed(76, 44, 0.8, tilted(14, gamepad().replace(SNOW, ORANGE_LIGHT))) + placed(55, 82, 0.86, tilted(-8, gamepad())),
    "tab_tour": tour(),
    "player": figure(BLUE, SKIN_DARK, INK),
    "size": shape(box(18, 10, 38, 108, 6), GOLD, line("M20 28H40M20 46H33M20 64H40M20 82H33M20 100H40", INK, 4))
            + shape("M92 10L116 40H101V88H116L92 118L68 88H83V40H68Z", BLUE),
    "speed": line("M8 44H30M6 62H22M8 80H18", BLUE_LIGHT, 7) + placed(72, 64, 0.88, tilted(14, shoe())),
    "jump": tube("M42 74L86 84L42 94L86 104L42 114H86", SNOW, 5)
            + shape("M64 8L108 52H82V72H46V52H20Z", GREEN, flat("M64 8L108 52H82V72H70V45H86Z", GREEN_DARK), shine("M40 43L58 25")),
    "shooting": target(),
    "defense": shield(),
    "oxygen": oxygen(),
    "grip": grip(),
    "chalk": chalk(),
    "protein": protein(),
    "drink": drink(),
    "energy": shape(BOLT, GOLD, flat("M70 50H104L48 120L78 62H66Z", GOLD_DARK)),
    "water": shape(DROP, BLUE, flat("M90 50C112 84 100 118 64 118Q46 118 36 106C76 116 98 88 90 50Z", BLUE_DARK), shine("M38 80Q38 68 46 56", 6)),
    "bag_standard": STANDARD_BAG,
    "bag_premium": duffel(PURPLE, PURPLE_DARK, GOLD, placed(64, 78, 0.34, crown())) + flat(twinkle(110, 24, 14) + twinkle(18, 26, 9), GOLD_LIGHT),
    "bag_daily": duffel(GREEN, GREEN_DARK, WHITE, shape(star(64, 80, 18, 9), GOLD, outline=3)),
    "gift": shape(box(20, 58, 88, 58, 6), RED, flat("M20 58H108V76H20Z", RED_DARK))
            + shape("M64 42C20 50 24 -6 64 42C104 -6 108 50 64 42Z", GOLD) + shape(box(13, 42, 102, 24, 6), RED, line("M22 50H44", RED_LIGHT, 4))
            + shape("M54 42H74V116H54Z", GOLD),
    "jersey": jersey(),
    "pants": shape("M28 22H100L114 102L74 110L64 66L54 110L14 102Z", BLUE, flat("M90 22H100L114 102L74 110L72 100L100 94Z", BLUE_DARK),
                   line("M35 36L24 100M93 36L104 100", WHITE, 5)) + shape(box(26, 18, 76, 16, 4), WHITE),
    "shoes": shoe(),
    "armband": tilted(-18, shape("M22 42V88C22 110 106 110 106 88V42Z", GREEN, flat("M22 60C22 82 106 82 106 60V74C106 96 22 96 22 74Z", WHITE)),
                      shape(oval(64, 42, 42, 17), GREEN_LIGHT), flat(oval(64, 43, 30, 9), GREEN_DARK)),
    "upgrade": up_arrow(GREEN, GREEN_DARK),
    "hint_arrow": tilted(180, up_arrow(GOLD, GOLD_DARK)),
    "stats": shape(box(14, 70, 28, 46, 5), BLUE) + shape(box(50, 44, 28, 72, 5), GREEN) + shape(box(86, 14, 28, 102, 5), ORANGE)
             + shine("M23 79V92M59 53V72M95 23V48", 4),
    "leaderboard": shape(box(9, 76, 38, 40, 4), SNOW) + shape(box(81, 88, 38, 28, 4), BRONZE[0])
                   + shape(box(44, 58, 40, 58, 4), GOLD, line("M58 78L66 72V102", INK, 6)) + shape(star(64, 31, 23, 12), GOLD),
    "cone": shape("M56 12H72L98 104H30Z", ORANGE, flat("M48 40H80L85 57H43ZM39 72H89L93 88H35Z", WHITE)) + shape(box(14, 102, 100, 15, 6), ORANGE_DARK),
    "live": tube("M38 42Q22 64 38 86M90 42Q106 64 90 86M22 26Q-2 64 22 102M106 26Q130 64 106 102", RED_LIGHT, 5)
            + shape(oval(64, 64, 20), RED, shine("M53 60Q55 54 61 53", 4)),
    "flame": shape("M62 8C70 34 104 46 104 82C104 130 24 130 24 82C24 66 32 56 38 44Q42 56 48 58C56 44 52 24 62 8Z", ORANGE,
                   flat("M66 60C72 76 86 82 84 98C80 120 46 120 44 98C44 84 60 78 66 60Z", GOLD)),
    "palette": shape("M64 14C128 14 132 86 96 84C72 82 90 114 60 114C-6 110 -4 14 64 14Z", "#f3cf9c")
               + "".join(shape(oval(x, y, 10), colour, outline=3) for x, y, colour in ((36, 78, RED), (36, 48, GOLD), (63, 35, GREEN), (92, 49, BLUE))),
    "dice": tilted(12, shape(box(20, 20, 88, 88, 18), WHITE, line("M32 101H92Q101 101 101 92V32", SNOW, 8),
                             flat("".join(oval(x, y, 8) for x, y in ((43, 43), (85, 43), (64, 64), (43, 85), (85, 85))), INK))),
    "heart": shape("M64 112C-24 56 30 -10 64 38C98 -10 152 56 64 112Z", RED, shine("M28 52Q28 36 40 34", 6)),
}
