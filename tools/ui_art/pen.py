"""The palette and the drawing strokes shared by all interface art."""

import math

INK = "#141c3f"
WHITE, SNOW, STEEL, SLATE = "#ffffff", "#d5e0f5", "#8fa0c6", "#4a5a8a"
ORANGE, ORANGE_DARK, ORANGE_LIGHT = "#ff7a22", "#d9500e", "#ffb066"
GOLD, GOLD_DARK, GOLD_LIGHT = "#ffc929", "#eb9412", "#ffec94"
GREEN, GREEN_DARK, GREEN_LIGHT = "#52d060", "#239a48", "#b4f5a4"
BLUE, BLUE_DARK, BLUE_LIGHT = "#3bb0f7", "#1c76d2", "#ace4ff"
RED, RED_DARK, RED_LIGHT = "#f4484e", "#bd2740", "#ff9c94"
PURPLE, PURPLE_DARK, PURPLE_LIGHT = "#a65cf5", "#7232c8", "#dab6ff"
SKIN, SKIN_DARK = "#f6bd8c", "#dd9562"

OUTLINE = 5


def number(value):
    return f"{round(value, 2):g}"


def polygon(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def polar(x, y, radius, degrees):
    """The point `radius` from (x, y), `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def oval(x, y, rx, ry=None):
    arc = f"a{number(rx)} {number(ry or rx)} 0 1 0"
    return f"M{number(x - rx)} {number(y)}{arc} {number(2 * rx)} 0{arc} {number(-2 * rx)} 0Z"


def box(x, y, width, height, r):
    w, h, arc = number(width - 2 * r), number(height - 2 * r), f"a{r} {r} 0 0 1"
    return (f"M{number(x + r)} {number(y)}h{w}{arc} {r} {r}v{h}{arc} -{r} {r}"
            f"h-{w}{arc} -{r} -{r}v-{h}{arc} {r} -{r}Z")


def star(x, y, outer, inner, points=5):
    return polygon(polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(points * 2))


def twinkle(x, y, r):
    return f"M{x} {y - r}q0 {r} {r} {r}q-{r} 0 -{r} {r}q0 -{r} -{r} -{r}q{r} 0 {r} -{r}Z"


def flat(path, colour, opacity=1):
    alpha = f' fill-opacity="{number(opacity)}"' if opacity < 1 else ""
    return f'<path d="{path}" fill="{colour}"{alpha}/>\n'


def line(path, colour=INK, width=OUTLINE, opacity=1):
    alpha = f' stroke-opacity="{number(opacity)}"' if opacity < 1 else ""
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{number(width)}"{alpha}/>\n'


def shape(path, colour, *shading, outline=OUTLINE):
    """An outlined shape; `shading` lies between its fill and its outline."""
    if shading:
        return flat(path, colour) + "".join(shading) + line(path, INK, outline)
    return f'<path d="{path}" fill="{colour}" stroke="{INK}" stroke-width="{outline}"/>\n'


def tube(path, colour, width):
    """A thick line with an outline."""
    return line(path, INK, width + 2 * OUTLINE) + line(path, colour, width)


def shine(path, width=5, opacity=0.7):
    return line(path, WHITE, width, opacity)


def moved(transform, *parts):
    return f'<g transform="{transform}">\n{"".join(parts)}</g>\n'


def _stops(stops):
    return "".join(f'<stop offset="{at}%" stop-color="{colour}" stop-opacity="{alpha}"/>'
                   for at, colour, alpha in stops)


def vertical_gradient(name, top, bottom, *stops):
    return (f'<defs><linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" '
            f'y2="{bottom}">{_stops(stops)}</linearGradient></defs>\n')


def radial_gradient(name, x, y, radius, *stops):
    return (f'<defs><radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" fx="{x}" '
            f'fy="{y}" r="{radius}">{_stops(stops)}</radialGradient></defs>\n')


def document(width, height, parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n'
            f'<g stroke-linecap="round" stroke-linejoin="round" fill-rule="evenodd">\n{"".join(parts)}</g>\n</svg>\n')
