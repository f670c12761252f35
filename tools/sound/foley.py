"""Things that are hit, thrown, blown or swallowed."""

import numpy as np
from scipy import signal

from dsp import (RATE, bandpass, burst, curve, decay, fade, hall, lowpass, mix, noise, phase, resonate, ring, saturate,
                 sweep_filter, thump, timeline, unit, wander, wrap)

# The air inside a ball of radius 12 cm rings at a sphere's inharmonic modes: the "ping" of a bounce.
BALL_MODES = ((950, 1, 0.05), (1525, 0.7, 0.045), (2055, 0.5, 0.035), (2575, 0.35, 0.03), (3080, 0.25, 0.025))
RIM_MODES = ((187, 0.7, 0.1), (412, 1, 0.11), (419, 0.6, 0.13), (743, 0.8, 0.08), (1171, 0.6, 0.06),
             (1693, 0.45, 0.05), (2311, 0.3, 0.035), (3140, 0.2, 0.025))
BOARD_MODES = ((96, 0.8, 0.06), (163, 1, 0.06), (247, 0.9, 0.05), (371, 0.8, 0.04), (533, 0.6, 0.035), (820, 0.3, 0.02))


def dry_bounce(rng, pitch=1.0):
    floor = ring((175 * pitch, 1, 0.022), (290 * pitch, 0.7, 0.016), (470 * pitch, 0.4, 0.01))
    return mix((0, 1, thump(190 * pitch, 88 * pitch, 0.03)), (0, 0.65, floor), (0, 0.55, burst(rng, 0.005, 400, 3800)),
               (0.002, 0.2, ring(*BALL_MODES)))


def bounce(rng, pitch=1.0, echo=0.22):
    return hall(rng, saturate(dry_bounce(rng, pitch), 1.4), 0.7, echo)


def three_bounces(rng):
    bounces = [(0.2 * i, level, dry_bounce(rng, 1 + 0.04 * i)) for i, level in enumerate((0.85, 0.75, 1))]
    return hall(rng, mix(*bounces), 0.6, 0.18)


def hands_on_ball(rng, pitch, smack):
    palms = [(start, level * smack, burst(rng, 0.008, 600 * pitch, 4500 * pitch)) for start, level in ((0, 1), (0.011, 0.6))]
    return hall(rng, mix(*palms, (0, 0.7, thump(290 * pitch, 165 * pitch, 0.018)), (0.002, 0.14, ring(*BALL_MODES))), 0.45, 0.15)


def dry_rim(rng):
    """The ring is struck, then chatters on its spring."""
    chatter = [(0.045 * i + rng.uniform(0, 0.008), 0.5 * 0.66**i, unit(resonate(burst(rng, 0.006, 500, 6000), 1400, 2)))
               for i in range(7)]
    steel = ring(*RIM_MODES)
    quiver = 1 + 0.45 * np.cos(2 * np.pi * 22 * np.arange(len(steel)) / RATE)
    return mix((0, 0.6, steel * quiver), (0, 0.6, thump(220, 120, 0.02)), *chatter)


def rim(rng):
    return hall(rng, dry_rim(rng), 0.7, 0.2)


def backboard(rng):
    knock = mix((0, 1, ring(*BOARD_MODES)), (0, 0.6, burst(rng, 0.009, 300, 3000)), (0.003, 0.18, ring(*BALL_MODES)))
    return hall(rng, saturate(knock, 2.2), 0.6, 0.22)


def dry_net(rng, seconds=0.36):
    """Cords dragging over leather, then the flick as the net lets go."""
    grain = 1 + 0.4 * wander(rng, seconds, 160)
    drag = sweep_filter(noise(rng, seconds) * grain, curve(seconds, (0, 2200), (0.3, 4600), (1, 2800)), 1.5)
    swell = curve(seconds, (0, 0), (0.1, 0.7), (0.3, 1), (0.5, 0.45), (1, 0)) ** 1.5
    return mix((0, 1, unit(drag * swell)), (0.115, 0.55, burst(rng, 0.014, 500, 3200)), (0.02, 0.2, burst(rng, 0.04, 180, 600)))


def net(rng):
    return hall(rng, dry_net(rng), 0.5, 0.15)


def dunk(rng):
    slam = mix((0, 1, thump(150, 52, 0.08)), (0, 0.8, burst(rng, 0.02, 200, 4500)), (0.004, 0.7, dry_rim(rng)),
               (0.012, 0.55, ring(*BOARD_MODES)), (0.03, 0.3, dry_net(rng)))
    return hall(rng, saturate(slam, 2), 0.9, 0.28)


def landing(rng, pitch):
    def foot():
        boards = ring((128 * pitch, 1, 0.035), (215 * pitch, 0.7, 0.025), (350 * pitch, 0.45, 0.016))
        return mix((0, 0.8, thump(125 * pitch, 62 * pitch, 0.035)), (0, 0.8, boards), (0, 0.45, burst(rng, 0.012, 200, 1700)))

    return hall(rng, mix((0, 1, foot()), (0.045, 0.7, foot())), 0.55, 0.2)


def squeak(rng):
    """A rubber sole sticking and slipping on varnish."""
    seconds = rng.uniform(0.06, 0.2)
    glide = curve(seconds, (0, rng.uniform(0.88, 1.02)), (rng.uniform(0.15, 0.4), 1), (1, rng.uniform(0.88, 1.08)))
    angle = phase(rng.uniform(1400, 2700) * glide * (1 + 0.018 * wander(rng, seconds, 170)))
    tone = sum(level * np.sin(angle * (i + 1)) for i, level in enumerate((1, 0.5, 0.22, 0.08)))
    rough = tone * (1 + 0.35 * wander(rng, seconds, 220)) + 0.15 * bandpass(noise(rng, seconds), 1500, 6000)
    return fade(unit(rough), 0.012, seconds * 0.5)


def squeaks(rng, seconds=11):
    """A loop of footwork: squeaks in twos and threes, each with its step."""
    layers, moment = [], 0.25
    while moment < seconds - 0.6:
        level = rng.uniform(0.35, 1)
        layers += [(moment, level * 0.35, burst(rng, 0.014, 90, 600)), (moment + 0.012, level, squeak(rng))]
        moment += rng.uniform(0.13, 0.26) if rng.random() < 0.55 else rng.uniform(0.6, 1.3)
    return wrap(hall(rng, mix(*layers), 1.0, 0.4), seconds)


def tackle(rng):
    bodies = mix((0, 1, thump(160, 70, 0.045)), (0, 0.7, burst(rng, 0.03, 250, 2400)), (0.09, 0.25, squeak(rng)))
    return hall(rng, bodies, 0.5, 0.2)


def whoosh(rng, seconds, low, high, octaves=0.9, crest=0.4):
    """Something passing through the air: loudest and highest at `crest`, a share of its time."""
    air = sweep_filter(noise(rng, seconds), curve(seconds, (0, low), (crest, high), (1, low * 1.2)), octaves)
    return unit(air * curve(seconds, (0, 0), (crest, 1), (1, 0)) ** 2)


def whoosh_and_hit(rng, low, high, pitch):
    hit = mix((0, 1, thump(pitch * 1.6, pitch, 0.012)), (0, 0.5, burst(rng, 0.004, 700, 4000)))
    return mix((0, 1, whoosh(rng, 0.28, low, high, crest=0.3)), (0.07, 0.55, hit))


def whip(rng):
    return mix((0, 1, whoosh(rng, 0.17, 1100, 5200, crest=0.55)), (0.09, 0.7, burst(rng, 0.004, 1800, 9000)))


def knock(rng, hertz, time_constant, snap):
    """A small piece of wood or plastic."""
    modes = [(hertz * ratio, level, time_constant / ratio**0.6) for ratio, level in ((1, 1), (1.59, 0.5), (2.76, 0.3))]
    return mix((0, 1, ring(*modes)), (0, snap, burst(rng, 0.0015, 1200, 8000)))


def switch(rng, hertz):
    return mix((0, 1, knock(rng, hertz, 0.006, 0.8)), (0.035, 0.45, knock(rng, hertz * 1.25, 0.005, 0.8)))


def bubble(start_hertz, end_hertz, time_constant):
    seconds = time_constant * 8
    pitch = end_hertz + (start_hertz - end_hertz) * np.exp(-timeline(seconds) / (time_constant * 1.2))
    return unit(np.sin(phase(pitch)) * decay(seconds, time_constant, 0.002))


def pop(rng):
    return mix((0, 1, bubble(320, 980, 0.016)), (0, 0.3, burst(rng, 0.002, 800, 5000)))


def button(rng):
    press = mix((0, 0.8, knock(rng, 620, 0.016, 0.5)), (0.004, 1, bubble(480, 900, 0.024)), (0.055, 0.6, knock(rng, 1245, 0.022, 0.2)))
    return hall(rng, press, 0.25, 0.1)


def gulp(rng):
    def swallow(pitch):
        return mix((0, 0.3, burst(rng, 0.004, 700, 2500)), (0.01, 0.8, thump(260 * pitch, 120 * pitch, 0.025)),
                   (0.07, 1, bubble(170 * pitch, 520 * pitch, 0.03)), (0.13, 0.2, bubble(600, 1100, 0.01)),
                   (0.02, 0.15, whoosh(rng, 0.2, 350, 900)))

    return mix((0, 1, swallow(1)), (0.33, 0.9, swallow(1.12)))


def sniff(rng):
    return mix((0, 0.7, whoosh(rng, 0.15, 2200, 3800, 0.7, 0.75)), (0.17, 1, whoosh(rng, 0.3, 2000, 4800, 0.7, 0.8)))


def air_pump(rng):
    """One stroke: the plunger, air forced through the needle, and the ball ringing as it fills."""
    hiss = whoosh(rng, 0.3, 1500, 4200, 1.3, 0.35)
    filling = unit(sum(level * resonate(hiss, hertz, 60) for hertz, level, _ in BALL_MODES))
    return mix((0, 0.45, knock(rng, 340, 0.012, 0.4)), (0, 1, hiss), (0, 0.4, filling), (0.2, 0.35, knock(rng, 250, 0.016, 0.3)))


def whistle(rng, seconds=0.55):
    """A referee's whistle; the pea circling inside makes the trill."""
    pea = np.sin(phase(38 + 4 * wander(rng, seconds, 9)))
    breath = curve(seconds, (0, 0.9), (0.07, 1), (0.85, 1.005), (1, 0.93))
    angle = phase(2850 * breath * (1 + 0.035 * pea))
    tone = (np.sin(angle) + 0.12 * np.sin(2 * angle) + 0.04 * np.sin(3 * angle)) * (1 + 0.45 * pea)
    return hall(rng, fade(tone + 0.25 * bandpass(noise(rng, seconds), 1800, 6000), 0.015, 0.06), 0.9, 0.3)


def buzzer(rng, seconds=1.15):
    """The scoreboard's horns, tuned a little apart so that they grate."""
    spin_up = curve(seconds, (0, 0.92), (0.03, 1), (0.95, 1), (1, 0.95))
    reeds = sum(signal.sawtooth(phase(hertz * spin_up)) for hertz in (233, 236, 294, 116.5))
    horn = 0.4 * reeds + resonate(reeds, 900, 2) + 0.8 * resonate(reeds, 2100, 3)
    return hall(rng, fade(lowpass(saturate(horn, 3), 5000), 0.012, 0.05), 1.2, 0.35)
