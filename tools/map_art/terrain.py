"""Paints the map: water, land and states as clippable shapes, and the scenery that stands on them."""

import random
from dataclasses import dataclass

from shapely.affinity import translate
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union
from shapely.prepared import prep

import geography as geo
import props
from geography import course
from pen import WHITE, flat, line, moved, number

SEA, LAKE, RIVER = "#2f9be0", "#4fb9f0", "#45aeea"
SHALLOWS = [(64, "#3aa8e8"), (34, "#4fbaf0"), (13, "#86d8f7")]
CANADA, MEXICO, SAND, CLIFF, SHORE = "#9dbf9a", "#d6c096", "#fbe9ad", "#b98a52", "#2a6a8a"
CLIFF_HEIGHT = 8

# What is placed by hand: the drawing, its size, and where.
SIGHTS = [
    (props.sailboat, 1.2, "36,125 44,127 27,91.5 38.3,72.3 30.5,78.3 26,85.5 30.5,118.6"),
    (props.sailboat, 0.7, "47.5,87 44.4,82.3"),
    (props.whale, 1.4, "40.5,127.3 40.3,67.5 25.5,94.5"),
    (props.sunken_temple, 1.3, "29.8,72.2"),
    (props.compass, 2, "26.6,70.8"),
    (props.lighthouse, 1, "44.2,68.6 42.9,124.3 47,88.3"),
    (props.rocket, 1, "27.4,80.3"),
    (props.city, 1, "41.6,74.3 41.3,88.9 42.6,83.5 44.7,93.4 34.7,117 33.1,85.3 30.5,96.6 44,79.9 45.8,74 49.9,97.5"),
    (props.barn, 1, "43,91.9 40.6,91.9 45.3,98.3 40.3,83.2 36.4,95.6 44.4,95.3"),
]


@dataclass
class Paint:
    """An area to fill or, with a width, a line to stroke."""
    shape: object
    colour: str
    width: float = 0
    opacity: float = 1

    def within(self, window):
        parts = _parts(self.shape.intersection(window))
        if self.width:
            path = "".join(_path(part.coords) for part in parts if part.geom_type == "LineString")
            return line(path, self.colour, self.width, self.opacity) if path else ""
        rings = [ring for part in parts if part.geom_type == "Polygon" for ring in [part.exterior, *part.interiors]]
        path = "".join(_path(ring.coords[:-1]) + "Z" for ring in rings)
        return flat(path, self.colour, self.opacity) if path else ""


@dataclass
class Prop:
    x: float
    y: float
    art: str
    size: float

    def within(self, window):
        reach = 56 * self.size
        left, top, right, bottom = window.bounds
        if not (left - reach < self.x < right + reach and top - reach < self.y < bottom + reach):
            return ""
        return moved(f"translate({round(self.x)} {round(self.y)}) scale({number(self.size)})", self.art)


def _parts(shape):
    return [part for part in getattr(shape, "geoms", [shape]) if not part.is_empty]


def _path(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def _rounded(points, closed, share=0.22):
    """Cuts every corner twice over, by that share of its two legs."""
    for _ in range(2):
        legs = zip(points, points[1:] + points[:1] if closed else points[1:])
        cut = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t) for (x0, y0), (x1, y1) in legs for t in (share, 1 - share)]
        points = cut if closed else [points[0], *cut, points[-1]]
    return points


def _blob(text):
    return Polygon(_rounded(course(text), True)).buffer(0)


def _lowered(shape):
    return translate(shape, 0, CLIFF_HEIGHT)


def _ground_colour(place, lightness):
    weights = {colour: 1 / (Point(course(at)[0]).distance(place) + 20) ** 4 for at, colour in geo.CLIMATES.items()}
    channels = [sum(int(colour[i:i + 2], 16) * weight for colour, weight in weights.items()) / sum(weights.values())
                for i in (1, 3, 5)]
    return "#" + "".join(f"{min(255, round(channel * lightness)):02x}" for channel in channels)


class Terrain:
    def __init__(self, kept_clear):
        """`kept_clear` is where pins and names stand, and no scenery may."""
        self.random = random.Random(7)
        self.coast = unary_union([_blob(geo.MAINLAND), *map(_blob, geo.ISLANDS)])
        self.lakes = unary_union([_blob(lake).buffer(3) for lake in geo.LAKES])
        self.land = self.coast.difference(self.lakes)
        self.country = self.land.intersection(Polygon(course(geo.COUNTRY, 1)).buffer(0))
        self.rivers = unary_union([LineString(_rounded(course(river), False, 0.1)) for river in geo.RIVERS])
        self.dry = prep(self.land.buffer(-16).difference(self.rivers.buffer(15)))
        self.kept_clear = prep(kept_clear)
        self.props = []
        self._place_scenery()
        self.layers = [*self._water(), *self._ground(), *sorted(self.props, key=lambda prop: prop.y)]

    def within(self, window):
        return [layer.within(window) for layer in self.layers]

    def _water(self):
        for reach, colour in SHALLOWS:
            yield Paint(_lowered(self.coast).buffer(reach).simplify(0.4).difference(self.coast), colour)
        yield Paint(self.lakes.buffer(2), LAKE)

    def _ground(self):
        cliffs = _lowered(self.land).union(self.land)
        yield Paint(cliffs.boundary, SHORE, 5)
        yield Paint(cliffs.difference(self.land.buffer(-2)), CLIFF)
        abroad = self.land.difference(self.country.buffer(-2))
        south = box(-500, geo.project(35, 96)[1] - 200, geo.WIDTH + 500, geo.HEIGHT + 900)
        yield Paint(abroad.difference(south), CANADA)
        yield Paint(abroad.intersection(south), MEXICO)

        borders = unary_union([LineString(course(border, 1)) for border in geo.STATE_LINES])
        for i, state in enumerate(sorted(_parts(self.country.difference(borders.buffer(1.2))), key=lambda s: s.bounds)):
            yield Paint(state.buffer(2, 2).simplify(0.3), _ground_colour(state.centroid, (1, 0.94, 1.05, 0.97)[i % 4]))
        yield Paint(borders.intersection(self.country), WHITE, 2.6, 0.55)
        yield Paint(self.coast.buffer(-2).boundary, SAND, 6)
        for border in (geo.NORTHERN_BORDER, geo.SOUTHERN_BORDER):
            yield Paint(LineString(course(border, 1)).intersection(self.land), WHITE, 5)
        yield Paint(self.lakes.boundary, SAND, 3.5)
        yield Paint(self.rivers.intersection(self.land), RIVER, 5.5)

    def _stand(self, x, y, art, size, room):
        """Places a prop unless it would crowd a pin or another prop."""
        if self.kept_clear.intersects(box(x - room, y - 1.5 * room, x + room, y)):
            return
        if all(abs(x - other.x) > room * 1.2 or abs(y - other.y) > room * 0.9 for other in self.props):
            self.props.append(Prop(x, y, art, size))

    def _place_scenery(self):
        for draw, size, places in SIGHTS:
            self.props += [Prop(x, y, draw(), size) for x, y in course(places)]
        sights = unary_union([Point(prop.x, prop.y - 10).buffer(30 * prop.size) for prop in self.props])
        self.kept_clear = prep(self.kept_clear.context.union(sights))
        self._raise_mountains()
        self._grow_plants()
        self._stir_the_sea()

    def _raise_mountains(self):
        for text, stray, size, snowy in geo.RANGES:
            ridge = LineString(course(text))
            for _ in range(int(ridge.length * stray / 330)):
                spot = ridge.interpolate(self.random.random(), normalized=True)
                x, y = (value + self.random.uniform(-stray, stray) for value in (spot.x, spot.y))
                if self.dry.contains(Point(x, y)):
                    self._stand(x, y, props.peak(snowy), size * self.random.uniform(0.8, 1.2), 24 * size)

    def _grow_plants(self):
        for _ in range(1900):
            latitude, west = self.random.uniform(22, 56), self.random.uniform(60, 130)
            draw, clump = self._plant_at(latitude, west)
            x0, y0 = geo.project(latitude, west)
            for _ in range(self.random.randint(1, clump)):
                x, y = x0 + self.random.uniform(-30, 30), y0 + self.random.uniform(-20, 20)
                if self.dry.contains(Point(x, y)):
                    self._stand(x, y, draw(), self.random.uniform(0.85, 1.15), 26 if draw is props.mesa else 13)

    def _plant_at(self, latitude, west):
        """What grows there, and the most that grow together."""
        choose = self.random.choice
        if 96 < west < 110 and 35 < latitude < 50:
            return choose([(props.wheat, 3), (props.tuft, 2)])
        if 99 < west < 120 and latitude < 42:
            return choose([(props.cactus, 2), (props.cactus, 1), (props.mesa, 1), (props.tuft, 2)])
        if latitude < 31:
            return props.palm, 3
        if latitude > 45 or west > 110:
            return choose([(props.pine, 7), (props.pine, 4), (props.tuft, 2)])
        if west < 80 and latitude > 40:
            return choose([(props.maple, 5), (props.tree, 4)])
        return choose([(props.tree, 6), (props.tree, 3), (props.tuft, 2)])

    def _stir_the_sea(self):
        shore = prep(self.coast.buffer(80))
        for _ in range(900):
            x, y = self.random.uniform(0, geo.WIDTH), self.random.uniform(0, geo.HEIGHT)
            if not shore.contains(Point(x, y)):
                self._stand(x, y, props.wave(), 1, 62)
