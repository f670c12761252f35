"""Shapes and SVG output shared by the figure art. Coordinates are SVG pixels, y down.

Shapes are shapely geometries, so shading and clipping are worked out here and the files hold only plain paths.
"""

import math
from dataclasses import dataclass

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

INK = "#2a1c22"
OUTLINE = 3.0
NOTHING = Polygon()


@dataclass(frozen=True)
class Tones:
    """The greys of a tinted material; the game multiplies them by the wearer's colour."""

    base: str
    shade: str
    light: str
    line: str


SKIN = Tones("#f6f6f6", "#dcc8c4", "#ffffff", "#4e3434")
HAIR = Tones("#e8e6e6", "#b8aeb0", "#ffffff", "#463c44")
CLOTH = Tones("#f4f4f4", "#c4c4d2", "#ffffff", "#3a3846")


def _parse(text):
    """'x,y x,y! ...' to points; '!' marks a sharp corner."""
    return [(complex(*map(float, word.rstrip("!").split(","))), word.endswith("!")) for word in text.split()]


def _spline(text, closed, steps=10):
    knots = _parse(text)
    count = len(knots)

    def knot(i):
        return knots[i % count if closed else min(max(i, 0), count - 1)]

    def handle(i, chord):
        point, sharp = knot(i)
        across = knot(i + 1)[0] - knot(i - 1)[0]
        return 0 if sharp or not across else across / abs(across) * chord * 0.36

    points = []
    for i in range(count if closed else count - 1):
        a, d = knot(i)[0], knot(i + 1)[0]
        b, c = a + handle(i, abs(d - a)), d - handle(i + 1, abs(d - a))
        for t in (step / steps for step in range(steps)):
            points.append((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t**3 * d)
    if not closed:
        points.append(knots[-1][0])
    return [(p.real, p.imag) for p in points]


def blob(text):
    """A smooth closed shape through the points."""
    return Polygon(_spline(text, closed=True)).buffer(0)


def polygon(text):
    return Polygon([(p.real, p.imag) for p, _ in _parse(text)]).buffer(0)


def curve(text):
    """A smooth open line through the points."""
    return LineString(_spline(text, closed=False))


def stroke(text, width):
    return curve(text).buffer(width / 2)


def taper(text, *widths):
    """A stroke whose width passes evenly through `widths`."""
    line, steps = curve(text), 24
    discs = []
    for step in range(steps + 1):
        at = step / steps * (len(widths) - 1)
        i = min(int(at), len(widths) - 2)
        blend = (1 - math.cos((at - i) * math.pi)) / 4 + (at - i) / 2
        width = widths[i] + (widths[i + 1] - widths[i]) * blend
        discs.append(line.interpolate(step / steps, normalized=True).buffer(max(width, 0.3) / 2))
    return union(*(a.union(b).convex_hull for a, b in zip(discs, discs[1:])))


def circle(x, y, radius):
    return Point(x, y).buffer(radius, 20)


def ellipse(x, y, rx, ry, degrees=0):
    return turn(affinity.scale(circle(x, y, 1), rx, ry), degrees, (x, y))


def rect(x0, y0, x1, y1, radius=0):
    return soften(box(x0, y0, x1, y1), radius) if radius else box(x0, y0, x1, y1)


def star(x, y, outer, inner, points=5):
    corners = [(i * math.pi / points, inner if i % 2 else outer) for i in range(points * 2)]
    return Polygon([(x + math.sin(angle) * r, y - math.cos(angle) * r) for angle, r in corners])


def union(*shapes):
    return unary_union(shapes)


def move(shape, dx, dy):
    return affinity.translate(shape, dx, dy)


def turn(shape, degrees, origin=(0, 0)):
    return affinity.rotate(shape, degrees, origin)


def resize(shape, fx, fy=None, origin=(0, 0)):
    return affinity.scale(shape, fx, fx if fy is None else fy, origin=origin)


def mirrored(shape):
    """The shape together with its reflection in x = 0."""
    return union(shape, resize(shape, -1, 1))


def soften(shape, radius):
    """Rounds the outer corners."""
    return shape.buffer(-radius).buffer(radius)


def along(line, spacing):
    """Evenly spaced (x, y) on a line, both ends included."""
    count = max(1, round(line.length / spacing))
    return [line.interpolate(i / count, normalized=True).coords[0] for i in range(count + 1)]


def rim(shape, dx, dy):
    """The crescent of a shape that a copy moved by (dx, dy) leaves bare."""
    return soften(shape - move(shape, dx, dy), 0.3)


def _path(shape):
    if hasattr(shape, "geoms"):
        return "".join(_path(part) for part in shape.geoms)
    if shape.is_empty or shape.geom_type == "Point":
        return ""
    shape = shape.simplify(0.06)

    def run(line):
        return "M" + " ".join(f"{round(x, 1):g},{round(y, 1):g}" for x, y in line.coords)

    if shape.geom_type == "Polygon":
        return "".join(run(ring) + "Z" for ring in [shape.exterior, *shape.interiors])
    return run(shape)


class Picture:
    """One sprite, pivoted at the drawing's origin and cropped to what is drawn unless a frame is given."""

    def __init__(self, scale=1.0, frame=None, pivot=(0, 0)):
        self.scale, self.frame, self.pivot = scale, frame, pivot
        self.paths, self.covered = [], []

    def _add(self, shape, margin, attributes):
        if data := _path(shape):
            self.paths.append(f'<path {attributes} d="{data}"/>')
            self.covered.append(shape.envelope.buffer(margin + 0.01))
        return self

    def fill(self, shape, colour, opacity=1):
        fade = f' fill-opacity="{opacity:g}"' if opacity < 1 else ""
        return self._add(shape.buffer(0), 0, f'fill="{colour}"{fade}')

    def line(self, shape, colour, width=OUTLINE, opacity=1):
        fade = f' stroke-opacity="{opacity:g}"' if opacity < 1 else ""
        return self._add(shape, width / 2, f'fill="none" stroke="{colour}" stroke-width="{width:g}"{fade}')

    def inked(self, shape, colour, width=OUTLINE):
        return self.fill(shape, colour).line(shape, INK, width)

    def solid(self, shape, tones, shade=(5, -4), width=OUTLINE):
        """The house style: a flat fill, one crescent of shade, an even outline."""
        return self.fill(shape, tones.base).fill(rim(shape, *shade), tones.shade).line(shape, tones.line, width)

    def svg(self):
        margin = 2 / self.scale
        drawn = union(*self.covered).envelope.buffer(margin).bounds
        left, top, right, bottom = self.frame or drawn
        if drawn[0] < left or drawn[1] < top or drawn[2] > right or drawn[3] > bottom:
            raise ValueError(f"drawing {drawn} leaves its frame {self.frame}")
        x, y = math.ceil(-left * self.scale), math.ceil(-top * self.scale)
        width, height = x + math.ceil(right * self.scale), y + math.ceil(bottom * self.scale)
        pivot = f"{x + self.pivot[0] * self.scale:g} {y + self.pivot[1] * self.scale:g}"
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" data-pivot="{pivot}">',
            f'<g transform="translate({x} {y}) scale({self.scale:g})" fill-rule="evenodd" '
            'stroke-linecap="round" stroke-linejoin="round">',
            *self.paths,
            "</g>\n</svg>\n",
        ])
