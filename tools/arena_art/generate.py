#!/usr/bin/env python3
"""Draws the scenery kit, the court and the hoops into assets/art/arenas/."""

import importlib
from pathlib import Path

from drawing import PICTURES, Drawing

TOPICS = ("sky", "land", "plants", "city", "landmarks", "props", "seasons", "halls", "court", "hoops")
OUTPUT = Path(__file__).resolve().parents[2] / "assets/art/arenas"


def main():
    for topic in TOPICS:
        importlib.import_module(topic)
    for name, (draw, decimals) in PICTURES.items():
        drawing = Drawing(name, decimals)
        draw(drawing)
        path = OUTPUT / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(drawing.svg())
    print(f"Drew {len(PICTURES)} pictures into {OUTPUT}")


if __name__ == "__main__":
    main()
