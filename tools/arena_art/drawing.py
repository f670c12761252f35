"""A small flat-vector drawing board that writes the SVG the arena composer reads.

Coordinates are hundredths of a world unit, y up, with the origin at the picture's pivot. Every shape is one
line of the file, and shapes of one ink are merged into one path, because the rasteriser pays by the path.
"""

import math
import random
from contextlib import contextmanager
from dataclasses import dataclass, replace

PICTURES = {}
SPAN = 1540  # Half the width of a strip that crosses the widest view.
SHADOW, HIGHLIGHT = "#1b1740", "#fffdf2"


def mix(a, b, share):
    pairs = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(p + (q - p) * share):02x}" for p, q in pairs)


@dataclass(frozen=True)
class Ink:
    """A colour and its role: "paint" is the skin's to choose, "window" lights up at night, "glow" ignores night."""
    color: str
    role: str = ""
    tone: float = 0
    alpha: float = 1

    def dark(self, amount=0.2):
        return replace(self, tone=self.tone - amount)

    def light(self, amount=0.25):
        return replace(self, tone=self.tone + amount)

    def faint(self, alpha):
        return replace(self, alpha=alpha)

    def attributes(self, stroke):
        color = mix(self.color, HIGHLIGHT if self.tone > 0 else SHADOW, min(abs(self.tone), 1))
        text = f'data-{self.role}="{self.tone:.2f}" ' if self.role else ""
        if stroke:
            text += f'fill="none" stroke="{color}" stroke-width="{stroke:.3g}"'
        else:
            text += f'fill="{color}"'
        return text + (f' opacity="{self.alpha:.2g}"' if self.alpha < 1 else "")


def paint(color):
    return Ink(color, "paint")


def glow(color, alpha=1):
    return Ink(color, "glow", alpha=alpha)


WHITE, SNOW, IRON, WOOD = Ink("#ffffff"), Ink("#f3f9ff"), Ink("#39425e"), Ink("#94613d")
RED, GOLD, TEAL, BLUE = Ink("#e2544a"), Ink("#ffc845"), Ink("#35b8ae"), Ink("#4383dd")
LEAF, STONE, CREAM, PINK = Ink("#4da858"), Ink("#a9a8b8"), Ink("#fbefd5"), Ink("#f283ae")
WINDOW, LAMP = Ink("#d5efff", "window"), glow("#ffe9a3")
FESTIVE = (RED, GOLD, TEAL, PINK, BLUE)


def arc(x, y, rx, ry, start=0, end=180, steps=16):
    """Points along an ellipse, between two angles in degrees."""
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(x + rx * math.cos(a), y + ry * math.sin(a)) for a in angles]


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def smooth(points, rounds=3):
    """Rounds the corners of an open line, keeping its ends."""
    for _ in range(rounds):
        cuts = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                for a, b in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = [points[0], *cuts[1:-1], points[-1]]
    return points


def mirrored(half, axis=0):
    """A whole outline from its right half."""
    return [(axis + x, y) for x, y in half] + [(axis - x, y) for x, y in reversed(half)]


def star(x, y, radius, tips=5, waist=0.45):
    return [polar(x, y, radius * (waist if i % 2 else 1), 90 + i * 180 / tips) for i in range(tips * 2)]


def across(step, start=-SPAN, end=SPAN):
    return range(start, end + 1, step)


class Drawing:
    def __init__(self, name, decimals=0):
        self.random = random.Random(name)
        self._decimals = decimals
        self._paths = []
        self._batch_start = None
        self._extent = []
        self._frame = None

    def between(self, low, high):
        return self.random.uniform(low, high)

    def pick(self, choices):
        return self.random.choice(choices)

    def chance(self, share):
        return self.random.random() < share

    @contextmanager
    def batch(self):
        """Inside, shapes are stacked by ink in the order the inks first appear."""
        self._batch_start = len(self._paths)
        yield
        self._batch_start = None

    def poly(self, ink, points):
        turn = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, [*points[1:], points[0]]))
        self._add(ink, 0, self._trace(points if turn > 0 else points[::-1]) + "Z", points)

    def line(self, ink, width, points):
        self._add(ink, width, self._trace(points), points)

    def rect(self, ink, x, y, width, height, radius=0):
        right, top = x + width, y + height
        if not radius:
            return self.poly(ink, [(x, y), (right, y), (right, top), (x, top)])
        centres = ((right - radius, top - radius), (x + radius, top - radius),
                   (x + radius, y + radius), (right - radius, y + radius))
        self.poly(ink, [point for i, centre in enumerate(centres)
                        for point in arc(*centre, radius, radius, i * 90, i * 90 + 90, 3 + radius // 12)])

    def box(self, ink, x, y, width, height, radius=0):
        """A rectangle standing on (x, y)."""
        self.rect(ink, x - width / 2, y, width, height, radius)

    def band(self, ink, y, height):
        self.rect(ink, -SPAN, y, 2 * SPAN, height)

    def oval(self, ink, x, y, rx, ry=None):
        ry = ry or rx
        turn = f"A{self._pair(rx, ry)} 0 0 1 "
        left, right = self._pair(x - rx, y), self._pair(x + rx, y)
        self._add(ink, 0, f"M{left}{turn}{right}{turn}{left}Z", [(x - rx, y - ry), (x + rx, y + ry)])

    def gable(self, ink, x, y, width, height):
        self.poly(ink, [(x - width / 2, y), (x + width / 2, y), (x, y + height)])

    def skyline(self, ink, points, base=0):
        """Fills everything between a line and the ground."""
        self.poly(ink, [(points[0][0], base), *points, (points[-1][0], base)])

    def block(self, ink, x, y, width, height):
        """A box lit from the left."""
        self.box(ink, x, y, width, height)
        self.rect(ink.dark(0.16), x + width * 0.26, y, width * 0.24, height)

    def panes(self, ink, x, y, columns, rows, size, step, share=1):
        for row in range(rows):
            for column in range(columns):
                if self.chance(share):
                    self.box(ink, x + (column - (columns - 1) / 2) * step[0], y + row * step[1], *size)

    def halo(self, color, x, y, radius):
        for scale in (1, 0.78, 0.58):
            self._paths.append([None, 0, ""])
            self.oval(glow(color, 0.1), x, y, radius * scale)

    def crop(self, left, bottom, right, top):
        """Keeps just this part, with no clear margin."""
        self._frame = (left, bottom, right, top)

    def svg(self):
        left, bottom, right, top = self._frame or (
            *(math.floor(min(p[i] for p in self._extent)) - 3 for i in (0, 1)),
            *(math.ceil(max(p[i] for p in self._extent)) + 3 for i in (0, 1)))
        width, height = right - left, top - bottom
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" data-pivot="{-left} {top}">',
            f'<g transform="matrix(1 0 0 -1 {-left} {top})" stroke-linecap="round" stroke-linejoin="round">',
            *(f'<path {ink.attributes(stroke)} d="{data}"/>' for ink, stroke, data in self._paths if ink),
            "</g>", "</svg>", ""])

    def _pair(self, x, y):
        return f"{round(x, self._decimals) + 0:g} {round(y, self._decimals) + 0:g}"

    def _trace(self, points):
        return "M" + " ".join(self._pair(x, y) for x, y in points)

    def _add(self, ink, stroke, data, points):
        self._extent += [(x + reach, y + reach) for x, y in points for reach in (-stroke / 2, stroke / 2)]
        start = -1 if self._batch_start is None else self._batch_start
        for path in self._paths[start:]:
            if path[:2] == [ink, stroke]:
                path[2] += data
                return
        self._paths.append([ink, stroke, data])


def picture(folder, decimals=0):
    """Makes a decorator that files a drawing function's picture under its own name."""
    def register(function):
        PICTURES[f"{folder}/{function.__name__}"] = (function, decimals)
        return function
    return register


scenery = picture("scenery")
