#!/usr/bin/env python3
"""Writes the tour's map: its tiles and pins into assets/art/map, and its layout into assets/data/map.json.

Needs Shapely (python3-shapely).
"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "tools" / "ui_art"))

from shapely.geometry import box
from shapely.ops import unary_union

import pins
from geography import COLUMNS, REGIONS, ROWS, TILE, course
from pen import document, flat, moved
from terrain import SEA, Terrain

ART = ROOT / "assets" / "art" / "map"
DATA = ROOT / "assets" / "data"
# Shapes are cut this far outside their tile, so that no cut edge shows.
BLEED = 8


def write_tiles(terrain):
    for row in range(ROWS):
        for column in range(COLUMNS):
            x, y = column * TILE, row * TILE
            window = box(x - BLEED, y - BLEED, x + TILE + BLEED, y + TILE + BLEED)
            ground = flat(f"M-2-2H{TILE + 2}V{TILE + 2}H-2Z", SEA)
            picture = moved(f"translate({-x} {-y})", *terrain.within(window))
            (ART / "tiles" / f"{row}_{column}.svg").write_text(document(TILE, TILE, [ground, picture]))


def write_layout(points, regions):
    layout = {"tileSize": TILE, "tiles": [COLUMNS, ROWS], "regions": regions, "practice": points[-1], "pins": points[:-1]}
    members = ",\n".join(f'  "{key}": {json.dumps(value)}' for key, value in layout.items())
    (DATA / "map.json").write_text(f"{{\n{members}\n}}\n")


def main():
    for folder in ("tiles", "pins"):
        (ART / folder).mkdir(parents=True, exist_ok=True)
    for name, art in pins.pin_art().items():
        (ART / "pins" / f"{name}.svg").write_text(art)

    tournaments = json.loads((DATA / "tournaments.json").read_text())
    names = [row["name"] for row in tournaments[:125]] + ["LIVE EVENT!", "PRACTICE"]
    points = pins.spread(names)
    regions = {term: [round(value) for value in course(place)[0]] for term, place in REGIONS.items()}
    write_layout(points, regions)

    sites = [box(x - 22, y - 30, x + 22, y + 18) for x, y in points]
    titles = [box(x - 15 * len(term), y - 24, x + 15 * len(term), y + 24) for term, (x, y) in regions.items()]
    write_tiles(Terrain(unary_union(sites + titles)))


if __name__ == "__main__":
    main()
