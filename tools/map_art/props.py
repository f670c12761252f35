"""The little things that stand on the map. Each is drawn around its foot, at the origin."""

from pen import GOLD, ORANGE, RED, SNOW, WHITE, box, flat, line, oval

EDGE = "#2c4a4a"
ROCK_EDGE = "#4a4468"
CLAY_EDGE = "#8a4526"
SEA_EDGE = "#1a4f8f"


def solid(path, colour, *shading, edge=EDGE, width=2):
    return flat(path, colour) + "".join(shading) + line(path, edge, width)


def shadow(radius):
    return flat(oval(2, 0, radius, radius / 3.2), "#1c3a30", 0.18)


def peak(snowy):
    rock, shade = ("#a9a6c6", "#827ea8") if snowy else ("#b9a583", "#957f62")
    snow = flat("M0-50L13-30L6-33L1-25L-5-33L-13-29Z", WHITE) + flat("M0-50L13-30L6-33L1-25Z", SNOW)
    return (flat("M-33 0L0-50L34 0Q0 7-33 0Z", rock) + flat("M0-50L34 0Q20 3 7 3.5L-1-14L4-27Z", shade)
            + (snow if snowy else "") + line("M-33 0L0-50L34 0", ROCK_EDGE, 2.4))


def pine():
    return shadow(11) + line("M0 0v-6", "#6b4526", 4) + solid(
        "M0-34L8-20H5L12-6H-12L-5-20H-8Z", "#2f9e5b", flat("M0-34L8-20H5L12-6H1Z", "#21804d"))


def tree(leaves="#4fb84e", shade="#389a45"):
    crown = "M-8-8a7 7 0 0 1-2-13a10 10 0 0 1 20 0a7 7 0 0 1-2 13Z"
    return shadow(12) + line("M0 0v-9", "#6b4526", 4) + solid(
        crown, leaves, flat("M-8-8Q8-10 10-21a7 7 0 0 1-2 13Z", shade))


def maple():
    return tree("#f5a03a", "#de7429")


def palm():
    fronds = "M3-24q-9-7-16 2M3-24q-4-11-12-9M3-24q5-11 13-8M3-24q10-4 14 5"
    return shadow(10) + line("M0 0q-1-14 3-24", "#8a5a2e", 4) + line(fronds, EDGE, 7) + line(fronds, "#3fc060", 4)


def cactus():
    arms = "M0 0v-26M0-9h-5q-3 0-3-3v-7M0-13h5q3 0 3-3v-6"
    return shadow(9) + line(arms, EDGE, 8) + line(arms, "#55b860", 4.6)


def mesa():
    return solid("M-28 0L-19-10L-17-28H4L6-19H16L18-9L28 0Z", "#e0824a", flat("M-2-28H4L6-19H16L18-9L28 0H4Z", "#c2643a"),
                 line("M-19-11H17", "#f5b27a", 2), edge=CLAY_EDGE)


def wheat():
    return line("M0 0v-15M-6 0l-2-11M6 0l2-11", "#c9a338", 2) + line("M0-11v-6M-7.5-8l-1-5M7.5-8l1-5", "#d9a520", 4.4)


def tuft():
    return line("M-5 0l-2-5M0 0v-7M5 0l2-5", "#2c6a3a", 2, 0.3)


def barn():
    return shadow(20) + solid("M12 0v-24a5 5 0 0 1 10 0v24Z", SNOW) + solid(
        "M-15 0v-15l5-9l9-4l9 4l5 9v15Z", "#e5544e", line("M-7 0v-12h12v12l-12-12m0 12l12-12", WHITE, 1.6))


def city():
    towers = [(-24, 14, 26, "#8fb4e8"), (8, 16, 32, "#f0e2c8"), (-10, 18, 46, "#6f8fd0")]
    return shadow(28) + "".join(
        solid(f"M{x} 0v-{high}h{wide}v{high}Z", colour, edge=ROCK_EDGE)
        + line("".join(f"M{x + 4} -{y}h{wide - 8}" for y in range(8, high - 3, 7)), WHITE, 2, 0.8)
        for x, wide, high, colour in towers)


def lighthouse():
    return shadow(12) + solid("M-9 0L-5-32H5L9 0Z", WHITE, flat("M-8-8L-7-16H7L8-8ZM-6-24L-5-32H5L6-24Z", RED)) + solid(
        box(-5, -40, 10, 8, 1), GOLD) + solid("M-8-40L0-47L8-40Z", RED)


def rocket():
    return shadow(14) + solid("M-13 0L-6-16H6L13 0Z", RED) + solid(
        "M-6-4Q-10-30 0-46Q10-30 6-4Z", WHITE, flat(oval(0, -27, 3.5), "#3bb0f7"))


def wave():
    return line("M-18 0q4.5 5 9 0q4.5 5 9 0q4.5 5 9 0q4.5 5 9 0", WHITE, 2.6, 0.32)


def sailboat():
    return (solid("M2-12V-52L26-12Z", WHITE, edge=SEA_EDGE) + solid("M-3-12V-42L-21-12Z", ORANGE, edge=SEA_EDGE)
            + solid("M-25-8H28L19 3H-17Z", RED, edge=SEA_EDGE) + line("M-34 5q8 5 16 0t16 0t16 0t18 0", WHITE, 3, 0.7))


def whale():
    body = "M-38 0Q-40-28-12-28Q10-28 22-10Q30-8 31-20Q23-24 24-32Q32-31 35-26Q40-32 47-30Q46-22 39-19Q40-4 32 0Z"
    return (line("M-16-32v-8q-2-8-10-5M-16-40q2-8 10-5", WHITE, 3.4, 0.85)
            + solid(body, "#5f7fd0", flat(oval(-24, -13, 2.4), SEA_EDGE), line("M-37-6q10 3 18-1", SEA_EDGE, 2), edge=SEA_EDGE)
            + line("M-48 2q8 5 16 0t16 0t16 0t16 0t16 0t12 0", WHITE, 3, 0.7))


def sunken_temple():
    columns = "M-24 0v-24M-8 0v-24M8 0v-24M24 0v-24"
    return (line(columns, SEA_EDGE, 10) + line(columns, "#c8f4ee", 6.5)
            + solid("M-33-24L0-43L33-24Z", "#c8f4ee", edge=SEA_EDGE)
            + line("M-42 2q7 5 14 0t14 0t14 0t14 0t14 0t14 0", WHITE, 4, 0.8))


def compass():
    return (line(oval(0, 0, 30), WHITE, 2, 0.5)
            + flat("M0-46L8-8L46 0L8 8L0 46L-8 8L-46 0L-8-8Z", WHITE, 0.85)
            + flat("M0 0L46 0L8 8ZM0 0L0 46L-8 8ZM0 0L-46 0L-8-8Z", SEA_EDGE, 0.45) + flat("M0-46L8-8L0 0L-8-8Z", ORANGE))
