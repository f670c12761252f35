"""White, outlined symbols for buttons. They are 128 pixels square and can be tinted."""

from pen import INK, OUTLINE, WHITE, box, flat, line, moved, oval, polar, polygon


def glyph(solid="", strokes="", width=16, marks=""):
    """Solid shapes and thick strokes merged under one outline, with dark `marks` on top."""
    rounding = 6
    parts = []
    for colour, grow in ((INK, 2 * OUTLINE), (WHITE, 0)):
        if solid:
            parts += [flat(solid, colour), line(solid, colour, rounding + grow)]
        if strokes:
            parts.append(line(strokes, colour, width + grow))
    return "".join(parts) + marks


def turned(degrees, art):
    return moved(f"rotate({degrees} 64 64)", art)


def gear():
    tooth = ((38, -17), (51, -10), (51, 10), (38, 17))
    rim = polygon(polar(64, 64, radius, i * 45 + angle) for i in range(8) for radius, angle in tooth)
    return glyph(rim + oval(64, 64, 20))


def struck_out(art):
    return art + line("M22 106L106 22", INK, 20) + line("M22 106L106 22", "#f4484e", 10)


CHEVRON = glyph(strokes="M48 24L88 64L48 104", width=20)
ARROW = glyph("M18 52H62V24L110 64L62 104V76H18Z")
SOUND = glyph("M16 50H36L62 26V102L36 78H16Z", "M82 48Q94 64 82 80M97 32Q122 64 97 96", 9)
MUSIC = glyph(oval(35, 94, 16, 13) + oval(87, 84, 16, 13) + "M49 30L101 18V36L49 48Z", "M49 92V32M101 82V20", 9)
VOICE = glyph(box(49, 14, 30, 56, 15), "M30 58C30 100 98 100 98 58M64 92V110M46 111H82", 8,
              line("M50 36H62M50 48H62", INK, 4))
VIBRATE = glyph(box(43, 20, 42, 88, 7), "M24 40L15 52L24 64L15 76L24 88M104 40L113 52L104 64L113 76L104 88", 6,
                flat(box(49, 30, 30, 60, 3) + oval(64, 100, 4), INK))

GLYPHS = {
    "settings": gear(),
    "back": turned(180, ARROW),
    "arrow_left": turned(180, CHEVRON),
    "arrow_right": CHEVRON,
    "arrow_up": turned(-90, CHEVRON),
    "arrow_down": turned(90, CHEVRON),
    "close": glyph(strokes="M30 30L98 98M98 30L30 98", width=22),
    "plus": glyph(strokes="M64 24V104M24 64H104", width=24),
    "minus": glyph(strokes="M24 64H104", width=24),
    "check": glyph(strokes="M22 68L50 96L106 34", width=22),
    "play": glyph("M36 20L108 64L36 108Z"),
    "pause": glyph(box(30, 22, 22, 84, 3) + box(76, 22, 22, 84, 3)),
    "restart": glyph("M108 22L108 58L72 56Z", "M92 42A38 38 0 1 0 97 84", 15),
    "swap": glyph("M84 18L112 40L84 62ZM44 66L16 88L44 110Z", "M26 40H86M102 88H42", 14),
    "exit": glyph("M88 42L114 64L88 86Z", "M66 30V20H20V108H66V98M52 64H90", 11),
    "share": glyph(oval(30, 64, 14) + oval(94, 28, 14) + oval(94, 100, 14), "M94 28L30 64L94 100", 9),
    "save": glyph("M38 54H90L64 82Z", "M64 20V56M20 86V108H108V86", 13),
    "pencil": glyph("M18 110L24 82L88 18L110 40L46 104Z", marks=line("M74 30L98 54M24 80L48 104", INK, 4)),
    "mail": glyph(box(16, 30, 96, 68, 6), marks=line("M18 34L64 70L110 34", INK, 6)),
    "help": glyph(oval(63, 105, 7), "M40 42C40 12 88 12 88 40C88 60 63 56 63 76", 17),
    "info": glyph(oval(64, 24, 9), "M52 56H65V104M48 105H82", 17),
    "alert": glyph("M53 16H75L71 74H57Z" + oval(64, 103, 9)),
    "male": glyph(strokes=oval(52, 76, 29) + "M74 54L106 22M78 21H107V50", width=13),
    "female": glyph(strokes=oval(64, 46, 28) + "M64 76V112M44 96H84", width=13),
    "sound_on": SOUND,
    "sound_off": struck_out(SOUND),
    "music_on": MUSIC,
    "music_off": struck_out(MUSIC),
    "commentator_on": VOICE,
    "commentator_off": struck_out(VOICE),
    "vibrate_on": VIBRATE,
    "vibrate_off": struck_out(VIBRATE),
}
