"""Draws the players, balls and item pictures, and writes their look tables and animation graph.

Run from anywhere: python3 -B tools/figure_art/generate.py (needs shapely).
"""

import json
import shutil
from pathlib import Path

import body
import graph
import kit
import looks

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def layout(value, indent=""):
    """JSON with one record, track or transition to a line."""
    inner = indent + "  "
    if isinstance(value, dict) and (not indent or any(_holds_records(item) for item in value.values())):
        lines = [f"{inner}{json.dumps(key)}: {layout(item, inner)}" for key, item in value.items()]
        return "{\n" + ",\n".join(lines) + f"\n{indent}}}"
    if _holds_records(value):
        return "[\n" + ",\n".join(inner + layout(item, inner) for item in value) + f"\n{indent}]"
    return json.dumps(value, separators=(",", ":"))


def _holds_records(value):
    if isinstance(value, dict):
        return any(_holds_records(item) for item in value.values())
    return isinstance(value, list) and any(isinstance(item, dict) for item in value)


def write(name, text):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main():
    look_tables, heads = looks.build()
    kit_tables, jerseys = kit.build()
    shutil.rmtree(ASSETS / "art/figure", ignore_errors=True)
    for name, picture in {**heads, **jerseys, **body.build()}.items():
        write(f"art/{name}.svg", picture.svg())
    write("data/looks.json", layout({**look_tables, **kit_tables}) + "\n")
    write("data/animation/figure.json", layout(graph.build()) + "\n")


if __name__ == "__main__":
    main()
