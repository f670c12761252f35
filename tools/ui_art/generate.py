#!/usr/bin/env python3
"""Writes the interface art into assets/art/ui, the zindle cabinet into assets/art/zindle, and the programs' icons into
assets/art/app."""

from pathlib import Path

from app_icons import APP_ICONS
from cabinet import CABINET
from glyphs import GLYPHS
from pen import document
from pictures import PICTURES
from scenery import SCENERY

ICON_SIZE = 128
OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "art" / "ui"


def main():
    (OUTPUT / "icons").mkdir(parents=True, exist_ok=True)
    for name, art in (GLYPHS | PICTURES).items():
        (OUTPUT / "icons" / f"{name}.svg").write_text(document(ICON_SIZE, ICON_SIZE, [art]))
    for name, draw in SCENERY.items():
        (OUTPUT / f"{name}.svg").write_text(draw())
    (OUTPUT.parent / "zindle").mkdir(exist_ok=True)
    for name, draw in CABINET.items():
        (OUTPUT.parent / "zindle" / f"{name}.svg").write_text(draw())
    (OUTPUT.parent / "app").mkdir(exist_ok=True)
    for name, draw in APP_ICONS.items():
        (OUTPUT.parent / "app" / f"{name}.svg").write_text(draw())


if __name__ == "__main__":
    main()
