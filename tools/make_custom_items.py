#!/usr/bin/env python3
"""Writes assets/data/custom_items.json, the catalogue of balls, jerseys, armbands, pants and shoes.

A row is [rarity, colour, overlay picture, overlay colour]. Colours index the clothing palette, which holds 34
families of five shades. Saved games refer to items by position, so rows must never move once they have shipped.
"""

import itertools
import json
import pathlib

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "data" / "custom_items.json"

SHADES = 5
FREE, COMMON, RARE, EPIC = 0, 5, 10, 15
ROWS_PER_LINE = 6

ARM_BANDS = {
    0: 0, 12: 0, 18: 5, 4: 10, 7: 5, 5: 10, 10: 10, 22: 5, 25: 5, 26: 5, 28: 5, 32: 5, 33: 5, 36: 15, 37: 15, 46: 5,
    60: 5, 63: 10, 77: 10, 50: 15, 51: 15, 80: 5, 81: 5, 86: 5, 90: 5, 101: 5, 106: 5, 112: 5, 120: 5, 126: 15,
    130: 5, 131: 5, 151: 10, 158: 10, 167: 10, 148: 5, 152: 10, 169: 5,
}
PANTS = {
    1: 0, 4: 0, 0: 15, 12: 15, 18: 5, 7: 5, 5: 10, 10: 10, 22: 5, 25: 5, 26: 5, 28: 5, 32: 10, 33: 5, 36: 10, 37: 5,
    46: 5, 50: 10, 51: 15, 60: 5, 63: 10, 73: 5, 77: 5, 78: 5, 80: 5, 81: 5, 86: 5, 90: 5, 101: 5, 106: 5, 112: 5,
    120: 5, 126: 15, 130: 5, 131: 5, 151: 10, 158: 15, 167: 5, 148: 5, 152: 5, 169: 5,
}


def spread(items, count):
    """Picks `count` of the items at even distances."""
    return [items[(2 * i + 1) * len(items) // (2 * count)] for i in range(count)]


def promote(rows, count, rarity):
    for row in spread(rows, count):
        row[0] = rarity


def plain(rarity_by_colour):
    return [[rarity, colour, 0, 0] for colour, rarity in rarity_by_colour.items()]


def balls():
    rows = [[FREE, 13, 0, 13], [FREE, 16, 0, 15], [FREE, 13, 0, 14]]
    rows += [[RARE, colour, 0, fill] for colour, fill in ((22, 22), (24, 21), (25, 27), (12, 36), (0, 51))]
    for step in range(60):
        colour = 28 + round(step * (169 - 28) / 59)
        shade = colour % SHADES
        rows.append([RARE, colour, 0, colour - shade + (shade + 2) % SHADES])
    for num in (3, 11, 13, 16, 19, 27, 31, 42, 43, 53):
        rows[num] = [COMMON, rows[num][1], 0, rows[num][1]]
    promote([row for row in rows if row[0] == RARE], 17, EPIC)
    specials = ((35, 51), (35, 18), (18, 51), (0, 12), (11, 13), (10, 13), (35, 13), (9, 13), (4, 13))
    return rows + [[RARE, colour, 0, fill] for colour, fill in specials]


def jersey_graphics():
    """Eighteen laps through the 24 graphics. Each lap drops one and doubles one or two, so the laps drift apart."""
    graphics = []
    for lap in range(18):
        for graphic in range(2 if lap == 0 else 0, 24):
            dropped = graphic == 4 + lap
            doubled = graphic == 4 + (lap + 6) % 18 or (lap < 7 and graphic == 4 + (lap + 12) % 18)
            graphics += [graphic] * (0 if dropped else 2 if doubled else 1)
    return graphics


def family_colourways(family):
    """Body and graphic colours of one family's jerseys. The graphic takes the shades that stand out most."""
    if family % 10 == 9:
        runs = [(0, 3), (2, 3), (4, 3), (0, 2), (2, 2), (4, 2)]
    else:
        runs = [(0, 3), (1, 3), (2, 3 if family % 2 else 2), (3, 3), (4, 3)]
    for body, length in runs:
        by_contrast = sorted(range(SHADES), key=lambda shade: -abs(shade - body))
        for shade in sorted(by_contrast[:length]):
            yield family * SHADES + body, family * SHADES + shade


def jerseys():
    rows = [[FREE, 0, 0, 11], [FREE, 12, 0, 11], [FREE, 18, 0, 16]]
    rows += [[COMMON, 20, 0, 22], [COMMON, 20, 1, 4], [COMMON, 126, 0, 1], [COMMON, 5, 0, 4]]
    first = len(rows)
    colourways = list(itertools.chain.from_iterable(family_colourways(family) for family in range(4, 34)))
    colourways.insert(91 - first, (36, 12))
    colourways.insert(246 - first, (51, 0))
    for (body, trim), graphic in zip(colourways, jersey_graphics(), strict=True):
        rows.append([COMMON if graphic < 3 else RARE, body, graphic, trim])
    walk = rows[first:]
    promote([row for row in walk if row[0] == RARE], 54, EPIC)
    promote([row for row in walk if row[2] == 2], 2, RARE)
    for row in spread([row for row in walk if row[2] == 1], 13):
        row[3] = 4
    rows[-1][3] = 0
    return rows


def shoes(jersey_rows):
    """Shoes come in the jerseys' colourways, so that most jerseys have a matching pair."""
    rows = [[FREE, 16, 0, 4], [FREE, 25, 0, 26], [COMMON, 4, 0, 1], [EPIC, 0, 0, 12], [RARE, 4, 0, 0], [COMMON, 18, 0, 4]]
    first = len(rows)
    families = [family for family in range(5, 34) if family not in (15, 16)]
    for index, family in enumerate(families):
        pairs = sorted({(row[1], row[3]) for row in jersey_rows if row[1] // SHADES == row[3] // SHADES == family})
        count = 10 if index < 17 else 9
        rows += [[COMMON, fill, 0, colour] for fill, colour in spread(pairs, min(count, len(pairs)))]
    rows.insert(62, [COMMON, 12, 0, 36])
    promote(rows[first:], 17, EPIC)
    promote([row for row in rows[first:] if row[0] == COMMON], 49, RARE)
    return rows


def format_rows(rows):
    lines = [", ".join(map(json.dumps, rows[i : i + ROWS_PER_LINE])) for i in range(0, len(rows), ROWS_PER_LINE)]
    return ",\n".join("    " + line for line in lines)


def main():
    jersey_rows = jerseys()
    catalogue = {
        "balls": balls(),
        "jerseys": jersey_rows,
        "armBands": plain(ARM_BANDS),
        "pants": plain(PANTS),
        "shoes": shoes(jersey_rows),
    }
    sections = [f'  "{kind}": [\n{format_rows(rows)}\n  ]' for kind, rows in catalogue.items()]
    OUTPUT.write_text("{\n" + ",\n".join(sections) + "\n}\n")


if __name__ == "__main__":
    main()
