"""Where the pins stand, and what they look like."""

from geography import course
from glyphs import GLYPHS
from pen import (BLUE, BLUE_DARK, GOLD, GREEN, GREEN_DARK, INK, ORANGE, PURPLE, PURPLE_DARK, RED, RED_DARK,
                 WHITE, document, flat, line, moved, oval, shape, shine)
from pictures import PICTURES

# By tournament number, ten to a row; the last is the live event.
PLACES = """
46.2,94.3 44.6,89.8 43.9,84.8 39.9,89.3 35.2,80.8 40,86.3 42.4,71.2 39.1,84.4 40.4,80 40.8,74
38.7,80.7 40,75.3 39.2,76.8 37.4,85.3 37.4,78.6 36.2,75.9 35.8,86.6 35.4,78.2 33.7,84.4 32.8,80.1
30.3,81.8 30,90.1 25.8,80.4 33,86.8 32.9,89.7 30.5,84.3 35,92.6 39.1,94.6 29.8,95.4 32.8,96.8
29.4,98.5 35.5,97.5 37.7,92.6 41.5,99.6 42.1,93.5 34.1,118.2 33.6,101.9 41.8,87.8 46.8,100.3 41.4,81.7
37.8,122.2 40.7,122.9 45.5,122.7 43.6,116.2 46.8,110 40.7,111.9 38.8,98.6 33.4,112.1 39.7,105 36.2,115.1
47.6,122.2 43.7,121.5 39.6,119.8 38.6,116.9 38.7,121.4 36.4,117 32.7,117 33.9,120.1 33.1,118.6 32.4,120.4
32.2,110.9 35.1,106.6 34.8,110.6 33.9,105.2 36.2,112.3 38.5,111.7 40.7,116.9 33.4,115.6 31.8,106.3 32.8,108.3
31.2,103.6 42.3,85.2 44.8,85.6 42.8,78.7 43,76.1 45.3,69.2 44.1,72.7 32.55,67.4 28.4,81.4 29.2,81
27.9,82.4 26.65,78.5 26,77.2 31.1,86.7 31.1,89.1 44.5,110.5 48.6,113.8 38.7,109.6 27.5,97.9 27.6,99.5
30.2,93.2 32.5,93.7 34.1,92 48.1,98.9 47.8,102.3 48,106.4 46.4,105.8 43.6,105.1 44.1,103.1 44.7,107.6
47.9,97 40.8,96.7 42.9,100.6 42.1,102.9 40.2,100.6 33.9,98.5 40.6,106.3 30,73.5 29.1,83 29.4,100.9
46.1,118.3 40.7,114.1 37.6,97.3 38,100.9 36.5,101.8 33.5,82 38.6,90.3 37.3,107.9 32.2,101.5 39.2,114.9
44.8,117.8 42.4,119.7 42.8,112.9 41.6,109.2 36.4,104.6 43.6,96.9
"""
PRACTICE = "47.9,91.9"

PIN_WIDTH, PIN_HEIGHT = 60, 76
LABEL_HEIGHT = 22
LETTER_WIDTH = 11.2
CLEARANCE = 5
# A selected pin grows about its foot by this much (TournamentPin::kSelectedScale), and must hide no other name.
SELECTED = 1.25


def half_width(name):
    return max(PIN_WIDTH, len(name) * LETTER_WIDTH) / 2


def boxes(point, name, scale=1):
    """The pin and the name under it, each as its middle and half its size."""
    x, y = point
    return [(x, y - scale * PIN_HEIGHT / 2, scale * PIN_WIDTH / 2, scale * PIN_HEIGHT / 2),
            (x, y + scale * LABEL_HEIGHT / 2, scale * half_width(name), scale * LABEL_HEIGHT / 2)]


def pairs(here, name, there, other):
    """The boxes that must not touch: every part of two pins at rest, and either pin, selected, with the other's name."""
    resting = [(a, b) for a in boxes(here, name) for b in boxes(there, other)]
    return (resting + [(a, boxes(there, other)[1]) for a in boxes(here, name, SELECTED)]
            + [(boxes(here, name)[1], b) for b in boxes(there, other, SELECTED)])


def _shove(first, second):
    """The shortest move that takes the first box clear of the second."""
    dx, dy = first[0] - second[0], first[1] - second[1]
    across = first[2] + second[2] + CLEARANCE - abs(dx)
    down = first[3] + second[3] + CLEARANCE - abs(dy)
    if across <= 0 or down <= 0:
        return 0, 0
    return (across if dx > 0 else -across, 0) if across < down else (0, down if dy > 0 else -down)


def spread(names):
    """The pins' points, nudged from their true places until no pin or name touches another. Practice comes last."""
    points = [list(point) for point in course(PLACES + PRACTICE)]
    for _ in range(500):
        crowded = False
        for i, here in enumerate(points):
            for j, there in enumerate(points[:i]):
                if abs(here[0] - there[0]) > 400 or abs(here[1] - there[1]) > 160:
                    continue
                moves = [_shove(a, b) for a, b in pairs(here, names[i], there, names[j])]
                move = max(moves, key=lambda m: abs(m[0]) + abs(m[1]))
                crowded |= abs(move[0]) + abs(move[1]) > 1
                for axis in (0, 1):
                    here[axis] += move[axis] * 0.3
                    there[axis] -= move[axis] * 0.3
        if not crowded:
            return [[round(x), round(y)] for x, y in points]
    raise RuntimeError("the pins do not fit on the map")


DROP = "M60 144C46 122 9 100 9 58a51 51 0 1 1 102 0c0 42-37 64-51 86Z"
GEM = "M60 144L11 74Q5 64 8 54L20 19Q24 8 36 8H84Q96 8 100 19L112 54Q115 64 109 74Z"
ICONS = GLYPHS | PICTURES


def _icon(name, x, y, size):
    return moved(f"translate({x - size / 2} {y - size / 2}) scale({size / 128})", ICONS[name])


def _pin(outline, colour, inset, icon, size=70):
    return document(120, 152, [
        flat(oval(60, 141, 28, 8), INK, 0.35),
        shape(outline, colour, flat(oval(60, 57, 39), inset), shine("M21 44Q25 27 40 19", 5, 0.6), outline=6),
        _icon(icon, 60, 57, size)])


def _mark(colour, icon, size):
    return document(64, 64, [shape(oval(32, 32, 27), colour), _icon(icon, 32, 32, size)])


def _locked():
    return document(68, 68, [
        flat(oval(34, 36, 29), INK, 0.3), line(oval(34, 36, 29), WHITE, 3, 0.5),
        line("M26 33v-5a8 8 0 0 1 16 0v5", WHITE, 4.5, 0.85), flat("M21 33h26v18h-26Z", WHITE, 0.85)])


def pin_art():
    art = {
        "practice": _pin(DROP, GREEN, GREEN_DARK, "cone"),
        "live": _pin(DROP, RED, RED_DARK, "flame"),
        "mark_continue": _mark(ORANGE, "play", 36),
        "mark_upgrade": _mark(WHITE, "upgrade", 44),
        "locked": _locked(),
    }
    for kind, outline, colour, dark, sign in [("men", DROP, BLUE, BLUE_DARK, "male"),
                                              ("women", GEM, PURPLE, PURPLE_DARK, "female")]:
        art[kind] = _pin(outline, colour, dark, sign, 64)
        art[f"{kind}_1"] = _pin(outline, colour, WHITE, "trophy_bronze")
        art[f"{kind}_2"] = _pin(outline, colour, dark, "trophy_silver")
        art[f"{kind}_3"] = _pin(outline, GOLD, dark, "trophy")
    return art
