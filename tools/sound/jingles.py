"""Chimes and fanfares. All are in F major, so they sit well over the menu music and over each other."""

from dsp import burst, fade, hall, highpass, mix, ring, samples, unit
from midi import Score, key

CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, HARP, TRUMPET, BRASS = 8, 9, 11, 12, 46, 56, 61


def play(programs, notes, seconds):
    """(start, length, names) notes, timed in seconds, played by every one of the instruments."""
    score = Score(beats_per_minute=60)
    for channel, program in enumerate(programs):
        score.instrument(channel, program)
        for start, length, names in notes:
            for name in names.split():
                score.note(channel, start, length, key(name), 108)
    return fade(unit(highpass(score.render().mean(axis=1), 100)[: samples(seconds)]), 0.001, seconds * 0.45)


def run(rng, programs, names, gap, tail):
    """Notes one after another, left to ring."""
    notes = [(i * gap, tail, name) for i, name in enumerate(names.split())]
    return hall(rng, play(programs, notes, len(notes) * gap + tail), 0.8, 0.2)


def coins(rng, count):
    clinks = []
    for i in range(count):
        hertz = rng.uniform(3300, 4700)
        metal = ring((hertz, 1, 0.05), (hertz * 1.012, 0.6, 0.06), (hertz * 1.73, 0.6, 0.035), (hertz * 2.33, 0.35, 0.02))
        clinks.append((0.05 * i + rng.uniform(0, 0.02) * (i > 0), 0.85**i, mix((0, 1, metal), (0, 0.5, burst(rng, 0.001, 3000, 11000)))))
    return unit(mix(*clinks))


def coin_glow(rng, names, count):
    return mix((0, 0.55, coins(rng, count)), (0.01, 1, unit(run(rng, (CELESTA, VIBRAPHONE), names, 0.07, 0.7))))


def short_fanfare(rng):
    notes = [(0, 0.09, "C5 A4"), (0.12, 0.09, "C5 A4"), (0.24, 0.55, "F5 C5 A4")]
    return hall(rng, play((TRUMPET, BRASS), notes, 1.25), 1.0, 0.25)


def long_fanfare(rng):
    notes = [(0, 0.1, "C4"), (0.12, 0.1, "F4 C4"), (0.24, 0.1, "A4 F4"), (0.36, 0.22, "C5 A4"), (0.62, 0.1, "Bb4 G4"),
             (0.74, 0.1, "D5 Bb4"), (0.87, 0.8, "F5 C5 A4 F4")]
    return hall(rng, play((TRUMPET, BRASS), notes, 2.3), 1.2, 0.28)
